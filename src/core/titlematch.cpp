#include "core/titlematch.h"

namespace qbox::core
{

qsizetype findTitle(const QStringList& titles, QStringView title)
{
    for (qsizetype i = 0; i < titles.size(); ++i) {
        if (QStringView(titles.at(i)).compare(title, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace qbox::core
