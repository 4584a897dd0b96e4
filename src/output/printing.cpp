#include "output/printing.h"

#include "app/cardsession.h"
#include "app/mainview.h"
#include "cardfile/cardfile.h"
#include "core/outputlayout.h"
#include "output/printerport.h"
#include "platform/devices.h"
#include "platform/events.h"
#include "platform/prompts.h"

using namespace qbox::platform;
using qbox::cardfile::CardRecord;

namespace qbox::output
{

namespace
{

// A print that fails anywhere ends here; whatever reached the port stays printed.
template <class Print> void orPrintingError(Print&& print)
{
    try {
        print();
    } catch (const PrinterError&) {
        MsgBox(QStringLiteral("Printing error"), Critical);
    } catch (const cardfile::CardFileError&) {
        MsgBox(QStringLiteral("Printing error"), Critical);
    }
}

PrinterPort openPrinter()
{
    return PrinterPort(portDevice(QStringLiteral("LPT1")));
}

} // namespace

void printAllCards(const CardSession& session, MainView& view)
{
    const bool withFileName =
        MsgBox(QStringLiteral("Include File Name On First Page"), YesNo | Question) == Yes;
    orPrintingError([&] {
        PrinterPort port = openPrinter();
        session.count(); // no card file open: nothing is sent
        if (withFileName)
            port.write(qbox::core::printedFileName(session.CurrentFile()));
        view.setCardStatus(QStringLiteral("Sending file to printer"));
        // The window stays usable while a long file goes out.
        PeriodicYield yield;
        session.forEach([&](qint16, const CardRecord& card) {
            port.write(qbox::core::printedCardOfFile(card));
            yield();
        });
        port.write(qbox::core::PageEject);
        port.close();
        view.showCardStatusSoon();
    });
}

void printCurrentCard(const CardSession& session, MainView& view)
{
    orPrintingError([&] {
        PrinterPort port = openPrinter();
        session.count(); // no card file open: nothing is sent
        port.write(qbox::core::printedFileName(session.CurrentFile()));
        view.setCardStatus(QStringLiteral("Sending Card to printer"));
        // The boxes of a stored card hold its fields, blanks and all; a new card, or text
        // typed with no card on show, is printed as typed.
        const bool storedCard =
            session.CurrentRecordNo() != 0 && !(session.CardUnsaved() && !session.EditingTitle());
        port.write(qbox::core::printedCard(view.titleOnShow(), view.textOnShow(),
                                           storedCard ? qbox::core::Fields::Padded
                                                      : qbox::core::Fields::AsTheyStand));
        port.write(qbox::core::PageEject);
        port.close();
        view.showCardStatusSoon();
    });
}

} // namespace qbox::output
