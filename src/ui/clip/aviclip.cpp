/*
 * Reads and writes silent AVI clips with 8-bit palette frames. Reading splits the bytes into
 * nested chunks, all views on the caller's buffer, takes size, palette and frame time from the
 * header list, gathers the frame chunks, then runs them in file order through one FrameDecoder,
 * whose picture carries over from frame to frame. The header checks and the pixel limit come
 * before decoding, and a failed check throws AviError. Writing goes the other way: frames are
 * coded bottom row first, then wrapped in headers, a frame list and an index.
 */
#include "ui/clip/aviclip.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <optional>

namespace qbox::core
{

namespace
{

// Frame data kinds of a bitmap header.
constexpr quint32 BiRgb = 0;
constexpr quint32 BiRle8 = 1;
constexpr quint32 AvifHasIndex = 0x10;
constexpr quint32 AviifKeyframe = 0x10;
constexpr int BitmapHeaderSize = 40;

[[noreturn]] void fail(const char* what)
{
    throw AviError(what);
}

// --- reading

// A bounded view of the file: every read past its end is a broken clip.
class Bytes
{
public:
    // Holds a view, not a copy: the file's buffer must outlive the Bytes and Chunks cut from it.
    explicit Bytes(QByteArrayView data) : m_data(data) {}
    qsizetype size() const { return m_data.size(); }
    QByteArrayView mid(qsizetype at, qsizetype size) const
    {
        // The room left is found by subtraction, as at + size could overflow; at is already known
        // to lie within the data.
        if (at < 0 || size < 0 || at > m_data.size() || size > m_data.size() - at)
            fail("the clip ends early");
        return m_data.sliced(at, size);
    }
    quint32 u32(qsizetype at) const { return qFromLittleEndian<quint32>(mid(at, 4).data()); }
    qint32 i32(qsizetype at) const { return qint32(u32(at)); }
    quint16 u16(qsizetype at) const { return qFromLittleEndian<quint16>(mid(at, 2).data()); }
    bool idIs(qsizetype at, const char* id) const { return mid(at, 4) == QByteArrayView(id, 4); }

private:
    QByteArrayView m_data;
};

struct Chunk {
    QByteArrayView id;
    Bytes data; // for a LIST: what follows its type
    QByteArrayView listType;
};

// The chunks one after another in a span; a chunk that claims more than the span holds
// is cut to what is there, as a clip written short still plays up to its end.
std::vector<Chunk> chunksOf(const Bytes& span)
{
    std::vector<Chunk> chunks;
    qsizetype at = 0;
    while (span.size() - at >= 8) {
        const QByteArrayView id = span.mid(at, 4);
        // The loop condition keeps the room from being negative. In a span of 100 bytes, a chunk
        // at 80 that claims 50 is cut to 100 - 80 - 8 = 12.
        const qsizetype size = std::min<qsizetype>(span.u32(at + 4), span.size() - at - 8);
        const Bytes data(span.mid(at + 8, size));
        if (id == "LIST" || id == "RIFF") {
            if (size < 4)
                fail("a list without a type");
            // A list's size counts its four-byte type, so its contents are four bytes shorter.
            chunks.push_back({id, Bytes(data.mid(4, size - 4)), data.mid(0, 4)});
        } else {
            chunks.push_back({id, data, {}});
        }
        // Data of odd length is followed by a pad byte its size leaves out: 5 bytes move on by 8 +
        // 5 + 1 = 14. If the last pad byte is missing, at passes the end by one and the loop
        // stops.
        at += 8 + size + (size & 1);
    }
    return chunks;
}

struct VideoFormat {
    int width = 0;
    int height = 0;
    bool topDown = false;
    int bitCount = 0;
    quint32 compression = 0;
    std::vector<quint32> palette;
};

// A format returned has sides from 1 to AviMaxSide, 8 bits a pixel and at most 256 colours;
// FrameDecoder sizes its buffers by it without checking again.
VideoFormat videoFormatOf(const Bytes& strf)
{
    VideoFormat format;
    const quint32 headerSize = strf.u32(0);
    if (headerSize < quint32(BitmapHeaderSize))
        fail("a video format too short");
    const qint32 width = strf.i32(4);
    const qint32 height = strf.i32(8);
    format.topDown = height < 0;
    format.width = width;
    // The absolute value of INT32_MIN does not fit an int, so it becomes 0, which the range check
    // below turns down.
    format.height = height == INT32_MIN ? 0 : std::abs(height);
    format.bitCount = strf.u16(14);
    format.compression = strf.u32(16);
    if (format.width < 1 || format.height < 1 || format.width > AviMaxSide ||
        format.height > AviMaxSide)
        fail("a frame size out of range");

    const bool rle = format.compression == BiRle8;
    // decodeRle8 counts its rows from the bottom up, so RLE8 with a top-down height is refused
    // here.
    if (format.bitCount != 8 || (format.compression != BiRgb && !rle) || (rle && format.topDown))
        fail("frames of a kind not played");

    const quint32 used = strf.u32(32);
    // A count of 0 stands for the full 256 colours.
    const qsizetype colours = used == 0 ? 256 : std::min<quint32>(used, 256);
    // A format chunk may carry fewer colours than it names; those present count.
    const qsizetype present = std::max<qsizetype>(0, (strf.size() - headerSize) / 4);
    for (qsizetype i = 0; i < std::min(colours, present); ++i)
        format.palette.push_back(strf.u32(headerSize + 4 * i) & 0xffffff); // blue, green, red
    return format;
}

quint32 opaque(quint32 rgb)
{
    return 0xff000000u | rgb;
}

class FrameDecoder
{
public:
    // Keeps a reference to the format, which must outlive the decoder. The picture starts black,
    // but pixels skipped by a first RLE8 frame hold index 0 and so take the palette's first
    // colour.
    explicit FrameDecoder(const VideoFormat& format)
        : m_format(format), m_indices(size_t(format.width) * size_t(format.height), 0),
          m_frame(m_indices.size(), opaque(0))
    {
    }

