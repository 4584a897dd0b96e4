/*
 * Looks up a print queue by name and sends it a finished PDF as one CUPS job. The constructor
 * settles the name and refuses an unknown queue, so the other methods start from a name that was
 * found. submit() creates the job, streams the document in pieces and checks the queue's answer,
 * cancelling the job if a later step fails.
 */
#include "output/printqueue.h"

#include "output/printdestination.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

namespace qbox::output
{

namespace
{

// The print system's own words for its last failure.
QString lastCause(const QString& queue)
{
    return QStringLiteral("%1: %2").arg(queue, QString::fromUtf8(cupsLastErrorString()));
}

} // namespace

QString defaultQueue()
{
    return QPrinterInfo::defaultPrinterName();
}

PrintQueue::PrintQueue(const QString& name) : m_name(name.isEmpty() ? defaultQueue() : name)
{
    if (m_name.isEmpty())
        throw PrinterError(QCoreApplication::translate("Printing", "There is no default printer."));
    if (QPrinterInfo::printerInfo(m_name).isNull())
        throw PrinterError(
            QCoreApplication::translate("Printing", "There is no printer named \"%1\".")
                .arg(m_name));
}

QPageLayout PrintQueue::pageLayout() const
{
    return QPrinter(QPrinterInfo::printerInfo(m_name), QPrinter::HighResolution).pageLayout();
}

void PrintQueue::submit(const QString& title, QByteArrayView pdf) const
{
    const QByteArray queue = m_name.toLocal8Bit();
    const QByteArray jobTitle = title.toUtf8();
    const int job =
        cupsCreateJob(CUPS_HTTP_DEFAULT, queue.constData(), jobTitle.constData(), 0, nullptr);
    // CUPS gives a created job a number above 0; 0 means there is none, so nothing needs
    // cancelling here.
    if (job == 0)
        throw PrinterError(lastCause(m_name));
    bool sent = false;
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue.constData(), job, jobTitle.constData(),
                          CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE) {
        constexpr qsizetype Chunk = 64 * 1024;
        sent = true;
        // 150000 bytes go out as 65536, 65536 and 18928; a refused piece ends the loop, and sent
        // then stays false whatever cupsFinishDocument() answers.
        for (qsizetype at = 0; sent && at < pdf.size(); at += Chunk) {
            const qsizetype size = qMin(Chunk, pdf.size() - at);
            sent = cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.data() + at, size_t(size)) ==
                   HTTP_STATUS_CONTINUE;
        }
        // Read the queue's answer even after a failed write: it holds the cause.
        sent = cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.constData()) <=
                   IPP_STATUS_OK_EVENTS_COMPLETE &&
               sent;
    }
    if (!sent) {
        // Copied before the cancel, whose own outcome would replace the last error.
        const QString cause = lastCause(m_name);
        cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.constData(), job, 0);
        throw PrinterError(cause);
    }
}

} // namespace qbox::output
