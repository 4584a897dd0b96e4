#include "dialer/modempage.h"
#include "ui/startup/startup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillbox"));
    QApplication::setApplicationVersion(QStringLiteral(QBOX_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("quillbox"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Quillbox, the card file manager: cards of a title and a text, kept in "
                       "title order."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QStringLiteral("The card file to open instead of the default file."),
        QStringLiteral("[FILE]"));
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
