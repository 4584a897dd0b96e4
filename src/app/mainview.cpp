#include "app/mainview.h"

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
