/*
 * Chooses where a print job goes and returns that destination opened. An unset choice is first
 * turned into the default queue or, without one, the port. Printer and PDF both use a PagePrinter
 * and differ only in the page layout and in the function that receives the finished document.
 */
#include "output/printdestination.h"

#include "cardfile/cardfile.h"
#include "output/pageprinter.h"
#include "output/printerport.h"
#include "output/printqueue.h"
#include "platform/devices.h"

#include <QDir>

namespace qbox::output
{

using platform::PrinterDestination;
using Kind = PrinterDestination::Kind;

std::unique_ptr<PrintDestination> openPrintDestination(const QString& jobTitle,
                                                       const QString& userFolder)
{
    PrinterDestination to = platform::printerDestination();
    if (to.kind == Kind::Unset) {
        // The desktop's default printer; on a machine with none, the parallel port.
        const QString queue = defaultQueue();
        to = queue.isEmpty() ? PrinterDestination{Kind::Port, platform::portDevice("LPT1")}
                             : PrinterDestination{Kind::Printer, queue};
    }
    switch (to.kind) {
    case Kind::Printer: {
        // Constructing the queue checks its name, so an unknown printer fails before any page is
        // made. The lambda keeps its own copy because it runs in close(), after this function has
        // returned.
        const PrintQueue queue(to.name);
        return std::make_unique<PagePrinter>(
            queue.pageLayout(), jobTitle,
            [queue, jobTitle](const QByteArray& pdf) { queue.submit(jobTitle, pdf); });
    }
    case Kind::Pdf:
        if (to.name.isEmpty())
            throw PrinterError(QStringLiteral("No PDF file is named after \"pdf:\"."));
        // Written as an export is: an earlier file stays as it was until all is written.
        return std::make_unique<PagePrinter>(
            PagePrinter::pdfPage(), jobTitle,
            [path = QDir(userFolder).absoluteFilePath(to.name)](const QByteArray& pdf) {
                cardfile::replaceFile(path, pdf);
            });
    // Unset has been replaced above; it is listed to complete the switch.
    case Kind::Port:
    case Kind::Unset:
        break;
    }
    return std::make_unique<PrinterPort>(to.name);
}

} // namespace qbox::output