    // The next frame from its chunk; an empty chunk repeats the frame before.
    const AviFrame& decode(const Bytes& data)
    {
        if (data.size() == 0)
            return m_frame;
        if (m_format.compression == BiRle8)
            decodeRle8(data);
        else
            decodeUncompressed(data);
        // This is the decoder's own picture, overwritten by the next call; readAviClip copies it
        // into the clip.
        return m_frame;
    }

private:
    // Row y counted from the top of the picture, for a stored row counted from its start.
    int rowOnScreen(int stored) const
    {
        // In a bottom-up picture 4 rows high, stored row 0 is row 3 on screen.
        return m_format.topDown ? stored : m_format.height - 1 - stored;
    }

    quint32 colourOf(quint8 index) const
    {
        // The palette may be shorter than 256 colours; an index past its end shows black.
        return index < m_format.palette.size() ? opaque(m_format.palette[index]) : opaque(0);
    }

    // Rows of palette indices, each padded to four bytes.
    void decodeUncompressed(const Bytes& data)
    {
        const int w = m_format.width;
        // Rounds up to a multiple of four: a width of 5 gives 8, a width of 8 stays 8.
        const qsizetype stride = (qsizetype(w) + 3) & ~qsizetype(3);
        if (data.size() < stride * m_format.height)
            fail("an uncompressed frame too short");
        for (int stored = 0; stored < m_format.height; ++stored) {
            const QByteArrayView row = data.mid(stored * stride, w);
            // Colours go straight to m_frame and m_indices is left alone, which works because one
            // compression holds for the whole clip.
            quint32* out = m_frame.data() + size_t(rowOnScreen(stored)) * size_t(w);
            for (int x = 0; x < w; ++x)
                out[x] = colourOf(quint8(row[x]));
        }
    }

