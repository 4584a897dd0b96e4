#pragma once
// Silent AVI clips, the kind an animation control plays: one video stream, no sound,
// frames of 8 bits a pixel with a palette, stored uncompressed or as RLE8.
// Reading gives every frame as plain pixels; writing makes such a clip from 8-bit frames
// (the build makes the search window's clip this way).

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <stdexcept>
#include <vector>

namespace qbox::core
{

// A clip that is not an AVI file, has sound, or holds frames of a kind not played here.
class AviError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Pixels as 0xffRRGGBB, the top row first, width * height of them.
using AviFrame = std::vector<quint32>;

struct AviClip {
    int width = 0;
    int height = 0;
    int frameIntervalMs = 0; // at least 1
    std::vector<AviFrame> frames;
};

// The largest clip read: each side, and all frames' pixels together (64 MB decoded), so
// that a broken header cannot ask for more memory than a clip could need.
inline constexpr int AviMaxSide = 4096;
inline constexpr qint64 AviMaxPixels = 16 * 1024 * 1024;

// Every frame of a clip. A frame chunk without data repeats the frame before it; RLE8
// frames are drawn over the frame before them, as their skips expect. Throws AviError.
AviClip readAviClip(QByteArrayView file);

// The kinds of frame data written.
enum class AviCoding { Uncompressed8, Rle8 };

// A clip of 8-bit frames (palette indices, top row first, width * height each) sharing
// one palette of at most 256 colours (0xRRGGBB).
QByteArray writeAviClip(int width, int height, int frameIntervalMs,
                        const std::vector<quint32>& palette, const std::vector<QByteArray>& frames,
                        AviCoding coding);

// A clip whose frame chunks hold exactly these bytes, already coded as `coding` says:
// the way to write frames another encoder would make.
QByteArray writeAviClipOfChunks(int width, int height, int frameIntervalMs,
                                const std::vector<quint32>& palette,
                                const std::vector<QByteArray>& chunks, AviCoding coding);

// One 8-bit frame (top row first) as RLE8 data: runs, literal stretches, an end of line
// after every row and the end of the picture.
QByteArray encodeRle8(QByteArrayView indices, int width, int height);

} // namespace qbox::core
