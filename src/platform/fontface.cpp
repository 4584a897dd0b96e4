/*
 * Maps a face name to an installed family; "System", in any letter case, becomes the desktop's
 * general font before any lookup.
 */
#include "fontface.h"

#include <QFont>
#include <QFontDatabase>

namespace qbox::platform
{

std::optional<QString> fontFamilyFor(const QString& faceName)
{
    if (faceName.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0)
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    if (!QFontDatabase::hasFamily(faceName))
        return std::nullopt;
    return faceName;
}

} // namespace qbox::platform
