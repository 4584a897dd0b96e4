// The window's look from the settings: the fonts and colours of the card boxes and the
// title list, the window's colour, and a picture tiled over the whole window.

#include "ui/main/qboxmain.h"

#include "app/settings.h"
#include "platform/widgets/colorvalue.h"
#include "platform/widgets/fontface.h"
#include "platform/vbconv.h"
#include "ui/main/cardboxes.h"
#include "ui/main/titlelist.h"
#include "ui/pictures.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <functional>

using namespace qbox::platform;

namespace
{

constexpr qint64 systemColor(int index)
{
    return qint64(qint32(SystemColorFlag | quint32(index)));
}

void setPaletteColor(QWidget* control, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = control->palette();
    palette.setColor(role, color);
    control->setPalette(palette);
}

// Changes one property of a control's font; a change that cannot be made leaves the
// font as it was.
void changeFont(QWidget* control, const std::function<bool(QFont&)>& change)
{
    QFont font = control->font();
    if (change(font))
        control->setFont(font);
}

} // namespace

std::array<qint64, 7> qboxmain::designColors()
{
    // In the order of WindowColor.
    return {
        systemColor(8),  // card title text: the window text colour
        systemColor(8),  // card text
        0x00800000,      // titles: dark blue
        systemColor(10), // window: the active border colour
        systemColor(5),  // card title background: the window colour
        systemColor(5),  // card text background
        0x00FFFFFF,      // title list background: white
    };
}

qint64 qboxmain::colorValue(WindowColor which) const
{
    return m_colorValues[size_t(which)];
}

void qboxmain::applyColor(WindowColor which, qint64 value)
{
    // In the order of WindowColor; the window's own colour is its drawing surface's.
    const struct {
        QWidget* control;
        QPalette::ColorRole role;
    } targets[] = {
        {txtName, QPalette::Text},   {txtComments, QPalette::Text}, {List1, QPalette::Text},
        {nullptr, QPalette::Window}, {txtName, QPalette::Base},     {txtComments, QPalette::Base},
        {List1, QPalette::Base},
    };
    const auto& target = targets[size_t(which)];
    // A colour still at the design's value follows a dark desktop; the value stays as it is,
    // and a colour the user chose shows as chosen.
    const qint64 design = designColors()[size_t(which)];
    const QColor color = value == design && !isSystemColorValue(value)
                             ? designColorShown(colorFromValue(value), target.role)
                             : colorFromValue(value);
    if (target.control)
        setPaletteColor(target.control, target.role, color);
    else
        clientArea->setBackColor(color);
    m_colorValues[size_t(which)] = value;
}

void qboxmain::applyColors()
{
    for (int i = 0; i < int(m_colorValues.size()); ++i)
        applyColor(WindowColor(i), m_colorValues[size_t(i)]);
}

void qboxmain::SetColor()
{
    for (int i = 0; i < qbox::WindowColorCount; ++i) {
        const auto which = WindowColor(i);
        if (const auto value = qbox::settings().color(which))
            applyColor(which, *value);
    }
}

void qboxmain::SetFonts()
{
    for (const auto which : {qbox::WindowFont::Title, qbox::WindowFont::Text, qbox::WindowFont::List})
        applyFont(which, qbox::settings().font(which));
}

void qboxmain::applyFont(qbox::WindowFont which, const qbox::StoredFont& stored)
{
    QWidget* const controls[] = {txtName, txtComments, List1}; // in the order of WindowFont
    QWidget* control = controls[int(which)];
    changeFont(control, [&](QFont& font) {
        const auto family = stored.face ? fontFamilyFor(*stored.face) : std::nullopt;
        if (family)
            font.setFamily(*family);
        return family.has_value();
    });
    for (const auto& [on, set] :
         {std::pair{stored.bold, &QFont::setBold}, std::pair{stored.italic, &QFont::setItalic}}) {
        changeFont(control, [&](QFont& font) {
            if (on)
                (font.*set)(*on);
            return on.has_value();
        });
    }
    changeFont(control, [&](QFont& font) {
        if (stored.size)
            font.setPointSizeF(*stored.size);
        return stored.size.has_value();
    });
}

void qboxmain::SetBackGround()
{
    if (qbox::settings().backgroundPicture()) {
        UseBackgroundBitmap = true;
        const QString name = qbox::settings().backgroundPictureName();
        if (!name.isEmpty()) {
            BitmapName = name;
            return;
        }
    }
    UseBackgroundBitmap = false;
    // Run again on a tiled window, the tiles go and the window's colour shows.
    clientArea->clear();
}

void qboxmain::tileBackground()
{
    // The file is read when it is another one or was changed (its size or modification
    // time), not on every resize; one that cannot be read leaves Image1 with the picture
    // it has.
    const QFileInfo file(BitmapName);
    const PictureFile now{BitmapName, file.size(), file.lastModified().toMSecsSinceEpoch()};
    if (now != m_triedPicture) {
        m_triedPicture = now;
        const QPixmap picture = qbox::ui::loadPicture(BitmapName);
        if (!picture.isNull()) {
            Image1->setPixmap(picture);
            Image1->resize(picture.size());
        }
    }
    qbox::ui::TilePicture(clientArea, Image1, Image1->height());
}
