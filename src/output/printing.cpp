#include "output/printing.h"

#include "app/cardsession.h"
#include "cardfile/cardfile.h"
#include "core/outputlayout.h"
#include "output/printerport.h"
#include "platform/devices.h"
#include "platform/events.h"
#include "platform/prompts.h"
#include "ui/main/qboxmain.h"
#include "ui/main/statusbar.h"

#include <QLineEdit>
#include <QTimer>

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

void printAllCards(qboxmain& main)
{
    const bool withFileName =
        MsgBox(QStringLiteral("Include File Name On First Page"), YesNo | Question) == Yes;
    orPrintingError([&] {
        PrinterPort port = openPrinter();
        const CardSession& session = main.session();
        session.count(); // no card file open: nothing is sent
        if (withFileName)
            port.write(qbox::core::printedFileName(session.CurrentFile()));
        main.StatusBar1->setPanelText(2, QStringLiteral("Sending file to printer"));
        // The window stays usable while a long file goes out.
        PeriodicYield yield;
        session.forEach([&](qint16, const CardRecord& card) {
            port.write(qbox::core::printedCardOfFile(card));
            yield();
        });
        port.write(qbox::core::PageEject);
        port.close();
        main.PrintDisplay->start();
    });
}

void printCurrentCard(qboxmain& main)
{
    orPrintingError([&] {
        PrinterPort port = openPrinter();
        const CardSession& session = main.session();
        session.count(); // no card file open: nothing is sent
        port.write(qbox::core::printedFileName(session.CurrentFile()));
        main.StatusBar1->setPanelText(2, QStringLiteral("Sending Card to printer"));
        // The boxes of a stored card hold its fields, blanks and all; a new card, or text
        // typed with no card on show, is printed as typed.
        const bool storedCard =
            session.CurrentRecordNo() != 0 && !(session.CardUnsaved() && !session.EditingTitle());
        port.write(qbox::core::printedCard(main.txtName->text(), main.commentsText(),
                                           storedCard ? qbox::core::Fields::Padded
                                                      : qbox::core::Fields::AsTheyStand));
        port.write(qbox::core::PageEject);
        port.close();
        main.PrintDisplay->start();
    });
}

void showStatusAfterPrinting(qboxmain& main)
{
    main.PrintDisplay->stop();
    qint16 count = 0;
    try {
        count = main.session().count();
    } catch (const cardfile::CardFileError&) {
    }
    main.StatusBar1->setPanelText(2, viewingText(main.session().CurrentRecordNo(), count));
}

} // namespace qbox::output
