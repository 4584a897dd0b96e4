#include "platform/widgets/fontface.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace qbox::platform
{

std::optional<QString> fontFamilyFor(const QString& faceName)
{
    if (faceName.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0)
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    // The families the font dialog offers, as it names them; the generic ones ("Serif",
    // "Monospace") are among them though the database would not call them families.
    const QStringList families = QFontDatabase::families();
    for (const QString& family : families)
        if (family.compare(faceName, Qt::CaseInsensitive) == 0)
            return family;
    return std::nullopt;
}

} // namespace qbox::platform