    // Runs, literal stretches and skips over the frame before; pixels beyond the
    // picture are dropped, as a display driver clips them.
    void decodeRle8(const Bytes& data)
    {
        const int w = m_format.width;
        const int h = m_format.height;
        // Stores an index, turning the bottom-up y into a row from the top. The callers move x on
        // even when a pixel is dropped, so a run past the right edge does not wrap into the next
        // row.
        auto put = [&](int x, int y, quint8 index) {
            if (x >= 0 && x < w && y >= 0 && y < h)
                m_indices[size_t(h - 1 - y) * size_t(w) + size_t(x)] = index;
        };
        int x = 0;
        int y = 0; // from the bottom row up
        qsizetype at = 0;
        // Data that stops without an end of picture is accepted; what was drawn so far stands.
        while (at + 2 <= data.size()) {
            const auto count = quint8(data.mid(at, 1)[0]);
            const auto value = quint8(data.mid(at + 1, 1)[0]);
            at += 2;
            // A count above 0 is a run: the bytes 3, 7 draw three pixels of index 7. A count of 0
            // makes the second byte a code or the length of a literal stretch.
            if (count > 0) {
                for (int i = 0; i < count; ++i)
                    put(x++, y, value);
                continue;
            }
            if (value == 0) { // end of line
                x = 0;
                ++y;
            } else if (value == 1) { // end of picture
                break;
            } else if (value == 2) { // skip right and up
                const QByteArrayView delta = data.mid(at, 2);
                x += quint8(delta[0]);
                y += quint8(delta[1]);
                at += 2;
            } else { // a literal stretch, padded to an even length
                // The length is 3 to 255 here, as 0, 1 and 2 are codes. Three pixels take four
                // bytes with their pad.
                const QByteArrayView literal = data.mid(at, value);
                for (char index : literal)
                    put(x++, y, quint8(index));
                at += value + (value & 1);
            }
        }
        // The whole picture is coloured again from the indices, so skipped pixels keep what
        // earlier frames drew.
        for (size_t i = 0; i < m_indices.size(); ++i)
            m_frame[i] = colourOf(m_indices[i]);
    }

