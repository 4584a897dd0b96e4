// Card records, the text codec, single-byte text and the small helpers around them.

#include "cardfile/ansikey.h"
#include "cardfile/cardfile.h"

#include <array>
#include <cstring>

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
constexpr int Unshift = RangeSize - Shift;             // decoding: the rest of the way round

constexpr char16_t rotate(char16_t c, int by)
{
    if (c <= LowerBound || c >= UpperBound)
        return c;
    return static_cast<char16_t>(RangeFirst + (c - RangeFirst + by) % RangeSize);
}

// Windows-1252 bytes 0x80 to 0x9F. The five bytes the code page leaves undefined map to
// the control characters of the same value, so that every byte survives a round trip.
// Every other byte stands for the character of its own value.
constexpr int HighFirst = 0x80;
constexpr int HighCount = 32;
constexpr std::array<char16_t, HighCount> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char16_t ansiToUnicode(int byte)
{
    return byte >= HighFirst && byte < HighFirst + HighCount ? HighControls[byte - HighFirst]
                                                             : char16_t(byte);
}

// The byte of a BMP character, or -1 when Windows-1252 lacks it.
constexpr int unicodeToAnsi(char16_t c)
{
    if (c < HighFirst || (c >= HighFirst + HighCount && c <= 0xFF))
        return c;
    for (int i = 0; i < HighCount; ++i) {
        if (HighControls[i] == c)
            return HighFirst + i;
    }
    return -1;
}

using ByteTable = std::array<char, 256>;
using CharacterTable = std::array<char16_t, 256>;

// Everything the conversions look up, one entry per byte value, or per character below
// U+0100 (latinByte) or below U+0080 (the codec on characters), made once from the
// definitions above.
struct Tables {
    CharacterTable character{}; // byte -> its character
    CharacterTable decoded{};   // stored byte of a card text -> the character it shows
    ByteTable sameByte{};       // byte -> itself
    ByteTable decodedByte{};    // stored byte of a card text -> the byte of the text
    ByteTable encodedByte{};    // byte of a card text -> its stored byte
    ByteTable latinByte{};      // character below U+0100 -> its byte; "?" where none
    std::array<char16_t, 128> encodedAscii{};
    std::array<char16_t, 128> decodedAscii{};
};

constexpr Tables makeTables()
{
    Tables t;
    for (int i = 0; i < 256; ++i) {
        t.character[i] = ansiToUnicode(i);
        t.decoded[i] = rotate(t.character[i], Unshift);
        // Only ASCII moves, and the code page keeps ASCII as it is: on bytes the codec
        // is the same rotation.
        t.sameByte[i] = static_cast<char>(i);
        t.decodedByte[i] = static_cast<char>(rotate(char16_t(i), Unshift));
        t.encodedByte[i] = static_cast<char>(rotate(char16_t(i), Shift));
        const int byte = unicodeToAnsi(char16_t(i));
        t.latinByte[i] = byte < 0 ? '?' : static_cast<char>(byte);
    }
    for (int i = 0; i < 128; ++i) {
        t.encodedAscii[i] = rotate(char16_t(i), Shift);
        t.decodedAscii[i] = rotate(char16_t(i), Unshift);
    }
    return t;
}

constexpr Tables Table = makeTables();

QString rotateText(const QString& text, const std::array<char16_t, 128>& ascii)
{
    QString result(text.size(), Qt::Uninitialized);
    const auto* in = reinterpret_cast<const char16_t*>(text.utf16());
    auto* out = reinterpret_cast<char16_t*>(result.data());
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = in[i] < ascii.size() ? ascii[in[i]] : in[i];
    return result;
}

// The single-byte form of text (a character the code page lacks becomes "?"), each
// byte through `table` on its way out.
QByteArray toBytes(QStringView text, const ByteTable& table)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    const auto* in = reinterpret_cast<const char16_t*>(text.utf16());
    const qsizetype size = text.size();
    qsizetype n = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = in[i];
        int byte = c < 0x100 ? static_cast<unsigned char>(Table.latinByte[c]) : unicodeToAnsi(c);
        if (byte < 0) {
            byte = '?';
            if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(in[i + 1]))
                ++i; // one character beyond the BMP: one replacement
        }
        out[n++] = table[byte];
    }
    bytes.truncate(n);
    return bytes;
}

// The passes over whole fields. Bytes outside 0x80 to 0x9F stand for the characters of
// their own values, and the codec moves only ASCII: those bytes are converted by a
// rotation on 32 bytes at a time that gives what the tables give. A field that
// holds a byte of 0x80 to 0x9F is then converted again through the tables (rare: a
// handful of punctuation marks). The tests hold the rotation to the tables.

#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
// Wider vectors where the processor has them, chosen once when the program loads.
#define QBOX_WIDER_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define QBOX_WIDER_VECTORS
#endif

constexpr int Lanes = 32; // two of the narrowest vectors, one of the wider ones
using Bytes = unsigned char __attribute__((vector_size(Lanes)));
using Units = unsigned short __attribute__((vector_size(2 * Lanes)));

// The vectors go by reference: passed by value, their calling convention would differ
// between the clone with the wider vectors and the one without.
void load(Bytes& bytes, const unsigned char* at)
{
    std::memcpy(&bytes, at, sizeof bytes);
}

