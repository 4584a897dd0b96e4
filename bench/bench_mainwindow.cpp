// The main window over a full file of 32,767 cards: the title list loaded into the
// window (offscreen) and a card shown, beside one sequential read of the same file.

#include "bench.h"

#include "app/cardsession.h"
#include "app/module1.h"
#include "cardfile/cardfile.h"
#include "platform/events.h"
#include "ui/main/qboxmain.h"
#include "ui/main/titlelist.h"
#include "ui/startup/startup.h"

#include <QDir>
#include <cstdio>

namespace qbox::bench
{

void benchMainWindow(const QString& workDir)
{
    const QString path = QDir(workDir).filePath(QStringLiteral("full.qbox"));
    writeBenchFile(path, fullBenchCardFile(cardfile::MaxRecords));

    QDir::setCurrent(workDir);
    Module1::resetForTesting();
    CardSession session;
    qboxmain window(session, Module1::mainView());
    window.show();
    TitleList* list = window.findChild<TitleList*>(QStringLiteral("List1"));
    session.setCurrentFile(path);

    const double read = medianMs(7, {}, [&] { readBenchFile(path); });
    // The whole refresh as the user waits for it: the work it leaves to the window
    // (laying out and painting the new rows) included.
    const double refresh = medianMs(7, {}, [&] {
        window.RefreshList();
        platform::DoEvents();
    });
    if (list->count() != cardfile::MaxRecords) {
        std::fprintf(stderr, "the list holds %d titles\n", list->count());
        std::exit(1);
    }
    printFigure(QStringLiteral("RefreshList, 32767 titles"), refresh,
                QStringLiteral("sequential read"), read);

    int row = 0;
    const double show = medianMs(7, {}, [&] { list->setCurrentRow(row += 4099); });
    printFigure(QStringLiteral("show a card (list click)"), show, QStringLiteral("sequential read"),
                read);

    // The removal as the delete commands run it: window events run after every record.
    const QByteArray full = fullBenchCardFile(cardfile::MaxRecords);
    const double removal = medianMs(
        5, [&] { writeBenchFile(path, full); },
        [&] { cardfile::CardFile(path).remove(1, platform::PeriodicYield()); });
    const double copy =
        medianMs(5, {}, [&] { cardfile::CardFile(path).copyTo(path + QStringLiteral(".copy")); });
    printFigure(QStringLiteral("remove record 1, yielding"), removal,
                QStringLiteral("copy of the file"), copy);
}

} // namespace qbox::bench
