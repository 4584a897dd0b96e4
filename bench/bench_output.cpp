// The Search window and the text export over a full file of 32,767 cards, beside one
// sequential read and decode of the same file: a search that finds nothing, in the
// titles and in the texts, and an export of every card.

#include "bench.h"

#include "app/commands.h"
#include "app/cardsession.h"
#include "app/module1.h"
#include "cardfile/cardfile.h"
#include "platform/events.h"
#include "platform/prompts.h"
#include "output/outputcommands.h"
#include "ui/main/qboxmain.h"
#include "ui/search/search.h"
#include "ui/startup/startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>

namespace qbox::bench
{

namespace
{

// Answers every message box with OK and every input box with a name.
class Answers : public platform::Prompts
{
public:
    platform::MsgResult msgBox(const QString& text, int, const QString&,
                               const platform::HelpTopic&) override
    {
        last = text;
        return platform::OK;
    }
    QString inputBox(const QString&, const QString&, const QString&,
                     const platform::InputBoxOptions&) override
    {
        return QStringLiteral("export");
    }
    QString last;
};

} // namespace

void benchOutput(const QString& workDir)
{
    const QString path = QDir(workDir).filePath(QStringLiteral("full.qbox"));
    writeBenchFile(path, fullBenchCardFile(cardfile::MaxRecords));
    const cardfile::CardFile cards(path);

    qsizetype decoded = 0;
    const double reference = medianMs(5, {}, [&] {
        decoded = 0;
        cards.forEach([&](qint16, const cardfile::CardRecord& card) {
            decoded += card.titleText().size() + card.text().size();
        });
    });
    check(decoded == qsizetype(cardfile::MaxRecords) * 664, "read and decode");
    const QString referenceName = QStringLiteral("read and decode");

    QDir::setCurrent(workDir);
    Module1::resetForTesting();
    Answers answers;
    platform::setPrompts(&answers);
    CardSession session;
    qbox::output::plugIn();
    qboxmain window(session, Module1::mainView());
    window.show();
    session.setCurrentFile(path);
    window.RefreshList();

    for (const bool titles : {true, false}) {
        const double ms = medianMs(
            3,
            [&] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                Search* search = Search::ShowSearch(session, Module1::mainView());
                (titles ? search->optTitles : search->optContent)->setChecked(true);
                search->txtSearchFor->setText(QStringLiteral("no card holds this"));
                answers.last.clear();
            },
            [&] { Search::loaded()->cmdFind_Click(); });
        check(answers.last == QLatin1String("No matches found"), "search");
        printFigure(titles ? QStringLiteral("search titles, no match")
                           : QStringLiteral("search texts, no match"),
                    ms, referenceName, reference);
    }

    const double exportMs = medianMs(5, {}, [&] { runCommand([&] { window.mnuExport_Click(); }); });
    check(QFileInfo(workDir + QStringLiteral("/export.txt")).size() ==
              qint64(cardfile::MaxRecords) * (64 + 600 + 6),
          "export");
    printFigure(QStringLiteral("export to text"), exportMs, referenceName, reference);

    platform::setPrompts(nullptr);
}

} // namespace qbox::bench
