// The Search window and the text export over a card file: a search that finds nothing,
// in the titles and in the texts, beside one sequential read of the file, and an export
// of every card beside one read and decode of the file and one write of as many bytes,
// flushed as the export flushes.

#include "bench.h"

#include "app/commands.h"
#include "app/cardsession.h"
#include "app/module1.h"
#include "cardfile/cardfile.h"
#include "platform/events.h"
#include "platform/prompts.h"
#include "output/outputcommands.h"
#include "ui/main/qboxmain.h"
#include "ui/controls.h"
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

void benchOutput(const QString& workDir, int cards)
{
    const QString path = QDir(workDir).filePath(QStringLiteral("full.qbox"));
    writeBenchFile(path, fullBenchCardFile(cards));

    const double read = medianMs(5, {}, [&] { readBenchFile(path); });
    qint64 decoded = 0;
    const double readAndDecodeMs = medianMs(5, {}, [&] { decoded = readAndDecode(path); });
    check(decoded == qint64(cards) * cardfile::ContentsLength, "read and decode");
    // What the export writes: a title, a text and three line ends for every card.
    const QByteArray exported(qsizetype(cards) * (64 + 600 + 6), ' ');
    const QString written = QDir(workDir).filePath(QStringLiteral("written.txt"));
    const double writeMs = medianMs(5, {}, [&] { replaceBenchFile(written, exported); });

    QDir::setCurrent(workDir);
    Answers answers;
    platform::setPrompts(&answers);
    CardSession session;
    qbox::output::plugIn();
    qboxmain window(session, Module1::mainView());
    window.show();
    session.setCurrentFile(path);
    session.open(path); // which lists its titles

    for (const bool titles : {true, false}) {
        const double ms = medianMs(
            3,
            [&] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                Search* search = Search::ShowSearch(session, Module1::mainView());
                (titles ? qbox::ui::findControl<QRadioButton>(search, "optTitles") : qbox::ui::findControl<QRadioButton>(search, "optContent"))->setChecked(true);
                qbox::ui::findControl<QLineEdit>(search, "txtSearchFor")->setText(QStringLiteral("no card holds this"));
                answers.last.clear();
            },
            [&] { Search::loaded()->cmdFind_Click(); });
        check(answers.last == QLatin1String("No matches found"), "search");
        report(titles ? QStringLiteral("search titles, no match")
                      : QStringLiteral("search texts, no match"),
               cards, ms, OneRead, read);
    }

    const double exportMs = medianMs(5, {}, [&] { runCommand([&] { runPluggedCommand(PluggedCommand::Export, session, window); }); });
    check(QFileInfo(workDir + QStringLiteral("/export.txt")).size() == exported.size(), "export");
    report(QStringLiteral("export to text"), cards, exportMs, ReadDecodeAndWrite,
           readAndDecodeMs + writeMs);

    platform::setPrompts(nullptr);
}

} // namespace qbox::bench
