// qbox_findclip <output>: draws Findfile.avi, the clip the Search window plays while it
// searches: a magnifying glass gliding over an index card, in a loop. The frames are
// painted in full colour, reduced to one palette of 256 colours and stored as RLE8.

#include "ui/clip/aviclip.h"

#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

using namespace qbox::core;

namespace
{

// Paints a looping clip in memory and writes it as an AVI. card() draws the still picture once,
// and frame() lays the lens over it at the position for a given frame number. main() keeps all the
// frames and counts their colours before it builds the palette, because one palette serves the
// whole clip. Only then can each pixel become a palette index, and the index arrays go to
// writeAviClip().
constexpr int Width = 80;
constexpr int Height = 60;
constexpr int Frames = 24;
constexpr int FrameMs = 80;
// The clip's background; the animation control leaves this colour see-through.
const QColor Background(0xe8, 0xe8, 0xe8);

QImage card()
{
    QImage image(Width, Height, QImage::Format_RGB32);
    image.fill(Background);
    QPainter p(&image);
    const QRectF face(6.5, 8.5, 60, 42);
    p.fillRect(face.translated(2, 2), QColor(0xa0, 0xa0, 0xa0));
    p.fillRect(face, Qt::white);
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.drawRect(face);
    p.setPen(QColor(0xd0, 0x30, 0x30));
    p.drawLine(QPointF(7, 17.5), QPointF(66, 17.5));
    // Ruled lines, and words on them as short strokes.
    static const int Words[][6] = {{9, 14, 6, 10, 0, 0},
                                   {12, 8, 15, 0, 0, 0},
                                   {7, 11, 9, 12, 0, 0},
                                   {14, 10, 13, 0, 0, 0},
                                   {8, 16, 0, 0, 0, 0}};
    // A zero ends each row of Words. Widths are scaled by 0.6 with a gap of 3, so the first word,
    // 9, runs from x = 10 to 15.4 and the next starts at 18.4.
    for (int line = 0; line < 5; ++line) {
        const double y = 23.5 + line * 6;
        p.setPen(QColor(0x9c, 0xc4, 0xe8));
        p.drawLine(QPointF(7, y), QPointF(66, y));
        p.setPen(QPen(QColor(0x30, 0x30, 0x50), 1.4));
        double x = 10;
        for (int w : Words[line]) {
            if (!w)
                break;
            p.drawLine(QPointF(x, y - 1.5), QPointF(x + w * 0.6, y - 1.5));
            x += w * 0.6 + 3;
        }
    }
    p.setPen(QPen(QColor(0x30, 0x30, 0x50), 1.6));
    p.drawLine(QPointF(10, 13), QPointF(34, 13)); // the card's title
    return image;
}

QImage frame(const QImage& base, int n)
{
    // n stops at Frames - 1, so the last frame lies one step before the first and the loop closes
    // without a repeated picture.
    const double t = 2 * std::numbers::pi * n / Frames;
    // The doubled angle in y makes the path a figure of eight: x runs from 19 to 51 and y from 21
    // to 37, which keeps the handle inside the picture too.
    const QPointF centre(35 + 16 * std::cos(t), 29 + 8 * std::sin(2 * t));
    constexpr double Radius = 10;

    QImage image = base;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath lens;
    lens.addEllipse(centre, Radius, Radius);
    p.save();
    p.setClipPath(lens);
    // Scaling between the two shifts keeps the lens centre fixed: a point 5 pixels from it is
    // drawn 8.5 pixels away.
    p.translate(centre);
    p.scale(1.7, 1.7);
    p.translate(-centre);
    p.drawImage(0, 0, base);
    // Drops the clip and the zoom; the handle lies outside the lens and would otherwise be cut
    // off.
    p.restore();
    p.fillPath(lens, QColor(0x80, 0xc0, 0xff, 0x38));

    const QPointF along(std::cos(std::numbers::pi / 4), std::sin(std::numbers::pi / 4));
    p.setPen(QPen(QColor(0x50, 0x30, 0x18), 4.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre + along * (Radius + 2), centre + along * (Radius + 13));
    p.setPen(QPen(QColor(0x38, 0x38, 0x40), 2.4));
    p.drawEllipse(centre, Radius, Radius);
    p.setPen(QPen(QColor(255, 255, 255, 0xb0), 1.2));
    p.drawArc(QRectF(centre.x() - 6, centre.y() - 6, 12, 12), 100 * 16, 60 * 16); // glint
    return image;
}

int distance(QRgb a, QRgb b)
{
    // The squared distance is enough for comparing, and its maximum, 3 * 255 * 255 = 195075, fits
    // an int.
    const int r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return r * r + g * g + bl * bl;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: qbox_findclip <output.avi>\n");
        return 2;
    }
    const QImage base = card();
    std::vector<QImage> images;
    QHash<QRgb, int> uses;
    for (int n = 0; n < Frames; ++n) {
        images.push_back(frame(base, n));
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                ++uses[images.back().pixel(x, y) & 0xffffff];
    }

    // The background first, as index 0, then the colours used most.
    const QRgb background = Background.rgb() & 0xffffff;
    std::vector<std::pair<int, QRgb>> byUse;
    // Counts are negated so that the ascending sort puts the most used colours first. Ties fall
    // back to the colour value, so the palette doesn't depend on the hash's iteration order.
    for (auto it = uses.cbegin(); it != uses.cend(); ++it)
        if (it.key() != background)
            byUse.emplace_back(-it.value(), it.key());
    std::sort(byUse.begin(), byUse.end());
    std::vector<quint32> palette{background};
    for (const auto& [count, colour] : byUse) {
        if (palette.size() == 256)
            break;
        palette.push_back(colour);
    }

    QHash<QRgb, char> indexOf;
    // Remembers each answer, so the palette is searched once per distinct colour. On a tie the
    // lower index wins.
    auto nearest = [&](QRgb colour) {
        if (auto it = indexOf.constFind(colour); it != indexOf.cend())
            return *it;
        int best = 0;
        for (int i = 1; i < int(palette.size()); ++i)
            if (distance(colour, palette[i]) < distance(colour, palette[best]))
                best = i;
        // Indices above 127 may turn negative as char, but the stored byte is the same.
        return indexOf[colour] = char(best);
    };
    std::vector<QByteArray> frames;
    for (const QImage& image : images) {
        QByteArray indices(Width * Height, Qt::Uninitialized);
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                indices[y * Width + x] = nearest(image.pixel(x, y) & 0xffffff);
        frames.push_back(indices);
    }

    QFile out(QString::fromLocal8Bit(argv[1]));
    const QByteArray clip = writeAviClip(Width, Height, FrameMs, palette, frames, AviCoding::Rle8);
    // flush() is checked as well because QFile buffers, so a failed write may show up only there.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(clip) != clip.size() ||
        !out.flush()) {
        std::fprintf(stderr, "qbox_findclip: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
