#include "output/printing.h"

#include "app/cardsession.h"
#include "app/failures.h"
#include "app/mainview.h"
#include "cardfile/cardfile.h"
#include "output/layout/outputlayout.h"
#include "output/destinationchoice.h"
#include "platform/documentsfolder.h"
#include "platform/events.h"
#include "platform/prompts.h"
#include "platform/stopsignals.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace qbox::platform;
using qbox::cardfile::CardRecord;

namespace qbox::output
{

namespace
{

void printingError(const std::exception& error)
{
    MsgBox(withCause(QCoreApplication::translate("Printing", "Printing error"), error,
                     qbox::logOutput()),
           Critical);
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

// The open card file is looked at before the port is opened: with none, the port is
// left as it was.
void checkCardFile(const CardSession& session)
{
    if (session.CurrentFile().isEmpty())
        throw PrinterError(QCoreApplication::translate("Printing", "No card file is open."));
    session.count();
}

} // namespace

void printAllCards(const CardSession& session, MainView& view)
{
    const bool withFileName =
        MsgBox(QCoreApplication::translate("Printing", "Include File Name On First Page"),
               YesNo | Question) == Yes;
    orPrintingError([&] {
        // Every card is read before the port is opened, so that whatever the port turns
        // out to be, what is printed is the file as it was.
        checkCardFile(session);
        QByteArray cards;
        session.forEachView([&](qint16, const cardfile::CardRecordView& card) {
            cards.append(card.Title).append(card.Contents).append(card.VersionTag);
        });
        const auto printer = openPrinter(session);
        if (withFileName)
            printer->write(qbox::core::printedFileName(session.CurrentFile()));
        view.setCardStatus(QCoreApplication::translate("Printing", "Sending file to printer"));
        // The window stays usable while a long file goes out. Should the program be asked
        // to end meanwhile, the print stops after the card going out: what reached a port
        // stays printed, a printer or a PDF file gets nothing.
        PeriodicYield yield;
        for (qsizetype at = 0; at < cards.size(); at += cardfile::RecordLength) {
            printer->write(qbox::core::printedCardOfFile(
                CardRecord::fromBytes(QByteArrayView(cards).sliced(at, cardfile::RecordLength))));
            yield();
            if (stopRequested())
                return;
        }
        printer->write(qbox::core::PageEject);
        printer->close();
        view.showCardStatusSoon();
    });
}

void printCurrentCard(const CardSession& session, MainView& view)
{
    orPrintingError([&] {
        checkCardFile(session);
        const auto printer = openPrinter(session);
        printer->write(qbox::core::printedFileName(session.CurrentFile()));
        view.setCardStatus(QCoreApplication::translate("Printing", "Sending Card to printer"));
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
