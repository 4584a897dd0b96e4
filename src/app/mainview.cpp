/*
 * Builds the translated card status text, giving both numbers their sign place before insertion.
 */
#include "app/mainview.h"

#include "platform/vbconv.h"

#include <QCoreApplication>

QString viewingText(qint16 recordNo, double count)
{
    using namespace qbox::platform;
    return QCoreApplication::translate("MainWindow", "Viewing %1 of %2")
        .arg(withSignPlace(recordNo), numberWithSignPlace(count));
}
