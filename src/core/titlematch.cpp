/*
 * Looks for titles and for pieces of text in stored card fields. The constructor of TextFinder
 * does the costly work once: it gives each of the 256 bytes a key, turns the wanted text into keys
 * and notes which bytes can start it. Each search then only reads those tables, so one finder can
 * serve many cards.
 */
#include "core/titlematch.h"

#include "cardfile/cardfile.h"

#include <QtAlgorithms>

#include <algorithm>
#include <cstring>

namespace qbox::core
{

qsizetype findTitle(const QStringList& titles, QStringView title)
{
    return findTitle(titles.size(), [&](qsizetype i) { return QStringView(titles.at(i)); }, title);
}

TextFinder::TextFinder(QStringView text, Qt::CaseSensitivity cs)
{
    // Compared as QString::contains compares: character by character, each folded to
    // its case-folded form where case is disregarded. The key of a character is the
    // first byte whose character compares equal to it.
    const auto compared = [cs](char16_t c) {
        return cs == Qt::CaseSensitive ? c : QChar::toCaseFolded(c);
    };
    QByteArray everyByte(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b)
        everyByte[b] = char(b);
    const QString characters = cardfile::fromAnsi(everyByte);
    std::array<char16_t, 256> folded{};
    for (int b = 0; b < 256; ++b)
        folded[b] = compared(characters[b].unicode());
    // With case disregarded "A" and "a" fold to the same character, so both get the key of the
    // first byte that folds to it, 65. A character of the code page always finds at least itself;
    // -1 comes only for one outside it.
    const auto keyOf = [&](char16_t c) -> int {
        const auto at = std::find(folded.begin(), folded.end(), compared(c));
        return at == folded.end() ? -1 : int(at - folded.begin());
    };
    Keys keyOfByte{};
    for (int b = 0; b < 256; ++b)
        keyOfByte[b] = static_cast<unsigned char>(keyOf(characters[b].unicode()));

    QByteArray decoded(256, Qt::Uninitialized);
    cardfile::decodeBytes(everyByte, decoded.data());
    for (int b = 0; b < 256; ++b) {
        m_titleKeys[b] = keyOfByte[b];
        // A text byte is decoded first and then takes the key of the decoded byte, so the stored
        // contents can be searched without decoding them.
        m_textKeys[b] = keyOfByte[static_cast<unsigned char>(decoded[b])];
    }

    m_text.reserve(text.size());
    for (const QChar c : text) {
        // A surrogate stands for a character beyond what a field holds.
        const int key = c.isSurrogate() ? -1 : keyOf(c.unicode());
        if (key < 0) {
            // The start tables stay empty and m_text may be cut short here, so findIn must test
            // m_nowhere before it uses either.
            m_nowhere = true;
            return;
        }
        m_text += char(key);
    }
    // Both need the first key of m_text, so they come after the loop that fills it.
    m_titleStarts = startsOf(m_titleKeys);
    m_textStarts = startsOf(m_textKeys);
}

// Collects the bytes whose key equals the text's first key. A count of 0, for none or for more
// than MaxStarts, sends findIn straight to its byte-by-byte loop.
TextFinder::Starts TextFinder::startsOf(const Keys& keys) const
{
    Starts starts;
    if (m_text.isEmpty())
        return starts;
    for (int b = 0; b < 256; ++b) {
        if (keys[b] != static_cast<unsigned char>(m_text[0]))
            continue;
        if (starts.count == MaxStarts)
            return {}; // too many to look for at once
        starts.bytes[starts.count++] = static_cast<unsigned char>(b);
    }
    return starts;
}

bool TextFinder::inTitle(QByteArrayView storedTitle) const
{
    return findIn(storedTitle, m_titleKeys, m_titleStarts);
}

bool TextFinder::inText(QByteArrayView storedContents) const
{
    return findIn(storedContents, m_textKeys, m_textStarts);
}

// The caller has already matched the first key and made sure that the whole text fits from this
// place on.
bool TextFinder::matchesAt(const unsigned char* at, const Keys& keys) const
{
    const auto* text = reinterpret_cast<const unsigned char*>(m_text.constData());
    for (qsizetype i = 1; i < m_text.size(); ++i) {
        if (keys[at[i]] != text[i])
            return false;
    }
    return true;
}

bool TextFinder::findIn(QByteArrayView field, const Keys& keys, const Starts& starts) const
{
    if (m_nowhere)
        return false;
    if (m_text.isEmpty())
        return true;
    const auto* in = reinterpret_cast<const unsigned char*>(field.data());
    // Negative when the field is shorter than the text, and then neither loop runs. For a field of
    // 60 bytes and a text of 5, last is 55: the blocks cover places 0 to 47 and the final loop 48
    // to 55.
    const qsizetype last = field.size() - m_text.size(); // the last place it can start
    qsizetype at = 0;
    if (starts.count > 0) {
        // Sixteen places at a time, looking for the bytes the text can start with.
        using Bytes = unsigned char __attribute__((vector_size(Lanes)));
        // All sixteen places must be possible starts, which also keeps the 16-byte load and every
        // matchesAt inside the field.
        for (; at + Lanes - 1 <= last; at += Lanes) {
            Bytes bytes;
            std::memcpy(&bytes, in + at, sizeof bytes);
            Bytes hit{};
            for (int s = 0; s < starts.count; ++s)
                hit |= reinterpret_cast<Bytes>(bytes == starts.bytes[s]);
            quint64 halves[2]; // a byte of 0xFF where the text may start
            std::memcpy(halves, &hit, sizeof halves);
            for (int half = 0; half < 2; ++half) {
                for (quint64 bits = halves[half]; bits != 0;) {
                    // The lowest set byte is the earliest place on a little-endian machine: 16
                    // trailing zeros mean byte 2. That byte is cleared after a failed match so
                    // that the loop moves on to the next.
                    const int byte = int(qCountTrailingZeroBits(bits)) / 8;
                    if (matchesAt(in + at + half * 8 + byte, keys))
                        return true;
                    bits &= ~(quint64(0xFF) << (byte * 8));
                }
            }
        }
    }
    const unsigned char first = static_cast<unsigned char>(m_text[0]);
    for (; at <= last; ++at) {
        if (keys[in[at]] == first && matchesAt(in + at, keys))
            return true;
    }
    return false;
}

} // namespace qbox::core