    const VideoFormat& m_format;
    std::vector<quint8> m_indices; // the picture so far, for frames that skip pixels
    AviFrame m_frame;
};

// For stream "00", the ids "00db" and "00dc" match and "01dc" does not.
bool isFrameChunk(QByteArrayView id, const QByteArray& stream)
{
    return id.first(2) == stream && (id.sliced(2) == "db" || id.sliced(2) == "dc");
}

void collectFrames(const Bytes& span, const QByteArray& stream, std::vector<Bytes>& frames)
{
    // Groups are entered where they stand, which keeps the frames in file order; RLE8 frames need
    // that, as they draw over the one before.
    for (const Chunk& chunk : chunksOf(span)) {
        if (chunk.id == "LIST" && chunk.listType == "rec ")
            collectFrames(chunk.data, stream, frames);
        else if (isFrameChunk(chunk.id, stream))
            frames.push_back(chunk.data);
    }
}

// --- writing

void appendU32(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}
void appendU16(QByteArray& out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

QByteArray chunk(const char* id, const QByteArray& data)
{
    QByteArray out(id, 4);
    // The size leaves out the pad byte: 5 bytes of data are recorded as 5 but make a chunk of 14.
    appendU32(out, quint32(data.size()));
    out += data;
    if (data.size() & 1)
        out += '\0';
    return out;
}

QByteArray list(const char* outer, const char* type, const QByteArray& body)
{
    return chunk(outer, QByteArray(type, 4) + body);
}

// Rows bottom-up, each padded to four bytes.
QByteArray uncompressed8(QByteArrayView indices, int width, int height)
{
    const qsizetype stride = (width + 3) & ~3;
    QByteArray out;
    out.reserve(stride * height);
    for (int stored = 0; stored < height; ++stored) {
        out += indices.sliced(qsizetype(height - 1 - stored) * width, width);
        out += QByteArray(stride - width, '\0');
    }
    return out;
}

} // namespace

AviClip readAviClip(QByteArrayView file)
{
    const Bytes whole(file);
    if (whole.size() < 12 || !whole.idIs(0, "RIFF") || !whole.idIs(8, "AVI "))
        fail("not an AVI clip");
    // At least 12 bytes are present, so there is a first chunk to take; what follows it at the top
    // level is not read.
    const std::vector<Chunk> top = chunksOf(whole);
    const Bytes riff = top.front().data;

    std::optional<VideoFormat> format;
    QByteArray stream; // the video stream's number as its chunks spell it: "00", "01", ...
    double intervalMs = 0;
    std::vector<Bytes> frameData;
    for (const Chunk& chunk : chunksOf(riff)) {
        if (chunk.id != "LIST")
            continue;
        if (chunk.listType == "hdrl") {
            // Counts streams of other kinds too, since a stream's place among them gives the
            // number its chunks carry.
            int streamNo = 0;
            for (const Chunk& header : chunksOf(chunk.data)) {
                if (header.id == "avih") {
                    // The main header gives microseconds a frame; the video stream's own scale and
                    // rate, when both are above 0, replace it below.
                    intervalMs = header.data.u32(0) / 1000.0;
                    continue;
                }
                if (header.id != "LIST" || header.listType != "strl")
                    continue;
                const std::vector<Chunk> parts = chunksOf(header.data);
                auto part = [&](const char* id) -> const Chunk* {
                    for (const Chunk& p : parts)
                        if (p.id == QByteArrayView(id, 4))
                            return &p;
                    return nullptr;
                };
                const Chunk* strh = part("strh");
                if (!strh)
                    fail("a stream without a header");
                if (strh->data.idIs(0, "auds"))
                    fail("a clip with sound");
                if (strh->data.idIs(0, "vids") && !format) {
                    const Chunk* strf = part("strf");
                    if (!strf)
                        fail("a video stream without a format");
                    format = videoFormatOf(strf->data);
                    stream = QByteArray::number(streamNo).rightJustified(2, '0');
                    const quint32 scale = strh->data.u32(20);
                    const quint32 rate = strh->data.u32(24);
                    // Rate over scale is frames a second: scale 1 and rate 20 give 50 ms.
                    if (scale > 0 && rate > 0)
                        intervalMs = 1000.0 * scale / rate;
                }
                ++streamNo;
            }
        } else if (chunk.listType == "movi") {
            // collectFrames picks chunks by the stream number, which is known once the format is.
            if (!format)
                fail("frames before their format");
            collectFrames(chunk.data, stream, frameData);
        }
    }
    if (!format)
        fail("no video stream");
    if (frameData.empty())
        fail("no frames");
    if (!(intervalMs > 0))
        fail("no frame rate");
    const qint64 pixels = qint64(format->width) * format->height;
    // Checked before the frames are decoded, as each takes four bytes a pixel. At 256 by 256, 256
    // frames just fit.
    if (pixels * qint64(frameData.size()) > AviMaxPixels)
        fail("a clip too large");

    AviClip clip;
    clip.width = format->width;
    clip.height = format->height;
    // Capping before rounding keeps the value within an int, and 0.4 ms, which would round to 0,
    // becomes 1.
    clip.frameIntervalMs = std::max(1, int(std::lround(std::min(intervalMs, 60000.0))));
    FrameDecoder decoder(*format);
    clip.frames.reserve(frameData.size());
    for (const Bytes& data : frameData)
        clip.frames.push_back(decoder.decode(data));
    return clip;
}

// The frame must hold width * height indices, as rows are sliced out of it unchecked. A row 5 6 7
// 7 7 7 becomes 1 5, 1 6, 4 7 and an end code.
QByteArray encodeRle8(QByteArrayView indices, int width, int height)
{
    QByteArray out;
    for (int y = 0; y < height; ++y) {
        const QByteArrayView row = indices.sliced(qsizetype(height - 1 - y) * width, width);
        qsizetype x = 0;
        while (x < width) {
            qsizetype run = 1;
            while (x + run < width && run < 255 && row[x + run] == row[x])
                ++run;
            // With one or two pixels left in the row a run is written whatever its length, since a
            // literal stretch needs at least three.
            if (run >= 3 || width - x < 3) {
                out += char(run);
                out += row[x];
                x += run;
                continue;
            }
            // A literal stretch up to where a run of three begins.
            qsizetype end = x;
            // A run of three at x was handled above, so end moves on by at least one and the outer
            // loop comes to its end.
            while (end < width && end - x < 255 &&
                   !(end + 2 < width && row[end] == row[end + 1] && row[end] == row[end + 2]))
                ++end;
            // Lengths 1 and 2 after a zero byte would be read as end of picture and skip, so such
            // short stretches go out as runs of one.
            if (end - x < 3) {
                for (qsizetype i = x; i < end; ++i) {
                    out += char(1);
                    out += row[i];
                }
            } else {
                out += char(0);
                out += char(end - x);
                out += row.sliced(x, end - x);
                if ((end - x) & 1)
                    out += char(0);
            }
            x = end;
        }
        out += char(0);
        out += char(y + 1 < height ? 0 : 1); // end of line, or of the picture
    }
    return out;
}

QByteArray writeAviClip(int width, int height, int frameIntervalMs,
                        const std::vector<quint32>& palette, const std::vector<QByteArray>& frames,
                        AviCoding coding)
{
    std::vector<QByteArray> chunks;
    chunks.reserve(frames.size());
    for (const QByteArray& frame : frames)
        chunks.push_back(coding == AviCoding::Rle8 ? encodeRle8(frame, width, height)
                                                   : uncompressed8(frame, width, height));
    return writeAviClipOfChunks(width, height, frameIntervalMs, palette, chunks, coding);
}

QByteArray writeAviClipOfChunks(int width, int height, int frameIntervalMs,
                                const std::vector<quint32>& palette,
                                const std::vector<QByteArray>& chunks, AviCoding coding)
{
    const bool rle = coding == AviCoding::Rle8;
    const auto frameCount = quint32(chunks.size());
    quint32 largest = 0;
    for (const QByteArray& data : chunks)
        largest = std::max(largest, quint32(data.size()));

    QByteArray avih;
    // Microseconds a frame come first, where readAviClip looks for them.
    for (quint32 value : {quint32(frameIntervalMs) * 1000, 0u, 0u, AvifHasIndex, frameCount, 0u, 1u,
                          largest, quint32(width), quint32(height), 0u, 0u, 0u, 0u})
        appendU32(avih, value);

    QByteArray strh("vids\0\0\0\0", 8);
    // The interval as scale over a rate of 1000 reads back unchanged: 1000 * 67 / 1000 = 67 ms.
    // The two values land at offsets 20 and 24, where the reader takes them.
    for (quint32 value :
         {0u, 0u, 0u, quint32(frameIntervalMs), 1000u, 0u, frameCount, largest, 0xffffffffu, 0u})
        appendU32(strh, value); // flags, priority and language, start frames, scale, rate, ...
    for (int value : {0, 0, width, height})
        appendU16(strh, quint16(value));

    QByteArray strf;
    appendU32(strf, BitmapHeaderSize);
    appendU32(strf, quint32(width));
    // A positive height means bottom-up rows, the order both encoders write.
    appendU32(strf, quint32(height));
    appendU16(strf, 1);
    appendU16(strf, 8);
    appendU32(strf, rle ? BiRle8 : BiRgb);
    appendU32(strf, rle ? 0 : quint32((width + 3) & ~3) * quint32(height));
    for (quint32 value : {0u, 0u, quint32(palette.size()), 0u})
        appendU32(strf, value);
    for (quint32 colour : palette)
        appendU32(strf, colour & 0xffffff);

    const char* frameId = rle ? "00dc" : "00db";
    QByteArray movi;
    QByteArray index;
    for (const QByteArray& data : chunks) {
        index += QByteArray(frameId, 4);
        appendU32(index, AviifKeyframe);
        // Taken before the chunk is added, so it points at the chunk's own header. The first frame
        // is at 4; after 10 bytes of data the second is at 4 + 18 = 22.
        appendU32(index, quint32(movi.size() + 4)); // from the list's type
        appendU32(index, quint32(data.size()));
        movi += chunk(frameId, data);
    }

    const QByteArray hdrl =
        list("LIST", "hdrl",
             chunk("avih", avih) + list("LIST", "strl", chunk("strh", strh) + chunk("strf", strf)));
    // The headers go before the frames, as readAviClip refuses frames that come before their
    // format.
    return list("RIFF", "AVI ", hdrl + list("LIST", "movi", movi) + chunk("idx1", index));
}

} // namespace qbox::core
