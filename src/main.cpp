#include "dialer/modempage.h"
#include "ui/startup/startup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

namespace
{

void describeTo(QCommandLineParser& parser)
{
    QCoreApplication::setApplicationName(QStringLiteral("Quillbox"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QBOX_VERSION));
    parser.setApplicationDescription(
        QStringLiteral("Quillbox, the card file manager: cards of a title and a text, kept in "
                       "title order."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral("The card file to open instead of the default file."),
        QStringLiteral("[FILE]"));
}

// --help and --version answer in a terminal that has no display; anything else waits
// for the application, which takes its own options (-platform ...) off first.
void answerInformationOptions(int argc, char* argv[])
{
    QCoreApplication info(argc, argv);
    QCommandLineParser parser;
    describeTo(parser);
    if (parser.parse(QCoreApplication::arguments()) &&
        (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("version"))))
        parser.process(info); // prints and ends the program
}

} // namespace

int main(int argc, char* argv[])
{
    answerInformationOptions(argc, argv);
    QApplication app(argc, argv);
    QApplication::setDesktopFileName(QStringLiteral("quillbox"));
    QCommandLineParser parser;
    describeTo(parser);
    parser.process(app);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fputs("quillbox: one card file at most\n", stderr);
        return 2;
    }
    // The program works in its own folder, so a path given relative to ours is made whole first.
    const QString file = files.isEmpty() ? QString() : QFileInfo(files.front()).absoluteFilePath();

    qbox::dialer::plugInModemPage();
    if (!Module1::Main(file))
        return 0;
    return QApplication::exec();
}
