#pragma once
// The pictures the windows carry from their design, drawn by us and built into the
// program, and picture files as the image controls load them.

#include <QPixmap>
#include <QString>

namespace qbox::ui
{

enum class BuiltInPicture {
    BackgroundTile,    // the main window's tile while no picture file is loaded, 233 x 25
    WindowStrip,       // the strip at the main window's top-left corner, 5 x 488
    BackgroundPreview, // the Background page's picture until a file is loaded, 640 x 12
    NoPictureTile,     // the Background page's plain grey tile for "no picture", 22 x 22
};

// At its own size in pixels.
QPixmap builtInPicture(BuiltInPicture which);

// A picture file (bitmap, JPEG, GIF, PNG and the like); a null picture when the file
// is missing or cannot be read as a picture.
QPixmap loadPicture(const QString& path);

} // namespace qbox::ui
