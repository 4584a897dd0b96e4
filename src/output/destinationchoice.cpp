#include "output/destinationchoice.h"

#include "cardfile/cardfile.h"
#include "cardfile/cardfilelock.h"
#include "output/pageprinter.h"
#include "output/printerport.h"
#include "output/printqueue.h"
#include "platform/devices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace qbox::output
{

using platform::PrinterDestination;
using Kind = PrinterDestination::Kind;

namespace
{

// The printer stream, or a PDF, put where a card file lies would take the place of its
// cards: a file a lock of this program holds (the open card file among them), or one
// that opens as a card file, is refused. Devices, pipes, empty files and files of any
// other content stay usable.
void refuseCardFile(const QString& path)
{
    struct stat status {
    };
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return;
    if (cardfile::CardFileLock::isHeld(path))
        throw PrinterError(QCoreApplication::translate("Printing",
                                                       "%1 is a card file open in a Quillbox "
                                                       "window: printing there would write over "
                                                       "its cards.")
                               .arg(path));
    if (status.st_size == 0)
        return;
    bool cardFile = false;
    try {
        cardFile = cardfile::CardFile(path).format() != cardfile::CardFile::Format::Unknown;
    } catch (const cardfile::CardFileError&) {
        return; // not readable: not known for a card file, and the open says what is wrong
    }
    if (cardFile)
        throw PrinterError(QCoreApplication::translate("Printing",
                                                       "%1 is a card file: printing there would "
                                                       "write over its cards.")
                               .arg(path));
}

} // namespace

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
        const PrintQueue queue(to.name);
        return std::make_unique<PagePrinter>(
            queue.pageLayout(), jobTitle,
            [queue, jobTitle](const QByteArray& pdf) { queue.submit(jobTitle, pdf); });
    }
    case Kind::Pdf: {
        if (to.name.isEmpty())
            throw PrinterError(
                QCoreApplication::translate("Printing", "No PDF file is named after \"pdf:\"."));
        const QString path = QDir(userFolder).absoluteFilePath(to.name);
        refuseCardFile(path);
        // Written as an export is: an earlier file stays as it was until all is written.
        return std::make_unique<PagePrinter>(
            PagePrinter::pdfPage(), jobTitle,
            [path](const QByteArray& pdf) { cardfile::replaceFile(path, pdf); });
    }
    case Kind::Port:
    case Kind::Unset:
        break;
    }
    refuseCardFile(to.name);
    return std::make_unique<PrinterPort>(to.name);
}

} // namespace qbox::output
