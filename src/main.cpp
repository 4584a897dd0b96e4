#include "dialer/modempage.h"
#include "ui/startup/startup.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillbox"));
    QApplication::setDesktopFileName(QStringLiteral("quillbox"));
    qbox::dialer::plugInModemPage();
    if (!Module1::Main())
        return 0;
    return QApplication::exec();
}
