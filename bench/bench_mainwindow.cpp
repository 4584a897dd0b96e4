// The main window over a card file: the title list loaded into the window (offscreen)
// and a card shown, beside one sequential read of the same file.

#include "bench.h"

#include "app/cardsession.h"
#include "app/module1.h"
#include "cardfile/cardfile.h"
#include "platform/events.h"
#include "ui/main/qboxmain.h"
#include "ui/main/titlelist.h"
#include "ui/startup/startup.h"

#include <QDir>

namespace qbox::bench
{

void benchMainWindow(const QString& workDir, int cards)
{
    const QString path = QDir(workDir).filePath(QStringLiteral("full.qbox"));
    const QByteArray full = fullBenchCardFile(cards);
    writeBenchFile(path, full);

    QDir::setCurrent(workDir);
    CardSession session;
    qboxmain window(session, Module1::mainView());
    window.show();
    session.setCurrentFile(path);
    auto* list = window.findChild<TitleList*>(QStringLiteral("List1"));
    check(list != nullptr, "title list");

    const double read = medianMs(7, {}, [&] { readBenchFile(path); });
    // The whole refresh as the user waits for it: the work it leaves to the window
    // (laying out and painting the new rows) included.
    const double refresh = medianMs(7, {}, [&] {
        session.open(path); // which lists its titles
        platform::DoEvents();
    });
    check(list->count() == cards, "the list holds every title");
    report(QStringLiteral("RefreshList"), cards, refresh, OneRead, read);

    int row = 0;
    const double show = medianMs(7, {}, [&] { list->setCurrentRow(row = (row + 4099) % cards); });
    report(QStringLiteral("show a card (list click)"), cards, show, OneRead, read);

    // The removal as the delete commands run it: window events run after every record.
    const double removal = medianMs(
        5, [&] { writeBenchFile(path, full); },
        [&] { cardfile::CardFile(path).remove(1, platform::PeriodicYield()); });
    const double copy =
        medianMs(5, {}, [&] { cardfile::CardFile(path).copyTo(path + QStringLiteral(".copy")); });
    report(QStringLiteral("remove record 1, yielding"), cards, removal, OneCopy, copy);
}

} // namespace qbox::bench
