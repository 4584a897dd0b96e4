/*
 * Turns the built-in drawings and the user's picture files into pixmaps.
 */
#include "ui/pictures.h"

#include "platform/regularfile.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

namespace qbox::ui
{

namespace
{

// The enumerator is the index, so WindowStrip, 1, gives ":/pictures/windowstrip.svg"; a new one
// needs its name at the same place.
QString resourceOf(BuiltInPicture which)
{
    // In the order of BuiltInPicture.
    static const char* const names[] = {"backgroundtile", "windowstrip", "backgroundpreview",
                                        "nopicturetile"};
    return QStringLiteral(":/pictures/%1.svg").arg(QLatin1String(names[size_t(which)]));
}

} // namespace

QPixmap builtInPicture(BuiltInPicture which)
{
    // Rendered once at the size the drawing gives, pixel for pixel.
    QSvgRenderer renderer(resourceOf(which));
    QImage image(renderer.defaultSize(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, which would show wherever the drawing paints nothing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    return QPixmap::fromImage(image);
}

QPixmap loadPicture(const QString& path)
{
    QFile file;
    if (!platform::openRegularFile(file, path))
        return QPixmap();
    QImageReader reader(&file);
    // Applies the orientation stored in a file, so a photo saved sideways comes out upright.
    reader.setAutoTransform(true);
    return QPixmap::fromImage(reader.read());
}

} // namespace qbox::ui
