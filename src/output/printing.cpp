#include "output/printing.h"

#include "app/cardsession.h"
#include "app/failures.h"
#include "app/mainview.h"
#include "cardfile/cardfile.h"
#include "output/layout/outputlayout.h"
#include "output/printdestination.h"
#include "platform/documentsfolder.h"
#include "platform/events.h"
#include "platform/prompts.h"

#include <QFileInfo>

using namespace qbox::platform;
using qbox::cardfile::CardRecord;

namespace qbox::output
{

namespace
{

void printingError(const std::exception& error)
{
    MsgBox(withCause(QStringLiteral("Printing error"), error, qbox::logOutput()), Critical);
}

// A print that fails anywhere ends here, with the cause. Whatever reached a port stays
// printed; a printer or a PDF file gets nothing.
template <class Print> void orPrintingError(Print&& print)
{
    try {
        print();
    } catch (const PrinterError& error) {
        printingError(error);
    } catch (const cardfile::CardFileError& error) {
        printingError(error);
    }
}

std::unique_ptr<PrintDestination> openPrinter(const CardSession& session)
{
    return openPrintDestination(QStringLiteral("Quillbox - ") +
                                    QFileInfo(session.CurrentFile()).fileName(),
                                documentsFolder(session.CurrentFile()));
}

// The open card file is looked at before anything is sent: with none, nothing is.
void checkCardFile(const CardSession& session)
{
    if (session.CurrentFile().isEmpty())
        throw PrinterError(QStringLiteral("No card file is open."));
    session.count();
}

} // namespace

void printAllCards(const CardSession& session, MainView& view)
{
    const bool withFileName =
        MsgBox(QStringLiteral("Include File Name On First Page"), YesNo | Question) == Yes;
    orPrintingError([&] {
        const auto printer = openPrinter(session);
        checkCardFile(session);
        if (withFileName)
            printer->write(qbox::core::printedFileName(session.CurrentFile()));
        view.setCardStatus(QStringLiteral("Sending file to printer"));
        // The window stays usable while a long file goes out.
        PeriodicYield yield;
        session.forEach([&](qint16, const CardRecord& card) {
            printer->write(qbox::core::printedCardOfFile(card));
            yield();
        });
        printer->write(qbox::core::PageEject);
        printer->close();
        view.showCardStatusSoon();
    });
}

void printCurrentCard(const CardSession& session, MainView& view)
{
    orPrintingError([&] {
        const auto printer = openPrinter(session);
        checkCardFile(session);
        printer->write(qbox::core::printedFileName(session.CurrentFile()));
        view.setCardStatus(QStringLiteral("Sending Card to printer"));
        // The boxes of a stored card hold its fields, blanks and all; a new card, or text
        // typed with no card on show, is printed as typed.
        const bool storedCard =
            session.CurrentRecordNo() != 0 && !(session.CardUnsaved() && !session.EditingTitle());
        printer->write(qbox::core::printedCard(view.titleOnShow(), view.textOnShow(),
                                               storedCard ? qbox::core::Fields::Padded
                                                          : qbox::core::Fields::AsTheyStand));
        printer->write(qbox::core::PageEject);
        printer->close();
        view.showCardStatusSoon();
    });
}

} // namespace qbox::output