// Each byte rotated as the codec rotates a character by `by`.
template <int By> void rotate(Bytes& b)
{
    constexpr auto first = static_cast<unsigned char>(RangeFirst);
    constexpr auto wrapFrom = static_cast<unsigned char>(RangeFirst + RangeSize - By);
    const auto moves = reinterpret_cast<Bytes>(Bytes(b - first) < RangeSize);
    const auto wraps = reinterpret_cast<Bytes>(b >= wrapFrom);
    const Bytes step = (wraps & static_cast<unsigned char>(By - RangeSize)) |
                       (~wraps & static_cast<unsigned char>(By));
    b += moves & step;
}

// The last Lanes bytes of a field whose length is no multiple of Lanes: the bytes before
// them are done once more, to the same result.
#define QBOX_EVERY_LANES(n, step)                                                                  \
    do {                                                                                           \
        qsizetype at = 0;                                                                          \
        for (; at + Lanes <= (n); at += Lanes)                                                     \
            step;                                                                                  \
        if (at < (n)) {                                                                            \
            at = (n) - Lanes;                                                                      \
            step;                                                                                  \
        }                                                                                          \
    } while (false)

// out[i] := the character of in[i], rotated by By, for n >= Lanes. Returns true when a
// byte of 0x80 to 0x9F was met: its character is then wrong.
template <int By>
QBOX_WIDER_VECTORS bool rotateToCharacters(const unsigned char* __restrict in,
                                           char16_t* __restrict out, qsizetype n)
{
    Bytes high{};
    QBOX_EVERY_LANES(n, {
        Bytes b;
        load(b, in + at);
        high |= reinterpret_cast<Bytes>(Bytes(b - static_cast<unsigned char>(HighFirst)) <
                                        HighCount);
        rotate<By>(b);
        const Units units = __builtin_convertvector(b, Units);
        std::memcpy(out + at, &units, sizeof units);
    });
    quint64 parts[Lanes / 8];
    std::memcpy(parts, &high, sizeof parts);
    quint64 any = 0;
    for (const quint64 part : parts)
        any |= part;
    return any != 0;
}

// out[i] := in[i] rotated by By, for n >= Lanes.
template <int By>
QBOX_WIDER_VECTORS void rotateBytes(const unsigned char* __restrict in, char* __restrict out,
                                    qsizetype n)
{
    QBOX_EVERY_LANES(n, {
        Bytes b;
        load(b, in + at);
        rotate<By>(b);
        std::memcpy(out + at, &b, sizeof b);
    });
}

// The characters of stored bytes as `table` gives them; By: the rotation it makes.
template <int By>
void toCharacters(QByteArrayView bytes, char16_t* out, const CharacterTable& table)
{
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    if (n >= Lanes && !rotateToCharacters<By>(in, out, n))
        return;
    for (qsizetype i = 0; i < n; ++i)
        out[i] = table[in[i]];
}

} // namespace

QString EncodeText(const QString& plainText)
{
    return rotateText(plainText, Table.encodedAscii);
}

QString DecodeText(const QString& codedText)
{
    return rotateText(codedText, Table.decodedAscii);
}

QByteArray toAnsi(QStringView text)
{
    return toBytes(text, Table.sameByte);
}

void fromAnsi(QByteArrayView bytes, QChar* out)
{
    toCharacters<0>(bytes, reinterpret_cast<char16_t*>(out), Table.character);
}

QString fromAnsi(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    fromAnsi(bytes, text.data());
    return text;
}

void decodeText(QByteArrayView contents, QString& text)
{
    if (text.size() != contents.size())
        text.resize(contents.size());
    toCharacters<Unshift>(contents, reinterpret_cast<char16_t*>(text.data()), Table.decoded);
}

QString decodedText(QByteArrayView contents)
{
    QString text(contents.size(), Qt::Uninitialized);
    toCharacters<Unshift>(contents, reinterpret_cast<char16_t*>(text.data()), Table.decoded);
    return text;
}

void decodeBytes(QByteArrayView contents, char* out)
{
    const auto* in = reinterpret_cast<const unsigned char*>(contents.data());
    if (contents.size() >= Lanes) {
        rotateBytes<Unshift>(in, out, contents.size());
        return;
    }
    for (qsizetype i = 0; i < contents.size(); ++i)
        out[i] = Table.decodedByte[in[i]];
}

QByteArray encodedBytes(QStringView text)
{
    return toBytes(text, Table.encodedByte);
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
                QChar(Table.character[byte]).toUpper().unicode();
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
    record.Contents = fitField(encodedBytes(text), ContentsLength);
    record.VersionTag = QByteArray(CurrentVersionTag);
    return record;
}

QString CardRecord::titleText() const
{
    return fromAnsi(fitField(Title, TitleLength));
}

QString CardRecord::text() const
{
    return decodedText(fitField(Contents, ContentsLength));
}

OldCardRecord OldCardRecord::fromBytes(QByteArrayView raw)
{
    OldCardRecord record;
    record.Title = field(raw, 0, OldTitleLength);
    record.Contents = field(raw, OldTitleLength, OldContentsLength);
    return record;
}

} // namespace qbox::cardfile
