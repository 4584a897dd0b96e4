#pragma once
// Windows 3.x Cardfile files ("MGC") written from the format, so that a test makes
// exactly the case it needs: the signature and a 16-bit card count, one 52-byte index
// entry per card (6 zero bytes, the 32-bit offset of the card's data, a flag byte, the
// 40-byte index line holding the title, a zero byte), then each card's data: the 16-bit
// size of its picture, the picture when it has one (its width, height and place, 16 bits
// each, then its bytes), the 16-bit length of its text and the text. Numbers are
// little-endian.

#include <QByteArray>
#include <QList>
#include <QString>

namespace qbox::test
{

struct CardfileCard {
    QByteArray title; // up to 40 bytes
    QByteArray text;
    QByteArray picture; // its bytes; no picture when empty
};

inline void appendWord(QByteArray& out, int value)
{
    out.append(char(value & 0xff));
    out.append(char((value >> 8) & 0xff));
}

// The file of these cards; storedCount, when given, is the count written in the header.
inline QByteArray cardfileBytes(const QList<CardfileCard>& cards, int storedCount = -1)
{
    QByteArray data;
    QList<qint64> offsets;
    const qint64 dataStart = 5 + 52 * qint64(cards.size());
    for (const CardfileCard& card : cards) {
        offsets << dataStart + data.size();
        appendWord(data, int(card.picture.size()));
        if (!card.picture.isEmpty()) {
            for (int word : {32, 16, 4, 4}) // width, height, left, top
                appendWord(data, word);
            data += card.picture;
        }
        appendWord(data, int(card.text.size()));
        data += card.text;
    }

    QByteArray file("MGC");
    appendWord(file, storedCount < 0 ? int(cards.size()) : storedCount);
    for (qsizetype i = 0; i < cards.size(); ++i) {
        file.append(6, '\0');
        for (int shift = 0; shift < 32; shift += 8)
            file.append(char((offsets[i] >> shift) & 0xff));
        file.append('\0'); // flags
        file.append(cards[i].title.left(40).leftJustified(40, '\0'));
        file.append('\0');
    }
    return file + data;
}

// Cards "Card 1", "Card 2", ... whose texts name them ("Text of card 1 ..."), each text
// of textLength bytes when that is given.
inline QList<CardfileCard> plainCards(int count, int textLength = 0)
{
    QList<CardfileCard> cards;
    for (int i = 1; i <= count; ++i) {
        QByteArray text = "Text of card " + QByteArray::number(i) + "\r\nsecond line";
        if (textLength > 0)
            text = text.leftJustified(textLength, '.', true);
        cards.append({"Card " + QByteArray::number(i), text, {}});
    }
    return cards;
}

#ifdef QBOX_FIXTURES_DIR
// One of the Cardfile files from outside the project.
inline QString outsideCardfile(const char* name)
{
    return QStringLiteral(QBOX_FIXTURES_DIR "/cardfile/") + QLatin1String(name);
}
#endif

} // namespace qbox::test
