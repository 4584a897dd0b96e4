// The tray helper program: started by Quillbox, or at log-on from the user's autostart
// folder, and ended by Quillbox's close message, its menu or its window.

#include "traytool/trayhelper.h"

#include "platform/translations.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("QboxSysTray"));
    qbox::platform::installTranslations(
        qbox::platform::messageLanguages(qbox::platform::languageEnvironment()));
    QApplication::setQuitOnLastWindowClosed(false); // the window may never be shown
    TrayHelper helper;
    if (!helper.start())
        return 0; // a copy runs already: it stays the one
    QObject::connect(&helper, &TrayHelper::finished, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    return QApplication::exec();
}
