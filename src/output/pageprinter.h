#pragma once
// A destination that takes pages, not bytes (a printer queue, a PDF file): the printer
// stream is laid out as a line printer would print it (output/layout/printedpages.h), in a
// fixed-pitch font inside the page's printable area, and made a PDF document in memory as
// it comes. Only close() hands the finished document on, so a print that fails on the way
// leaves nothing behind.

#include "output/layout/printedpages.h"
#include "output/printdestination.h"

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <functional>
#include <optional>

namespace qbox::output
{

class PagePrinter : public PrintDestination
{
public:
    // Takes the finished document; throws PrinterError (or a file error) when it cannot.
    using Deliver = std::function<void(const QByteArray& pdf)>;

    // Nothing comes closer to the paper's edge than this, whatever the printer reaches.
    static constexpr qreal LeastMarginMm = 15;
    static constexpr qreal FontPoints = 10;

    // The document is titled as the job.
    PagePrinter(const QPageLayout& page, const QString& title, Deliver deliver);
    ~PagePrinter() override;

    void write(QByteArrayView bytes) override;
    void close() override;

    // The paper of a PDF file: the locale's usual size.
    static QPageLayout pdfPage();

private:
    void drawPage(const QStringList& rows);

    QBuffer m_document;
    QPdfWriter m_writer;
    QPainter m_painter;
    QFont m_font;
    qreal m_lineHeight = 0;
    qreal m_ascent = 0;
    int m_pagesDrawn = 0;
    std::optional<core::PrintedPages> m_pages;
    Deliver m_deliver;
};

} // namespace qbox::output
