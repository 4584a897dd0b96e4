#include "app/mainview.h"

#include "platform/vbconv.h"

#include <QCoreApplication>

QString viewingText(qint16 recordNo, double count)
{
    using namespace qbox::platform;
    return QCoreApplication::translate("MainWindow", "Viewing %1 of %2")
        .arg(withSignPlace(recordNo), numberWithSignPlace(count));
}

namespace qbox
{

QString colorKey(WindowColor which)
{
    // In the order of WindowColor.
    static const char* const keys[] = {"TitleFontColor", "TextFontColor", "ListFontColor",
                                       "FormColor",      "TitleColor",    "ContentsColor",
                                       "ListColor"};
    return QString::fromLatin1(keys[size_t(which)]);
}

} // namespace qbox
