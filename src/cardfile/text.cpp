// Card records, the text codec, single-byte text and the small helpers around them.

#include "cardfile/ansikey.h"
#include "cardfile/cardfile.h"

#include <array>

namespace qbox::cardfile
{

namespace
{

// The codec moves the characters strictly between the two bounds by the shift, rotating
// within that range so that every moved character stays apart from the unmoved ones.
constexpr char16_t LowerBound = u' ';
constexpr char16_t UpperBound = u'~';
constexpr int Shift = 3;
constexpr char16_t RangeFirst = LowerBound + 1;        // '!'
constexpr int RangeSize = UpperBound - LowerBound - 1; // 93 characters, '!' to '}'

char16_t rotate(char16_t c, int by)
{
    if (c <= LowerBound || c >= UpperBound)
        return c;
    return static_cast<char16_t>(RangeFirst + (c - RangeFirst + by) % RangeSize);
}

QString rotateText(const QString& text, int by)
{
    QString result(text.size(), Qt::Uninitialized);
    const QChar* in = text.constData();
    QChar* out = result.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = QChar(rotate(in[i].unicode(), by));
    return result;
}

// Windows-1252 bytes 0x80 to 0x9F. The five bytes the code page leaves undefined map to
// the control characters of the same value, so that every byte survives a round trip.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t ansiToUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte < 0xA0)
        return HighControls[byte - 0x80];
    return byte;
}

// The byte of a BMP character, or -1 when Windows-1252 lacks it.
int unicodeToAnsi(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    for (int i = 0; i < int(HighControls.size()); ++i) {
        if (HighControls[i] == c)
            return 0x80 + i;
    }
    return -1;
}

} // namespace

QString EncodeText(const QString& plainText)
{
    return rotateText(plainText, Shift);
}

QString DecodeText(const QString& codedText)
{
    return rotateText(codedText, RangeSize - Shift);
}

QByteArray toAnsi(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    qsizetype n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out[n++] = '?'; // one character beyond the BMP: one replacement
            ++i;
            continue;
        }
        const int byte = unicodeToAnsi(c.unicode());
        out[n++] = byte < 0 ? '?' : static_cast<char>(byte);
    }
    bytes.truncate(n);
    return bytes;
}

QString fromAnsi(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = QChar(ansiToUnicode(static_cast<unsigned char>(bytes[i])));
    return text;
}

QByteArray fitField(QByteArray bytes, int width)
{
    if (bytes.size() > width)
        bytes.truncate(width);
    else if (bytes.size() < width)
        bytes.append(width - bytes.size(), ' ');
    return bytes;
}

QString StripFileExt(const QString& text)
{
    const qsizetype dot = text.lastIndexOf(u'.');
    return dot < 0 ? QString() : text.left(dot);
}

qint64 roundedCount(qint64 length, int recordLength)
{
    if (length <= 0 || recordLength <= 0)
        return 0;
    const qint64 whole = length / recordLength;
    const qint64 twiceRest = 2 * (length % recordLength);
    if (twiceRest > recordLength || (twiceRest == recordLength && whole % 2 == 1))
        return whole + 1;
    return whole;
}

const char16_t* detail::upperAnsiTable()
{
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> upper{};
        for (int byte = 0; byte < 256; ++byte)
            upper[byte] =
                QChar(ansiToUnicode(static_cast<unsigned char>(byte))).toUpper().unicode();
        return upper;
    }();
    return table.data();
}

QString titleKey(const QByteArray& title)
{
    const char16_t* upper = detail::upperAnsiTable();
    QString key(title.size(), Qt::Uninitialized);
    QChar* out = key.data();
    for (qsizetype i = 0; i < title.size(); ++i)
        out[i] = QChar(upper[static_cast<unsigned char>(title[i])]);
    return key;
}

namespace
{

// The field at offset of raw, width bytes, blank-padded where raw ends first.
QByteArray field(QByteArrayView raw, qsizetype offset, qsizetype width)
{
    if (raw.size() >= offset + width)
        return QByteArray(raw.data() + offset, width);
    return fitField(raw.size() > offset ? raw.sliced(offset).toByteArray() : QByteArray(),
                    int(width));
}

} // namespace

CardRecord CardRecord::fromBytes(QByteArrayView raw)
{
    CardRecord record;
    record.Title = field(raw, 0, TitleLength);
    record.Contents = field(raw, TitleLength, ContentsLength);
    record.VersionTag = field(raw, TitleLength + ContentsLength, TagLength);
    return record;
}

QByteArray CardRecord::toBytes() const
{
    QByteArray bytes;
    bytes.reserve(RecordLength);
    bytes += fitField(Title, TitleLength);
    bytes += fitField(Contents, ContentsLength);
    bytes += fitField(VersionTag, TagLength);
    return bytes;
}

CardRecord CardRecord::fromText(const QString& title, const QString& text)
{
    CardRecord record;
    record.Title = fitField(toAnsi(title), TitleLength);
    // The codec works on the characters that are stored: a character the code page lacks
    // is stored as an encoded "?", and comes back as "?".
    record.Contents = fitField(toAnsi(EncodeText(fromAnsi(toAnsi(text)))), ContentsLength);
    record.VersionTag = QByteArray(CurrentVersionTag);
    return record;
}

QString CardRecord::titleText() const
{
    return fromAnsi(fitField(Title, TitleLength));
}

QString CardRecord::text() const
{
    return DecodeText(fromAnsi(fitField(Contents, ContentsLength)));
}

OldCardRecord OldCardRecord::fromBytes(QByteArrayView raw)
{
    OldCardRecord record;
    record.Title = field(raw, 0, OldTitleLength);
    record.Contents = field(raw, OldTitleLength, OldContentsLength);
    return record;
}

} // namespace qbox::cardfile
