/*
 * Renders a stream of printer bytes as PDF pages and delivers the finished document. The
 * constructor starts the painter and measures the font to learn how many columns and rows fit.
 * Each write() feeds the line layout, which calls drawPage() back when a page is complete; close()
 * flushes the last page and delivers.
 */
#include "output/pageprinter.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QLocale>
#include <QPageSize>

#include <cmath>

namespace qbox::output
{

namespace
{

// Each margin becomes the larger of the given one and LeastMarginMm: 4 mm is raised to 15, 20 mm
// stays 20.
QPageLayout withLeastMargins(QPageLayout page)
{
    page.setUnits(QPageLayout::Millimeter);
    const QMarginsF reached = page.margins();
    const qreal least = PagePrinter::LeastMarginMm;
    page.setMinimumMargins(QMarginsF());
    page.setMargins(QMarginsF(qMax(reached.left(), least), qMax(reached.top(), least),
                              qMax(reached.right(), least), qMax(reached.bottom(), least)));
    return page;
}

QFont fixedPitchFont()
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPointSizeF(PagePrinter::FontPoints);
    return font;
}

} // namespace

PagePrinter::PagePrinter(const QPageLayout& page, const QString& title, Deliver deliver)
    : m_writer(&m_document), m_font(fixedPitchFont()), m_deliver(std::move(deliver))
{
    m_document.open(QIODevice::WriteOnly);
    m_writer.setTitle(title);
    m_writer.setCreator(QStringLiteral("Quillbox"));
    m_writer.setPageLayout(withLeastMargins(page));
    if (!m_painter.begin(&m_writer))
        throw PrinterError(QCoreApplication::translate("Printing", "The pages cannot be made."));
    m_painter.setFont(m_font);
    // Measured against the writer, so that advances and heights are in the same device pixels as
    // the printable area.
    const QFontMetricsF metrics(m_font, &m_writer);
    m_lineHeight = metrics.lineSpacing();
    m_ascent = metrics.ascent();
    const QRect area = m_writer.pageLayout().paintRectPixels(m_writer.resolution());
    const int columns = int(std::floor(area.width() / metrics.horizontalAdvance(QLatin1Char('M'))));
    const int rows = int(std::floor(area.height() / m_lineHeight));
    m_pages.emplace(columns, rows, [this](const QStringList& lines) { drawPage(lines); });
}

PagePrinter::~PagePrinter() = default;

void PagePrinter::write(QByteArrayView bytes)
{
    m_pages->feed(bytes);
}

void PagePrinter::drawPage(const QStringList& rows)
{
    // begin() has already opened the first page; a newPage() before it would leave a blank sheet.
    if (m_pagesDrawn++ > 0)
        m_writer.newPage();
    // drawText() places the baseline, so the ascent moves the first row down into the area.
    for (qsizetype row = 0; row < rows.size(); ++row)
        m_painter.drawText(QPointF(0, qreal(row) * m_lineHeight + m_ascent), rows[row]);
}

void PagePrinter::close()
{
    m_pages->finish();
    // Ending the painter writes the closing part of the PDF; until then the buffer holds an
    // incomplete document.
    if (!m_painter.end())
        throw PrinterError(QCoreApplication::translate("Printing", "The pages cannot be made."));
    m_deliver(m_document.data());
}

QPageLayout PagePrinter::pdfPage()
{
    const bool usLetter = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(usLetter ? QPageSize::Letter : QPageSize::A4),
                       QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter);
}

} // namespace qbox::output
