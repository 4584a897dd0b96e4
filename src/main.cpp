#include "app/cardfileholder.h"
#include "dialer/dial.h"
#include "import/import.h"
#include "output/outputcommands.h"
#include "platform/filenames.h"
#include "platform/translations.h"
#include "ui/startup/startup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <variant>

namespace
{

// The options the toolkit takes for itself (-platform offscreen, -style fusion, ...): known
// here, so that the command line is checked whole before a display is needed.
void addToolkitOptions(QCommandLineParser& parser)
{
    for (const char* withValue :
         {"platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
          "geometry", "qwindowicon", "icon", "qwindowtitle", "title", "session", "display", "name",
          "visual", "style", "stylesheet", "qmljsdebugger"}) {
        QCommandLineOption option(QString::fromLatin1(withValue));
        option.setValueName(QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* flag : {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"}) {
        QCommandLineOption option(QString::fromLatin1(flag));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// The card file named on the command line (empty for none), or the exit code when the
// program ends here: --help and --version are answered and a wrong command line is
// refused in a terminal that has no display, and a file that another Quillbox holds is
// handed over to it.
std::variant<Module1::NamedFile, int> fileToOpen(int argc, char* argv[])
{
    QCoreApplication info(argc, argv);
    qbox::platform::installTranslations(
        qbox::platform::messageLanguages(qbox::platform::languageEnvironment()));
    QCoreApplication::setApplicationName(QStringLiteral("Quillbox"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QBOX_VERSION));
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "Quillbox, the card file manager: cards of a "
                                                   "title and a text, kept in title order."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QCoreApplication::translate("CommandLine", "FILE"),
        QCoreApplication::translate("CommandLine",
                                    "The card file to open instead of the default file."),
        QCoreApplication::translate("CommandLine", "[FILE]"));
    addToolkitOptions(parser);
    parser.process(info); // answers --help and --version, refuses a wrong option: all end here
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fputs(qPrintable(QCoreApplication::translate("CommandLine",
                                                          "quillbox: one card file at most\n")),
                   stderr);
        return 2;
    }
    if (files.isEmpty())
        return Module1::NamedFile{};
    // The toolkit reads the arguments as UTF-8 text: bytes that are not come back as
    // another name, which is refused once the window shows rather than made.
    bool kept = true;
    for (int i = 1; i < argc; ++i)
        if (QFile::decodeName(argv[i]) == files.front())
            kept = kept && qbox::platform::nameKeptExactly(QByteArrayView(argv[i]));
    // The program works in its own folder, so a path given relative to ours is made whole first.
    const QString file = QFileInfo(files.front()).absoluteFilePath();
    // A file another Quillbox has open: that window comes forward instead of a new one.
    if (kept && qbox::bringHolderForward(file))
        return 0;
    return Module1::NamedFile{file, kept};
}

} // namespace

int main(int argc, char* argv[])
{
    const std::variant<Module1::NamedFile, int> file = fileToOpen(argc, argv);
    if (const int* exitCode = std::get_if<int>(&file))
        return *exitCode;
    QApplication app(argc, argv); // keeps the name and version given above
    qbox::platform::installTranslations(
        qbox::platform::messageLanguages(qbox::platform::languageEnvironment()));
    // The launcher's name, by which the desktop matches the windows to their icon and entry.
    QApplication::setDesktopFileName(QStringLiteral("io.quillbox.Quillbox"));

    // What lives above the windows comes into them here, and only here.
    qbox::dialer::plugIn();
    qbox::import::plugIn();
    qbox::output::plugIn();
    if (!Module1::Main(std::get<Module1::NamedFile>(file)))
        return 0;
    const int status = QApplication::exec();
    // The windows closed at the end go now, nothing of theirs running any more.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
