// The program's start up to the main window shown and painted, with a settings store of
// ten values of a megabyte or past any range (fonts, recent files, the picture, the
// default file, the window's width, a font size), beside the same start with ordinary
// settings.

#include "bench.h"

#include "app/module1.h"
#include "platform/events.h"
#include "platform/programfolder.h"
#include "platform/prompts.h"
#include "platform/settingsstore.h"
#include "ui/main/qboxmain.h"
#include "ui/startup/startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qbox::bench
{

namespace
{

// Counts the messages instead of showing them: a start that says something is wrong here.
class CountedMessages : public platform::Prompts
{
public:
    platform::MsgResult msgBox(const QString&, int, const QString&,
                               const platform::HelpTopic&) override
    {
        ++count;
        return platform::OK;
    }
    QString inputBox(const QString&, const QString&, const QString&,
                     const platform::InputBoxOptions&) override
    {
        ++count;
        return {};
    }
    int count = 0;
};

// The settings file as it stands after the user's last exit, with the given lines added
// or put in place of the ordinary ones.
QByteArray settingsFile(const QString& cardFile, const QList<QByteArray>& changed)
{
    QList<QByteArray> lines{
        "NoSplash=True",     "UseDefaultFile=True", "DefaultFile=" + cardFile.toUtf8(),
        "Toolbar=True",      "BmpBack=True",        "BmpName=Image1",
        "FontName=System",   "FontComments=System", "FontList=System",
        "TitleWidth=311",    "ContentsWidth=311",   "ContentsHeight=165",
        "ListLeft=351",      "ListWidth=145",       "ListHeight=199",
        "FormTop=1500",      "FormLeft=600",        "FormHeight=5265",
        "FormWidth=7800",    "PrevFile1=" + cardFile.toUtf8(),
    };
    for (const QByteArray& line : changed) {
        const QByteArray key = line.left(line.indexOf('=') + 1);
        lines.removeIf([&](const QByteArray& ordinary) { return ordinary.startsWith(key); });
        lines << line;
    }
    return "[qboxOptions]\n" + lines.join('\n') + '\n';
}

} // namespace

void benchStart(const QString& workDir, int)
{
    const QString cardFile = QDir(workDir).filePath(QStringLiteral("cards.qbox"));
    writeBenchFile(cardFile, fullBenchCardFile(100));
    const QString store = platform::settingsFilePath(QStringLiteral("Marlow"));
    QDir().mkpath(QFileInfo(store).absolutePath());
    platform::setExecutableFolderForTesting(workDir);
    CountedMessages messages;
    platform::setPrompts(&messages);

    const QByteArray megabyte(1 << 20, 'x');
    const QByteArray longPath = "/tmp/" + QByteArray(1 << 20, 'p') + ".qbox";
    const QByteArray ordinary = settingsFile(cardFile, {});
    const QByteArray huge = settingsFile(
        cardFile, {"FontName=" + megabyte, "FontComments=" + megabyte, "FontList=" + megabyte,
                   "PrevFile1=" + longPath, "PrevFile2=" + longPath, "PrevFile3=" + longPath,
                   "BmpName=" + longPath, "DefaultFile=" + longPath, "FormWidth=2147483647",
                   "FontListFontSize=1e309"});

    auto start = [&](const QByteArray& settings) {
        return medianMs(
            5,
            [&] {
                Module1::unloadStartupWindowsForTesting();
                Module1::unloadMainWindowForTesting();
                writeBenchFile(store, settings);
            },
            [&] {
                check(Module1::Main(), "the start goes on");
                qboxmain* window = Module1::mainWindow();
                check(window && window->isVisible(), "the main window shows");
                platform::DoEvents();
            });
    };
    const double plain = start(ordinary);
    const double withHugeValues = start(huge);
    check(messages.count == 0, "the start says nothing");
    report(QStringLiteral("start, ten huge settings"), 0, withHugeValues,
           QStringLiteral("start, ordinary settings"), plain);

    Module1::unloadStartupWindowsForTesting();
    Module1::unloadMainWindowForTesting();
    platform::setPrompts(nullptr);
    platform::setExecutableFolderForTesting(QString());
}

} // namespace qbox::bench
