// AVI clips: what is written reads back pixel for pixel, RLE8 frames made by other
// encoders (skips, literal stretches) draw as they should, and a broken clip is an
// error, never a crash. The clip the build draws is one this reader plays.

#include "doubles/testhome.h"
#include "ui/clip/aviclip.h"

#include <QFile>
#include <QtEndian>

using namespace qbox::core;

namespace
{

const std::vector<quint32> Palette{0x000000, 0xff0000, 0x00ff00, 0x0000ff, 0xffffff};

// Frames of palette indices, top row first, from rows of digits.
QByteArray picture(const QStringList& rows)
{
    QByteArray indices;
    for (const QString& row : rows)
        for (QChar digit : row)
            indices += char(digit.digitValue());
    return indices;
}

AviFrame pixelsOf(const QByteArray& indices)
{
    AviFrame pixels;
    for (char index : indices)
        pixels.push_back(0xff000000u | Palette.at(size_t(quint8(index))));
    return pixels;
}

void putU32(QByteArray& bytes, qsizetype at, quint32 value)
{
    qToLittleEndian(value, bytes.data() + at);
}

// A 5 x 3 clip of two frames: odd widths need padded rows.
const QByteArray First = picture({"01234", "44444", "12121"});
const QByteArray Second = picture({"00000", "31313", "22222"});

QByteArray smallClip(AviCoding coding)
{
    return writeAviClip(5, 3, 100, Palette, {First, Second}, coding);
}

} // namespace

class AviClipTest : public QObject
{
    Q_OBJECT

private slots:
    void readsWhatItWrites_data()
    {
        QTest::addColumn<int>("coding");
        QTest::newRow("uncompressed") << int(AviCoding::Uncompressed8);
        QTest::newRow("RLE8") << int(AviCoding::Rle8);
    }
    void readsWhatItWrites()
    {
        QFETCH(int, coding);
        const AviClip clip = readAviClip(smallClip(AviCoding(coding)));
        QCOMPARE(clip.width, 5);
        QCOMPARE(clip.height, 3);
        QCOMPARE(clip.frameIntervalMs, 100);
        QCOMPARE(clip.frames.size(), size_t(2));
        QCOMPARE(clip.frames[0], pixelsOf(First));
        QCOMPARE(clip.frames[1], pixelsOf(Second));
    }

    void rle8RunsLiteralsAndLongRows()
    {
        // Runs longer than 255 and literal stretches of every parity.
        QByteArray row(300, '\1');
        for (int i = 260; i < 300; ++i)
            row[i] = char(i % 5);
        row[3] = '\2';
        const QByteArray frame = row + QByteArray(300, '\4');
        const QByteArray data = writeAviClip(300, 2, 40, Palette, {frame}, AviCoding::Rle8);
        QCOMPARE(readAviClip(data).frames.at(0), pixelsOf(frame));
    }

    void rle8FramesDrawOverTheFrameBefore()
    {
        // Another encoder's second frame: a skip, an odd literal stretch with its pad byte,
        // end of line, a run, end of picture. Rows count from the bottom.
        const QByteArray key = encodeRle8(First, 5, 3);
        const QByteArray delta("\x00\x02\x01\x00"         // skip one right: bottom row, x = 1
                               "\x00\x03\x03\x03\x03\x00" // literal 3 3 3 and its pad
                               "\x00\x00"                 // next row up
                               "\x02\x00"                 // two of colour 0
                               "\x00\x01",                // end of picture
                               16);
        const QByteArray clip =
            writeAviClipOfChunks(5, 3, 100, Palette, {key, delta, QByteArray()}, AviCoding::Rle8);
        const AviClip read = readAviClip(clip);
        const QByteArray expected = picture({"01234", "00444", "13331"});
        QCOMPARE(read.frames.at(1), pixelsOf(expected));
        QCOMPARE(read.frames.at(2), pixelsOf(expected)); // an empty chunk repeats the frame
    }

    void brokenClipsAreErrors_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray good = smallClip(AviCoding::Uncompressed8);
        const qsizetype format = good.indexOf("strf") + 8;
        auto patched = [](QByteArray bytes, qsizetype at, quint32 value) {
            putU32(bytes, at, value);
            return bytes;
        };
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a clip") << QByteArray("RIFF\x04\0\0\0WAVE", 12);
        QTest::newRow("cut in its headers") << good.left(good.indexOf("strf") + 20);
        QByteArray sound = good;
        sound.replace(sound.indexOf("vids"), 4, "auds");
        QTest::newRow("with sound") << sound;
        QTest::newRow("RLE4") << patched(good, format + 16, 2);
        QTest::newRow("24 bits") << patched(good, format + 14, 24);
        QTest::newRow("too wide") << patched(good, format + 4, AviMaxSide + 1);
        QTest::newRow("no width") << patched(good, format + 4, 0);
        QTest::newRow("too many pixels") << writeAviClipOfChunks(
            4096, 4096, 100, Palette, {QByteArray("\0\1", 2), QByteArray("\0\1", 2)},
            AviCoding::Rle8);
        QTest::newRow("no frames")
            << writeAviClipOfChunks(5, 3, 100, Palette, {}, AviCoding::Uncompressed8);
        QTest::newRow("no frame rate")
            << writeAviClipOfChunks(5, 3, 0, Palette, {First}, AviCoding::Uncompressed8);
        QTest::newRow("frame too short")
            << writeAviClipOfChunks(5, 3, 100, Palette, {First}, AviCoding::Uncompressed8);
        QTest::newRow("RLE8 literal past its data") << writeAviClipOfChunks(
            5, 3, 100, Palette, {QByteArray("\0\5\1\2", 4)}, AviCoding::Rle8);
    }
    void brokenClipsAreErrors()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY_THROWS_EXCEPTION(AviError, readAviClip(bytes));
    }

    void theBuildsClipPlays()
    {
        QFile file(QStringLiteral(QBOX_FINDFILE_CLIP));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY(bytes.contains("00dc")); // stored as RLE8
        const AviClip clip = readAviClip(bytes);
        QCOMPARE(QSize(clip.width, clip.height), QSize(80, 60));
        QVERIFY(clip.frames.size() >= 12);
        QVERIFY(clip.frames.front() != clip.frames.at(clip.frames.size() / 2)); // it moves
    }
};

QBOX_CORE_TEST_MAIN(AviClipTest)
#include "tst_aviclip.moc"
