// The card record, the text codec and the operations of a card file, checked on the
// bytes they leave on disk.

#include "cardfixtures.h"
#include "doubles/testmain.h"

#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace qbox::cardfile;
using namespace qbox::test;

namespace
{

// Byte i holds the value i, so a slice tells its values by its place: mid(0xC0, 64) is 0xC0 to
// 0xFF.
QByteArray allBytes()
{
    QByteArray bytes(256, Qt::Uninitialized);
    for (int i = 0; i < 256; ++i)
        bytes[i] = char(i);
    return bytes;
}

// Fixed-width fields are padded with blanks, so an expected field is written as its text plus
// blanks(width less length), as in "abc" + blanks(61) for a title of 64.
QByteArray blanks(qsizetype count)
{
    return QByteArray(count, ' ');
}

// Replacements that leave their temporary behind, as a killed process does.
class KeepsTemporaries : public FileOps
{
public:
    // The failed rename makes a replacement give up, and the failed unlink keeps it from clearing
    // up after itself, so its temporary stays in the folder.
    int rename(const char*, const char*) override { return failure(); }
    int unlink(const char*) override { return failure(); }

private:
    static int failure()
    {
        // Follows the convention of the system calls: -1 as the result and the cause in errno.
        errno = EIO;
        return -1;
    }
};

// The bytes of a record with its tag replaced.
QByteArray withTag(QByteArray record, const QByteArray& tag)
{
    // The tag is the last field, at bytes 664 to 669, after 64 bytes of title and 600 of contents.
    // The record is passed by value, so the caller's bytes stay as they were.
    record.replace(TitleLength + ContentsLength, TagLength, tag);
    return record;
}

} // namespace

// Most slots write a card file, run one operation on it and compare the bytes on disk; many also
// compare the names in the folder, so a temporary left behind fails the test just as a wrong byte
// does. A slot ending in _data() fills the rows for the slot it is named after, which Qt Test runs
// once for each row.
class TestCardFile : public QObject
{
    Q_OBJECT

private:
    TestFolder m_dir;
    // The card file under test. init() sets the path but makes no file, so a test that needs one
    // writes it first.
    QString m_path;

    QString pathIn(const QString& name) const { return m_dir.filePath(name); }

private slots:
    void init()
    {
        // Qt Test calls init() before each test function and each data row, so no row sees the
        // files of another.
        QVERIFY(m_dir.renew());
        m_path = pathIn(QStringLiteral("cards.qbox"));
    }
    void cleanup() { m_dir.remove(); }

    // --- text ----------------------------------------------------------------------

    void codecRoundTripsEveryCodeUnit()
    {
        // Holds each UTF-16 code unit once, the null character and the surrogates included, so the
        // codec has to work unit by unit and may not rely on well-formed text.
        QString all(65536, Qt::Uninitialized);
        for (int i = 0; i < 65536; ++i)
            all[i] = QChar(char16_t(i));

        const QString encoded = EncodeText(all);
        QCOMPARE(encoded.size(), all.size());
        QCOMPARE(DecodeText(encoded), all);
        // The opposite order must give the text back too, which makes the mapping one to one in
        // both directions.
        QCOMPARE(EncodeText(DecodeText(all)), all);

        // Exactly the characters strictly between the blank and the tilde move, and they
        // stay in that range, so the stored form needs nothing the code page lacks.
        int wrong = -1;
        // Stops at the first code unit that breaks the rule and leaves its value in wrong for the
        // message; -1 means that none did.
        for (int i = 0; i < 65536 && wrong < 0; ++i) {
            // 0x21 to 0x7D move, 93 characters in all. The blank (0x20) and the tilde (0x7E) are
            // the bounds and stay put.
            const bool moves = i > 0x20 && i < 0x7E;
            const char16_t c = encoded[i].unicode();
            // A moving character must change and land strictly between the bounds; one outside
            // them must come back as itself.
            if (moves ? (c == i || c <= 0x20 || c >= 0x7E) : c != i)
                wrong = i;
        }
        QVERIFY2(wrong < 0,
                 qPrintable(QStringLiteral("code unit %1").arg(wrong, 4, 16, QChar(u'0'))));
    }

    // The stored form is shared with every other writer of card files.
    void codecStoredForm_data()
    {
        // Each moving character goes three places up, so "a" (0x61) is stored as "d" (0x64). The
        // rows pin the exact shift, which a round trip alone would not show to be wrong.
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("coded");
        QTest::newRow("letters") << "abc"
                                 << "def";
        // "x", "y" and "z" reach "{", "|" and "}", the top of the range. "{" is 0x7B and would
        // come to 0x7E, one past the top, so 93 is taken off and it becomes "!" (0x21); "|" and
        // "}" follow as the double quote and "#".
        QTest::newRow("rotates at the top") << "xyz{|}"
                                            << "{|}!\"#";
        QTest::newRow("punctuation, blank kept") << "Hello, World!"
                                                 << "Khoor/ Zruog$";
        QTest::newRow("blanks, line breaks, bounds, tab") << " \r\n~\t "
                                                          << " \r\n~\t ";
        QTest::newRow("beyond ASCII") << "é€—"
                                      << "é€—";
        QTest::newRow("empty") << ""
                               << "";
    }
    void codecStoredForm()
    {
        QFETCH(QString, plain);
        QFETCH(QString, coded);
        // Checked in both directions, since files written elsewhere have to be read here and the
        // other way round.
        QCOMPARE(EncodeText(plain), coded);
        QCOMPARE(DecodeText(coded), plain);
    }

    void ansiRoundTripsEveryByte()
    {
        // One byte gives one character and the same byte again, also for values such as 0x81 that
        // the code page leaves undefined, so no stored byte is lost in reading.
        const QByteArray bytes = allBytes();
        const QString text = fromAnsi(bytes);
        QCOMPARE(text.size(), 256);
        QCOMPARE(toAnsi(text), bytes);
    }

    // Whole fields are converted many bytes at a time; each byte must come out as it
    // does alone, whatever its value, its place in the field and the field's length,
    // with and without the bytes 0x80 to 0x9F in the field.
    void wholeFieldsConvertAsSingleBytes()
    {
        // The reference tables: each byte converted alone, as its character and as that character
        // decoded. The whole-field conversions below are measured against them.
        QString shown[256], character[256];
        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            character[b] = fromAnsi(QByteArrayView(&byte, 1));
            shown[b] = DecodeText(character[b]);
        }
        // A second set of 224 values, without the 32 from 0x80 to 0x9F, where the code page
        // departs from Latin-1.
        QByteArray withoutHigh;
        for (int b = 0; b < 256; ++b) {
            if (b < 0x80 || b >= 0xA0)
                withoutHigh += char(b);
        }
        for (const QByteArray& values : {allBytes(), withoutHigh}) {
            // The lengths on and beside 16 and 32 reach the edges of blocks converted together and
            // the tail left after them; the last two are the widths of the real fields.
            for (int length : {1, 15, 16, 17, 31, 32, 33, TitleLength, ContentsLength}) {
                // Moving the start through the whole set puts each value at each place of the
                // field; the modulo below runs on from the last value to the first.
                for (int start = 0; start < values.size(); ++start) {
                    QByteArray stored(length, Qt::Uninitialized);
                    QString expectedShown, expectedCharacters;
                    for (int i = 0; i < length; ++i) {
                        stored[i] = values[(start + i) % values.size()];
                        // The cast matters where char is signed: byte 0x80 would otherwise index
                        // at -128.
                        expectedShown += shown[static_cast<unsigned char>(stored[i])];
                        expectedCharacters += character[static_cast<unsigned char>(stored[i])];
                    }
                    const QString text = decodedText(stored);
                    QByteArray bytes(length, Qt::Uninitialized);
                    decodeBytes(stored, bytes.data());
                    // Four results are compared at once: decoded text, plain text, decoded bytes,
                    // and the text encoded back to the stored bytes. It is a plain condition
                    // because the loops come here 4,320 times: 9 lengths for each of 256 + 224
                    // starts.
                    if (text != expectedShown || fromAnsi(stored) != expectedCharacters ||
                        bytes != toAnsi(text) || encodedBytes(text) != stored)
                        QFAIL(qPrintable(QStringLiteral("length %1, from byte %2 of %3")
                                             .arg(length)
                                             .arg(start)
                                             .arg(values.size())));
                }
            }
        }
        // The buffer starts longer than the result, so decodeText() has to shrink it: of the 700
        // characters only 3 may be left, with no "x" behind them.
        QString reused(700, u'x');
        decodeText(QByteArrayView("def"), reused);
        QCOMPARE(reused, QStringLiteral("abc"));
    }

    void ansiCharacters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("both"); // also bytes -> text
        QTest::newRow("euro sign") << "€" << QByteArray("\x80") << true;
        // An undefined byte is paired with the code point of the same number, which is what lets
        // it go to text and back.
        QTest::newRow("undefined byte 0x81") << QString(QChar(0x81)) << QByteArray("\x81") << true;
        QTest::newRow("undefined byte 0x9d") << QString(QChar(0x9D)) << QByteArray("\x9d") << true;
        QTest::newRow("curly quotes")
            << QString::fromUtf16(u"\u201Cx\u201D") << QByteArray("\x93x\x94") << true;
        QTest::newRow("Y diaeresis") << QString(QChar(0x178)) << QByteArray("\x9f") << true;
        QTest::newRow("latin-1") << "é ÿ" << QByteArray("\xe9 \xff") << true;
        // Byte 0x80 stands for the euro sign, so the code point U+0080 has no byte of its own and
        // becomes "?".
        QTest::newRow("C1 control the code page lacks")
            << QString(QChar(0x80)) << QByteArray("?") << false;
        QTest::newRow("CJK") << QString::fromUtf16(u"a\u4E2Db") << QByteArray("a?b") << false;
        // The two halves of a surrogate pair are one character and give one "?", not two. A half
        // standing alone, as in the next row, gives one as well.
        QTest::newRow("pair is one character")
            << QString::fromUtf16(u"a\U0001F600b") << QByteArray("a?b") << false;
        QTest::newRow("lone surrogate")
            << QString(QChar(0xD800)) + "x" << QByteArray("?x") << false;
    }
    void ansiCharacters()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, both);
        QCOMPARE(toAnsi(text), bytes);
        // The rows marked false have lost a character to "?", so the text cannot be had back from
        // the bytes.
        if (both)
            QCOMPARE(fromAnsi(bytes), text);
    }

    void recordKeepsEveryCharacter()
    {
        const QString text = fromAnsi(allBytes()); // every character of the code page
        // The 64 bytes from 0xC0 to 0xFF fill the title exactly, so no padding comes into the
        // comparison below.
        const QString title = fromAnsi(allBytes().mid(0xC0, TitleLength));
        const QByteArray stored = CardRecord::fromText(title, text).toBytes();
        QCOMPARE(stored.size(), RecordLength);

        const CardRecord back = CardRecord::fromBytes(stored);
        // The text comes back at the full width of its field: 256 characters as given and 344
        // blanks of padding.
        QCOMPARE(back.text(), text + QString(ContentsLength - 256, u' '));
        QCOMPARE(back.titleText(), title);
    }

    // Stored bytes of every value come back unchanged when a card is read and written
    // back as it is shown.
    void storedBytesSurviveReadAndWriteBack()
    {
        // Three runs of 256 bytes make 768, cut to 600, so the contents hold each value at least
        // twice.
        const QByteArray contents = allBytes().repeated(3).left(ContentsLength);
        // Four titles of 64 bytes take in the 256 values between them.
        for (int part = 0; part < 4; ++part) {
            const QByteArray stored =
                allBytes().mid(part * TitleLength, TitleLength) + contents + "ver103";
            const CardRecord shown = CardRecord::fromBytes(stored);
            // Goes from bytes to shown text and back, as an unchanged card does. The tag agrees
            // because fromText() writes "ver103", the one the stored record was given.
            QCOMPARE(CardRecord::fromText(shown.titleText(), shown.text()).toBytes(), stored);
        }
    }

    void lackingCharacterReadsAsQuestionMark_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("Cyrillic") << QString::fromUtf16(u"a\u0416b") << "a?b";
        QTest::newRow("emoji, one character")
            << QString::fromUtf16(u"x\U0001F600y\U0001F600") << "x?y?";
        // The tilde stays and "}" is moved and moved back, so a "?" put in beside them must not
        // disturb either.
        QTest::newRow("beside a bound and a moved character")
            << QString::fromUtf16(u"~\u0416}\u4E2D ") << "~?}? ";
    }
    void lackingCharacterReadsAsQuestionMark()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        // The record is never written to disk here: the "?" already shows in the record made from
        // the text, as a later reader of the file would see it.
        const CardRecord record = CardRecord::fromText(QStringLiteral("t"), text);
        // A lost pair counts as one character, so "x?y?" is followed by 596 blanks to make up 600.
        QCOMPARE(record.text(), shown + QString(ContentsLength - shown.size(), u' '));
    }

    void fieldsAreCutAndPadded_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("storedTitle");
        QTest::addColumn<QByteArray>("storedContents");

        // The same "abc" is stored as it is in the title but as "def" in the contents: the text is
        // encoded, the title is not.
        QTest::newRow("short fields padded") << "abc"
                                             << "abc"
                                             << "abc" + blanks(61) << "def" + blanks(597);
        const QString seventy = QStringLiteral("0123456789").repeated(7);
        const QString sevenHundred = QString(599, u'x') + QString(101, u'a');
        // The 70 digits of the title are cut to 64. Of the text, 599 "x" and then 101 "a", the
        // field keeps each "x", stored as "{", and only the first "a", stored as "d".
        QTest::newRow("long fields cut, text after encoding")
            << seventy << sevenHundred << seventy.left(64).toLatin1() << QByteArray(599, '{') + "d";
        QTest::newRow("line breaks") << "t"
                                     << "a\r\nb"
                                     << "t" + blanks(63) << "d\r\ne" + blanks(596);
        // The euro sign has a byte in the code page, 0x80, which lies outside the moving range and
        // is stored as it is. The emoji first becomes "?" (0x3F) and then moves three places to
        // "B" (0x42).
        QTest::newRow("characters beyond the code page: \"?\", in the text encoded")
            << QString::fromUtf16(u"\U0001F600\u65E5") << QString::fromUtf16(u"\u20AC\U0001F600")
            << "??" + blanks(62)
            << "\x80"
               "B" +
                   blanks(598);
        // The 70 pairs are 140 code units but 70 characters. The cut has to count characters after
        // the conversion: cutting the string at 64 units would leave only 32 of them.
        QTest::newRow("64 pairs are 64 characters")
            << QString::fromUtf16(u"\U0001F600").repeated(70) << "" << QByteArray(64, '?')
            << blanks(600);
    }
    void fieldsAreCutAndPadded()
    {
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QByteArray, storedTitle);
        QFETCH(QByteArray, storedContents);

        const QByteArray bytes = CardRecord::fromText(title, text).toBytes();
        QCOMPARE(bytes.size(), RecordLength);
        QCOMPARE(bytes.first(TitleLength), storedTitle);
        QCOMPARE(bytes.sliced(TitleLength, ContentsLength), storedContents);
        QCOMPARE(bytes.last(TagLength), QByteArray("ver103"));
    }

    void recordFromShortOrOddBytes()
    {
        // Three bytes fill the start of the title; whatever the input does not reach is blank, the
        // tag included, so such a record does not carry the current tag.
        const CardRecord shortRecord = CardRecord::fromBytes(QByteArrayView("abc"));
        QCOMPARE(shortRecord.Title, "abc" + blanks(61));
        QCOMPARE(shortRecord.Contents, blanks(600));
        QCOMPARE(shortRecord.VersionTag, blanks(6));
        QCOMPARE(shortRecord.titleText(), QStringLiteral("abc") + QString(61, u' '));
        QCOMPARE(shortRecord.text(), QString(600, u' '));

        // Fields of the wrong width still make a record of fixed layout.
        CardRecord odd;
        // The fields take byte arrays of any width, so toBytes() does the fitting: the title grows
        // from 1 byte to 64 and the contents shrink from 700 to 600, and the tag still starts at
        // byte 664.
        odd.Title = "x";
        odd.Contents = QByteArray(700, 'c');
        odd.VersionTag = "ver103";
        QCOMPARE(odd.toBytes(), "x" + blanks(63) + QByteArray(600, 'c') + "ver103");

        // An old record has 32 bytes of title and 300 of contents: 9 given bytes and 23 blanks
        // make up the title.
        const OldCardRecord old = OldCardRecord::fromBytes(QByteArrayView("old title"));
        QCOMPARE(old.Title, "old title" + blanks(23));
        QCOMPARE(old.Contents, blanks(300));
    }

    void roundedCount_data()
    {
        QTest::addColumn<qint64>("length");
        QTest::addColumn<int>("recordLength");
        QTest::addColumn<qint64>("count");
        // Fixes the argument types, because the values streamed into a row must have exactly the
        // types of its columns.
        const auto row = [](const char* name, qint64 length, int recordLength, qint64 count) {
            QTest::newRow(name) << length << recordLength << count;
        };
        // The length is divided by the record length and rounded to the nearest whole number, an
        // exact half to the even neighbour: 335 / 670 is 0.5 and gives 0, 1005 / 670 is 1.5 and
        // gives 2, 1675 / 670 is 2.5 and gives 2 again.
        row("empty", 0, 670, 0);
        row("half rounds down to even 0", 335, 670, 0);
        row("just over half", 336, 670, 1);
        row("one", 670, 670, 1);
        row("just under one and a half", 1004, 670, 1);
        row("one and a half rounds up to even 2", 1005, 670, 2);
        row("two and a half rounds down to even 2", 1675, 670, 2);
        row("three", 2010, 670, 3);
        row("three and a half rounds up to 4", 2345, 670, 4);
        row("old: half", 166, 332, 0);
        row("old: one and a half", 498, 332, 2);
        row("old: two and a half", 830, 332, 2);
        row("old: three", 996, 332, 3);
        // Both the length and the count are too large for 32 bits. The half goes up here because
        // 4923186393 is odd.
        row("beyond 32-bit lengths", qint64(4923186393) * 670 + 335, 670, 4923186394);
    }
    void roundedCount()
    {
        QFETCH(qint64, length);
        QFETCH(int, recordLength);
        QFETCH(qint64, count);
        // The full name is needed, since the slot of the same name hides the function inside this
        // class.
        QCOMPARE(qbox::cardfile::roundedCount(length, recordLength), count);
    }

    void stripFileExt_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("stripped");
        QTest::newRow("extension") << "/data/home.qbox"
                                   << "/data/home";
        // Without a dot nothing is left at all, not the path itself.
        // conversionBackupWithoutFolder() builds on this result.
        QTest::newRow("no dot") << "cards"
                                << "";
        // The cut is made at the last dot of the whole path, with no regard to folders, so a dot
        // in a folder's name counts when the file's name has none.
        QTest::newRow("dot only in a folder") << "/my.dir/cards"
                                              << "/my";
        QTest::newRow("last dot counts") << "archive.tar.gz"
                                         << "archive.tar";
        QTest::newRow("hidden name") << "/home/u/.qbox"
                                     << "/home/u/";
        QTest::newRow("trailing dot") << "name."
                                      << "name";
        QTest::newRow("empty") << ""
                               << "";
    }
    void stripFileExt()
    {
        QFETCH(QString, path);
        QFETCH(QString, stripped);
        QCOMPARE(StripFileExt(path), stripped);
    }

    void titleKey_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("key");
        // The key is what cards are sorted by. Trailing blanks stay in it, so keys taken from
        // whole title fields have the same length.
        QTest::newRow("case folded, blanks kept") << "apple  "
                                                  << "APPLE  ";
        QTest::newRow("accents") << "éclair"
                                 << "ÉCLAIR";
        // The capital form of "ß" is the two letters "SS", which would make the key longer than
        // the title, so the character is left as it is.
        QTest::newRow("one character stays one") << "straße"
                                                 << "STRAßE";
        // The capital of this Latin-1 letter lies outside Latin-1, at U+0178, so folding within
        // Latin-1 would miss it.
        QTest::newRow("y diaeresis") << "ÿ" << QString(QChar(0x178));
        QTest::newRow("euro unchanged") << "€1"
                                        << "€1";
    }
    void titleKey()
    {
        QFETCH(QString, title);
        QFETCH(QString, key);
        QCOMPARE(qbox::cardfile::titleKey(toAnsi(title)), key);
    }

    // --- reading -------------------------------------------------------------------

    void countFollowsLength_data()
    {
        QTest::addColumn<qint64>("length");
        QTest::addColumn<int>("count"); // -1: refused
        QTest::newRow("empty") << qint64(0) << 0;
        QTest::newRow("half a record") << qint64(335) << 0;
        QTest::newRow("one and a half") << qint64(1005) << 2;
        // 32,767 records, the highest number a qint16 can hold, and record numbers are of that
        // type.
        QTest::newRow("full") << qint64(MaxRecords) * RecordLength << int(MaxRecords);
        // 32,767.5 records round to the even 32,768, one past the limit, so half a record too many
        // is already refused.
        QTest::newRow("rounds past the limit") << qint64(MaxRecords) * RecordLength + 335 << -1;
        QTest::newRow("past the limit") << qint64(MaxRecords + 1) * RecordLength << -1;
    }
    void countFollowsLength()
    {
        QFETCH(qint64, length);
        QFETCH(int, count);
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Sets the length without writing any records. The count has to come from the length
        // alone, as the file holds nothing but zero bytes.
        QVERIFY(file.resize(length));
        file.close();

        const CardFile cards(m_path);
        if (count < 0)
            QVERIFY_THROWS_EXCEPTION(CardFileError, cards.count());
        else
            QCOMPARE(int(cards.count()), count);
    }

    void missingFile()
    {
        const CardFile cards(m_path);
        QVERIFY_THROWS_EXCEPTION(CardFileError, cards.count());
        QVERIFY_THROWS_EXCEPTION(CardFileError, cards.read(1));
        QVERIFY_THROWS_EXCEPTION(CardFileError, cards.format());
        // The refused reads must not have created the file, as opening it for writing would.
        QVERIFY(!QFile::exists(m_path));
        const CardFile nowhere(pathIn(QStringLiteral("no/such/folder/cards.qbox")));
        // touch() creates a missing file, as touchAndMakeEmpty() shows, but not the folders above
        // it.
        QVERIFY_THROWS_EXCEPTION(CardFileError, nowhere.touch());
    }

    void readsPastTheEndAsBlanks()
    {
        // 1,005 bytes: two records, the second cut in half.
        const QByteArray first = recordBytes(QStringLiteral("First"), QStringLiteral("one"));
        const QByteArray second = recordBytes(QStringLiteral("Second"), QStringLiteral("two"));
        writeAll(m_path, first + second.first(335));
        const CardFile cards(m_path);
        QCOMPARE(cards.count(), qint16(2));

        const CardRecord partial = cards.read(2);
        // The 335 bytes that are there come back as stored, and the rest of the record, its tag
        // included, is made up with blanks instead of being refused.
        QCOMPARE(partial.toBytes(), second.first(335) + blanks(335));
        QCOMPARE(partial.VersionTag, blanks(6));
        QCOMPARE(cards.read(1).toBytes(), first);
        // Record numbers run from 1 to count(), so 0, a negative number and the one after the last
        // are refused.
        for (qint16 n : {qint16(0), qint16(3), qint16(-1)})
            QVERIFY_THROWS_EXCEPTION(CardFileError, cards.read(n));

        // With a buffer of one record the short one is read by itself; with 256 it is the tail of
        // a single larger read. Both must pad it alike.
        for (int buffer : {1, 256}) {
            BufferRecords records(buffer);
            QList<QByteArray> seen;
            cards.forEach([&](qint16 n, const CardRecord& record) {
                // A failed QCOMPARE leaves only this lambda, not the test. The record is then
                // missing from seen, so the comparison after the pass fails as well.
                QCOMPARE(n, qint16(seen.size() + 1));
                seen << record.toBytes();
            });
            QCOMPARE(seen, (QList<QByteArray>{first, second.first(335) + blanks(335)}));
        }
    }

    void forEachVisitsInOrder()
    {
        QStringList titles;
        for (int i = 0; i < 7; ++i)
            titles << QStringLiteral("Card %1").arg(i);
        writeAll(m_path, cardFileBytes(titles));
        BufferRecords records(3); // the last read takes one record
        QStringList seen;
        CardFile(m_path).forEach([&](qint16 n, const CardRecord& record) {
            QCOMPARE(n, qint16(seen.size() + 1));
            // The titles differ from record to record and the text names its title, so a record
            // given under the wrong number shows up here.
            QCOMPARE(record.text().trimmed(),
                     QStringLiteral("Text of %1\r\nsecond line").arg(titles[n - 1]));
            seen << record.titleText().trimmed();
        });
        QCOMPARE(seen, titles);

        // The titles alone: the same, all 64 characters of each.
        QStringList listed;
        CardFile(m_path).forEachTitle([&](qint16 n, const QString& title) {
            QCOMPARE(n, qint16(listed.size() + 1));
            // The title arrives with its padding, 64 characters, and not trimmed.
            QCOMPARE(title.size(), TitleLength);
            listed << title.trimmed();
        });
        QCOMPARE(listed, titles);
    }

    // The reader of a long pass holds records read ahead: what the program writes in the
    // meantime, in place or by replacing the file, is what it then gives.
    void readerGivesWhatTheFileHoldsNow()
    {
        writeAll(m_path, cardFileBytes({"A", "B", "C", "D", "E"}));
        // A missing file is refused when the reader is made, not at its first read.
        QVERIFY_THROWS_EXCEPTION(CardFileError, CardReader(pathIn(QStringLiteral("none.qbox"))));
        // With room for four records, A to D can be in memory once the first is read, so the
        // changes below touch records that may already be held.
        BufferRecords records(4);
        CardReader reader(m_path);
        QCOMPARE(reader.count(), qint16(5));
        const auto titleAt = [&](qint16 n) { return fromAnsi(reader.read(n).Title).trimmed(); };
        QCOMPARE(titleAt(1), QStringLiteral("A"));
        QCOMPARE(decodedText(reader.read(2).Contents).trimmed(),
                 QStringLiteral("Text of B\r\nsecond line"));
        QCOMPARE(reader.read(2).VersionTag, QByteArrayView("ver103"));

        const CardFile cards(m_path);
        cards.rewrite(3, CardRecord::fromText(QStringLiteral("C2"), QString()));
        QCOMPARE(titleAt(3), QStringLiteral("C2"));
        // "D" becomes "0" and sorts first, so the file now reads 0, A, B, C2, E: C2 goes from 3 to
        // 4 while E keeps 5. A reader that stayed with the replaced file or with its own buffer
        // would give the old order.
        cards.replace(4, CardRecord::fromText(QStringLiteral("0"), QString()));
        QCOMPARE(titleAt(4), QStringLiteral("C2"));
        QCOMPARE(titleAt(5), QStringLiteral("E"));
        QCOMPARE(titleAt(1), QStringLiteral("0"));
        for (qint16 n : {qint16(0), qint16(6)})
            QVERIFY_THROWS_EXCEPTION(CardFileError, reader.read(n));
    }

    void format_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<CardFile::Format>("format");
        using enum CardFile::Format;
        QTest::newRow("empty") << QByteArray() << Current;
        QTest::newRow("current") << cardFileBytes({"a", "b"}) << Current;
        // 1,340 bytes less 214 leave 1,126, which is 1.68 records and counts as 2. The second
        // record has lost its tag, and the whole first one still settles the format.
        QTest::newRow("current, torn last record")
            << cardFileBytes({"a", "b"}).chopped(214) << Current;
        QTest::newRow("old records") << QByteArray(996, 'x') << Old;
        QTest::newRow("one old record") << QByteArray(332, 'x') << Old;
        // 670 is no multiple of 332, so the file cannot be old records either, and without the
        // current tag it stays unknown.
        QTest::newRow("other tag, no old length") << cardFileBytes({"a"}, "ver102") << Unknown;
        QTest::newRow("short text") << QByteArray("hello\n") << Unknown;
        QTest::newRow("one byte past old records") << QByteArray(997, 'x') << Unknown;
        // 111,220 bytes hold 166 current records or 335 old ones: the tags decide.
        QTest::newRow("current, first tag blanked") << cardsWithBlankedTags() << Current;
        // One blanked tag among 166 is let pass, two are not, and since the length is also 335
        // times 332, the file is then taken for old records.
        QTest::newRow("current, a later tag blanked too")
            << cardsWithBlankedTags({1, 100}) << Old;
        QTest::newRow("old records of a current length") << QByteArray(111220, 'x') << Old;
        // 1,340 bytes are no whole number of old records, and the second record still has its tag.
        QTest::newRow("two records, first tag blanked")
            << cardsWithBlankedTags().first(2 * RecordLength) << Current;
        // The only tag is blank and 670 bytes do not fit old records, so nothing is left to tell
        // the format by.
        QTest::newRow("one record, tag blanked")
            << cardsWithBlankedTags().first(RecordLength) << Unknown;
    }
    void format()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(CardFile::Format, format);
        writeAll(m_path, bytes);
        QCOMPARE(CardFile(m_path).format(), format);
    }

    // --- writing in place ----------------------------------------------------------

    void rewriteInPlace()
    {
        // The odd tag marks a record no write has touched: the rewritten one gets "ver103", and
        // its neighbours must still have "xyzzy!".
        const QByteArray a = recordBytes("A", "1", "xyzzy!"), b = recordBytes("B", "2", "xyzzy!"),
                         c = recordBytes("C", "3", "xyzzy!");
        writeAll(m_path, a + b + c);
        const CardFile cards(m_path);
        const CardRecord bee = CardRecord::fromText(QStringLiteral("Bee"), QStringLiteral("buzz"));
        QVERIFY(cards.rewrite(2, bee));
        QCOMPARE(readAll(m_path), a + bee.toBytes() + c);

        // 4 is the number after the last record: rewrite() does not make the file longer, that is
        // left to append().
        for (qint16 n : {qint16(0), qint16(4), qint16(-1)})
            QVERIFY_THROWS_EXCEPTION(CardFileError, cards.rewrite(n, bee));
        QCOMPARE(readAll(m_path), a + bee.toBytes() + c);

        // Nothing goes into an empty file, not even as record 1.
        const CardFile empty(pathIn(QStringLiteral("empty.qbox")));
        // An empty file answers with false where a file with records throws, so callers have two
        // outcomes to tell apart.
        for (qint16 n : {qint16(0), qint16(1)})
            QVERIFY(!empty.rewrite(n, bee));
        // readAll() gives "<cannot open>" for a missing file, so this also shows that the file
        // exists, with nothing in it, after the two calls.
        QCOMPARE(readAll(empty.path()), QByteArray());
    }

    void appendAddsOneRecord()
    {
        const CardFile cards(m_path);
        const QByteArray a = recordBytes("A", "1"), b = recordBytes("B", "2");
        QCOMPARE(cards.append(CardRecord::fromBytes(a)), qint16(1)); // creates the file
        QCOMPARE(cards.append(CardRecord::fromBytes(b)), qint16(2));
        QCOMPARE(readAll(m_path), a + b);

        // A short last record is completed with blanks, not a hole of zero bytes.
        writeAll(m_path, a + b.first(335));
        // The file holds 1.5 records, which count as 2, so the new one is number 3 and must start
        // at byte 1,340. Without the 335 blanks it would start at 1,005, inside the second record.
        QCOMPARE(cards.append(CardRecord::fromBytes(a)), qint16(3));
        QCOMPARE(readAll(m_path), a + b.first(335) + blanks(335) + a);
    }

    // --- ordered insertion ---------------------------------------------------------

    void insertion_data()
    {
        // The position counts from 1. A card whose key is not below that of the last card goes to
        // the end; otherwise it goes before the first card with a greater key.
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("position");

        QTest::newRow("empty file") << QStringList{} << "M" << 1;
        QTest::newRow("equal key goes after") << QStringList{"Apple", "Banana"} << "apple" << 2;
        QTest::newRow("sorts last: appended") << QStringList{"Apple", "Banana"} << "zebra" << 3;
        QTest::newRow("equal to the last: appended")
            << QStringList{"apple", "BANANA"} << "Banana" << 3;
        QTest::newRow("sorts first") << QStringList{"Banana", "Cherry", "Date"} << "apple" << 1;
        QTest::newRow("middle") << QStringList{"Apple", "Cherry", "Date"} << "banana" << 2;
        QTest::newRow("after a run of equal keys")
            << QStringList{"Apple", "APPLE", "apple", "Cherry"} << "ApPlE" << 4;
        // Keys are compared with their padding: the second character of "A" is a blank (0x20),
        // which is below the "B" of "AB".
        QTest::newRow("blank sorts before letters") << QStringList{"AB", "B"} << "A" << 1;
        // "É" is U+00C9 and comes after "Z" (U+005A), so "Zulu" goes before "Éclair", where a
        // dictionary would have it last.
        QTest::newRow("by code, not by language") << QStringList{"Zebra", "Éclair"} << "Zulu" << 2;
        // Only the last card is looked at for an append: "Banana" is not below "Apple", so it goes
        // to the end although "Cherry" is greater.
        QTest::newRow("unordered file: the last decides an append")
            << QStringList{"Cherry", "Apple"} << "Banana" << 3;
        // The last card, "Date", is greater this time, so the search runs from the front and stops
        // at once at "Cherry".
        QTest::newRow("unordered file: before the first greater")
            << QStringList{"Cherry", "Apple", "Date"} << "Banana" << 1;
    }
    void insertion()
    {
        QFETCH(QStringList, titles);
        QFETCH(QString, title);
        QFETCH(int, position);

        // Old tags show which records were rewritten: those before the new card when the
        // file is rebuilt; none when the card is appended.
        const QByteArray old = cardFileBytes(titles, "xyzzy!");
        const CardRecord record = CardRecord::fromText(title, QStringLiteral("new text"));
        // A position within the old count means that cards follow the new one and the file is
        // rebuilt; one past the count is an append, as for an empty file.
        const bool rebuilt = position <= titles.size();
        QByteArray expected;
        for (int i = 0; i < titles.size(); ++i) {
            const QByteArray bytes = old.mid(i * RecordLength, RecordLength);
            if (i + 1 == position)
                expected += record.toBytes();
            // With "banana" going to place 2 among Apple, Cherry and Date, Apple gets the current
            // tag, while Cherry and Date keep their bytes, old tag included.
            expected += rebuilt && i + 1 < position ? withTag(bytes, "ver103") : bytes;
        }
        if (!rebuilt)
            expected += record.toBytes();

        // One record a call, two, and more than the file holds: over the rows the new card falls
        // inside a buffer as well as between two.
        for (int buffer : {1, 2, 256}) {
            BufferRecords records(buffer);
            writeAll(m_path, old);
            QCOMPARE(int(CardFile(m_path).insert(record)), position);
            QCOMPARE(readAll(m_path), expected);
            QCOMPARE(folderEntries(m_dir.path()), QStringList{"cards.qbox"});
        }
    }

    // --- replacement of a card ----------------------------------------------------

    void replacement_data()
    {
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("position");

        // The position is the place in the file without the old card: with "A" taken out, "Ca"
        // goes between "C" and "D" of B, C, D, which makes it 3.
        const QStringList abcd{"A", "B", "C", "D"};
        QTest::newRow("moves later") << abcd << 1 << "Ca" << 3;
        QTest::newRow("moves earlier") << abcd << 4 << "Aa" << 2;
        QTest::newRow("becomes last") << abcd << 1 << "Z" << 4;
        QTest::newRow("becomes first") << abcd << 4 << "0" << 1;
        QTest::newRow("stays") << abcd << 2 << "Bee" << 2;
        QTest::newRow("same title") << abcd << 1 << "a" << 1;
        QTest::newRow("equal key goes after")
            << QStringList{"Apple", "Banana", "Cherry"} << 3 << "APPLE" << 2;
        // Taking out card 2 leaves A, B, B, C. The new "b" goes behind both equal keys, so it
        // moves from 2 to 4 although its key is the same.
        QTest::newRow("after the other equal keys")
            << QStringList{"A", "B", "B", "B", "C"} << 2 << "b" << 4;
        QTest::newRow("only card") << QStringList{"A"} << 1 << "B" << 1;
        // With "Date" gone, "Apple" is the last card and is below "Banana", so the card goes to
        // the end.
        QTest::newRow("unordered file: the last left decides an append")
            << QStringList{"Cherry", "Apple", "Date"} << 3 << "Banana" << 3;
        QTest::newRow("unordered file: before the first greater")
            << QStringList{"Cherry", "Apple", "Date"} << 2 << "Banana" << 1;
    }
    void replacement()
    {
        QFETCH(QStringList, titles);
        QFETCH(int, n);
        QFETCH(QString, title);
        QFETCH(int, position);

        // Every record copied gets the current tag; the old card is gone, the new one in
        // its place: the same file as removing the card and inserting the new one.
        const QByteArray old = cardFileBytes(titles, "xyzzy!");
        const CardRecord record = CardRecord::fromText(title, QStringLiteral("new text"));
        QStringList left = titles;
        left.removeAt(n - 1);
        // cardFileBytes() writes "ver103" unless told otherwise, so the records after the new card
        // are expected with the current tag too, which insert() alone would leave as they were.
        QByteArray expected = cardFileBytes(left);
        expected.insert((position - 1) * RecordLength, record.toBytes());

        // The expected bytes are first checked against remove() followed by insert() on a second
        // file, and only then is replace() held to them.
        const QString composed = pathIn(QStringLiteral("composed.qbox"));
        writeAll(composed, old);
        CardFile(composed).remove(qint16(n));
        QCOMPARE(int(CardFile(composed).insert(record)), position);
        QCOMPARE(readAll(composed), expected);
        // Removed so that the folder check below finds cards.qbox alone.
        QFile::remove(composed);

        for (int buffer : {1, 2, 256}) {
            BufferRecords records(buffer);
            writeAll(m_path, old);
            QCOMPARE(int(CardFile(m_path).replace(qint16(n), record)), position);
            QCOMPARE(readAll(m_path), expected);
            QCOMPARE(folderEntries(m_dir.path()), QStringList{"cards.qbox"});
        }
    }

    void replacementOfNoCardRefused()
    {
        const CardRecord record = CardRecord::fromText(QStringLiteral("B"), QString());
        const QByteArray bytes = cardFileBytes({"A", "C"}, "xyzzy!");
        writeAll(m_path, bytes);
        const CardFile cards(m_path);
        for (qint16 n : {qint16(0), qint16(3), qint16(-1)})
            QVERIFY_THROWS_EXCEPTION(CardFileError, cards.replace(n, record));
        QCOMPARE(readAll(m_path), bytes);
        writeAll(m_path, {});
        // An empty file has no card 1, so there is nothing to replace, and the new card is not
        // added instead.
        QVERIFY_THROWS_EXCEPTION(CardFileError, cards.replace(1, record));
        QCOMPARE(folderEntries(m_dir.path()), QStringList{"cards.qbox"});

        const CardFile missing(pathIn(QStringLiteral("missing.qbox")));
        QVERIFY_THROWS_EXCEPTION(CardFileError, missing.replace(1, record));
        // The refusal must not leave a new file behind at the missing path.
        QVERIFY(!QFile::exists(missing.path()));
    }

    void fullFileRefusesAnotherCard()
    {
        // 32,766 cards, made in one write.
        const QByteArray card = recordBytes(QStringLiteral("M"), QStringLiteral("middle"));
        // The cards are all alike, as only their number matters here, and one is left free below
        // the limit.
        writeAll(m_path, card.repeated(MaxRecords - 1));
        const CardFile cards(m_path);

        // The last free number is still handed out, also by a rebuild.
        QCOMPARE(cards.insert(CardRecord::fromText(QStringLiteral("A"), QString())), qint16(1));
        QCOMPARE(cards.count(), MaxRecords);
        QCOMPARE(cards.read(MaxRecords).toBytes(), card);

        const QByteArray full = readAll(m_path);
        // "0" would come first and need a rebuild, while "M", equal to the last card, and "Z"
        // would be appended. The limit has to hold on both ways.
        for (const char* title : {"0", "M", "Z"})
            QVERIFY_THROWS_EXCEPTION(CardFileError,
                                     cards.insert(CardRecord::fromText(title, QString())));
        QVERIFY_THROWS_EXCEPTION(CardFileError, cards.append(CardRecord::fromText("Z", QString())));
        QVERIFY(readAll(m_path) == full);
        QCOMPARE(folderEntries(m_dir.path()), QStringList{"cards.qbox"});

        // A card changing its place in a full file takes no new number.
        QCOMPARE(cards.replace(MaxRecords, CardRecord::fromText(QStringLiteral("0"), QString())),
                 qint16(1));
        // replace() takes out the last card and puts in another, so the count never has to pass
        // the limit.
        QCOMPARE(cards.count(), MaxRecords);
        // "A" was card 1 and has been pushed to 2 by the new first card.
        QCOMPARE(cards.read(2).titleText().trimmed(), QStringLiteral("A"));

        cards.remove(1);
        QCOMPARE(cards.count(), qint16(MaxRecords - 1));
    }

    // --- removal -------------------------------------------------------------------

    void removal_data()
    {
        // Unlike rewrite() and replace(), remove() does not refuse a number outside the file: it
        // skips nothing and writes the records again, so the sole change is their tag.
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("left");
        const QStringList abc{"A", "B", "C"};
        QTest::newRow("middle") << abc << 2 << QStringList{"A", "C"};
        QTest::newRow("first") << abc << 1 << QStringList{"B", "C"};
        QTest::newRow("last") << abc << 3 << QStringList{"A", "B"};
        QTest::newRow("only record") << QStringList{"A"} << 1 << QStringList{};
        QTest::newRow("record 0 rewrites all") << abc << 0 << abc;
        QTest::newRow("past the end rewrites all") << abc << 4 << abc;
        QTest::newRow("negative rewrites all") << abc << -1 << abc;
        QTest::newRow("empty file") << QStringList{} << 1 << QStringList{};
    }
    void removal()
    {
        QFETCH(QStringList, titles);
        QFETCH(int, n);
        QFETCH(QStringList, left);

        for (int buffer : {1, 2, 256}) {
            BufferRecords records(buffer);
            writeAll(m_path, cardFileBytes(titles, "xyzzy!"));
            // The callback runs once for each record of the old file, the removed one included:
            // three calls for A, B and C though two are left.
            int calls = 0;
            CardFile(m_path).remove(qint16(n), [&] { ++calls; });
            // Every record copied gets the current tag; the one removed is skipped.
            QCOMPARE(readAll(m_path), cardFileBytes(left, "ver103"));
            QCOMPARE(calls, titles.size());
            QCOMPARE(folderEntries(m_dir.path()), QStringList{"cards.qbox"});
        }
    }

    // --- conversion ----------------------------------------------------------------

    void conversion_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("count");
        QTest::newRow("three cards") << 996 << 3;
        QTest::newRow("one card") << 332 << 1;
    }
    void conversion()
    {
        QFETCH(int, length);
        QFETCH(int, count);

        // Old records whose stored bytes use the whole byte range, so nothing may be
        // decoded, encoded or trimmed on the way.
        QByteArray old;
        // Steps of 7 run from 0x20 to 0xF9 and start again after 32 bytes. As 332 is no multiple
        // of 32, the three records each begin with a different value, so one copied twice would
        // show.
        for (int i = 0; old.size() < length; ++i)
            old += char(0x20 + (i * 7) % 224);
        old.truncate(length);
        writeAll(m_path, old);
        const QString backup = StripFileExt(m_path) + ".bak";
        QCOMPARE(backup, pathIn(QStringLiteral("cards.bak")));

        int afterBackup = 0;
        // The callback comes between the two halves of the work: the backup is complete and the
        // card file still has its old bytes, so the old cards are on disk twice before anything is
        // changed.
        CardFile(m_path).convert(backup, [&] {
            ++afterBackup;
            QCOMPARE(readAll(backup), old);
            QCOMPARE(readAll(m_path), old);
        });
        QCOMPARE(afterBackup, 1);
        QCOMPARE(readAll(backup), old);

        const QByteArray converted = readAll(m_path);
        QCOMPARE(converted.size(), count * RecordLength);
        // The length is already count times 332, so this changes nothing for the rows above; it
        // only makes the slices below come out whole.
        const QByteArray source = fitField(old, count * OldRecordLength);
        for (int i = 0; i < count; ++i) {
            const QByteArray record = converted.mid(i * RecordLength, RecordLength);
            const QByteArray oldRecord = source.mid(i * OldRecordLength, OldRecordLength);
            // The 32 bytes of title get 32 blanks and the 300 of contents get 300 more, as raw
            // bytes. Encoding the contents here would move their characters a second time.
            QCOMPARE(record.first(TitleLength), oldRecord.first(OldTitleLength) + blanks(32));
            QCOMPARE(record.sliced(TitleLength, ContentsLength),
                     oldRecord.sliced(OldTitleLength) + blanks(300));
            QCOMPARE(record.last(TagLength), QByteArray("ver103"));
        }
        QCOMPARE(CardFile(m_path).format(), CardFile::Format::Current);
        QCOMPARE(folderEntries(m_dir.path()), (QStringList{"cards.bak", "cards.qbox"}));
    }

    // Only a file of whole 332-byte records is converted, and only to a backup name that
    // is free: anything else leaves the file and its folder as they were.
    void conversionRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("backupExists");
        // 600 bytes round to 2 cards, but the second is 64 bytes short of its 332. The rounding
        // that serves for counting is not enough for a conversion.
        QTest::newRow("last card cut short") << QByteArray(600, 'x') << false;
        QTest::newRow("half a card") << QByteArray(166, 'x') << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("current format") << cardFileBytes({"A"}) << false;
        // 996 bytes would convert, so the taken name is the only reason for the refusal.
        QTest::newRow("backup name taken") << QByteArray(996, 'x') << true;
    }
    void conversionRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, backupExists);
        writeAll(m_path, bytes);
        const QString backup = pathIn(QStringLiteral("cards.bak"));
        if (backupExists)
            writeAll(backup, "an older backup");
        const QStringList entries = folderEntries(m_dir.path());
        // The callback comes after the backup is made, so a refusal must come before it is ever
        // called.
        bool called = false;
        QVERIFY_THROWS_EXCEPTION(CardFileError,
                                 CardFile(m_path).convert(backup, [&] { called = true; }));
        QVERIFY(!called);
        QCOMPARE(readAll(m_path), bytes);
        // The names were listed before the call, so a backup or temporary made on the way to the
        // refusal would show.
        QCOMPARE(folderEntries(m_dir.path()), entries);
        if (backupExists)
            QCOMPARE(readAll(backup), QByteArray("an older backup"));
    }

    // The backup beside a card file takes the first name no file has.
    void backupNameIsFree()
    {
        QCOMPARE(backupNameFor(m_path), pathIn(QStringLiteral("cards.bak")));
        writeAll(pathIn(QStringLiteral("cards.bak")), "older");
        // A folder takes the name as much as a file does: no backup could be written there.
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("cards-1.bak")));
        // The link points to nothing, so QFile::exists() would call its name free. It has to count
        // as taken all the same, which leaves cards-3.bak as the first free name.
        QVERIFY(
            QFile::link(pathIn(QStringLiteral("nowhere")), pathIn(QStringLiteral("cards-2.bak"))));
        QCOMPARE(backupNameFor(m_path), pathIn(QStringLiteral("cards-3.bak")));
    }

    void conversionBackupWithoutFolder()
    {
        // A backup name without a folder lands in the current directory.
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("program")));
        // The current directory belongs to the whole process, so it is noted here and set back
        // before the results are checked.
        const QString saved = QDir::currentPath();
        QVERIFY(QDir::setCurrent(pathIn(QStringLiteral("program"))));
        const QString cards = pathIn(QStringLiteral("cards"));
        writeAll(cards, QByteArray(332, 'x'));
        // StripFileExt() gives an empty string for a name without a dot, so the backup is called
        // just ".bak" and lands in the program folder, not beside the card file.
        CardFile(cards).convert(StripFileExt(QStringLiteral("cards")) + ".bak");
        QDir::setCurrent(saved);
        QCOMPARE(readAll(pathIn(QStringLiteral("program/.bak"))), QByteArray(332, 'x'));
        QCOMPARE(readAll(cards).size(), RecordLength);
    }

    // --- whole files ---------------------------------------------------------------

    void copyToReplacesDestination()
    {
        // The 12 bytes at the end make the length no whole number of records. The copy must take
        // the bytes as they are, neither cutting nor padding.
        const QByteArray bytes = cardFileBytes({"A", "B"}) + "a ragged end";
        writeAll(m_path, bytes);
        const QString copy = pathIn(QStringLiteral("copy.qbox"));
        CardFile(m_path).copyTo(copy);
        QCOMPARE(readAll(copy), bytes);

        // The old copy is longer, 5,000 bytes against 1,352, so writing over it without cutting it
        // would leave a tail of "z".
        writeAll(copy, QByteArray(5000, 'z'));
        CardFile(m_path).copyTo(copy);
        QCOMPARE(readAll(copy), bytes);
        QCOMPARE(readAll(m_path), bytes);
        QCOMPARE(folderEntries(m_dir.path()), (QStringList{"cards.qbox", "copy.qbox"}));

        QVERIFY_THROWS_EXCEPTION(CardFileError,
                                 CardFile(m_path).copyTo(pathIn("no/such/folder/x.qbox")));
        QVERIFY_THROWS_EXCEPTION(CardFileError, CardFile(pathIn("missing.qbox")).copyTo(copy));
        // Neither failed call, the one to a missing folder nor the one from a missing file, may
        // harm the copy already there.
        QCOMPARE(readAll(copy), bytes);
    }

    void copyToItselfRefused_data()
    {
        // Each row reaches the one file in another way, so comparing the paths as text would catch
        // only the first.
        QTest::addColumn<QString>("how");
        QTest::newRow("same path") << "same";
        QTest::newRow("path with . and ..") << "dots";
        QTest::newRow("symbolic link") << "symlink";
        QTest::newRow("hard link") << "hardlink";
    }
    void copyToItselfRefused()
    {
        QFETCH(QString, how);
        const QByteArray bytes = cardFileBytes({"A", "B"});
        writeAll(m_path, bytes);
        QString destination = m_path;
        if (how == "dots") {
            QVERIFY(QDir(m_dir.path()).mkdir("sub"));
            // The folder "sub" has to exist, or the system could not follow "sub/..", and the path
            // would fail for another reason than the one tested.
            destination = m_dir.path() + "/sub/.././cards.qbox";
        } else if (how == "symlink") {
            destination = pathIn("link.qbox");
            QVERIFY(QFile::link(m_path, destination));
        } else if (how == "hardlink") {
            destination = pathIn("hard.qbox");
            // The system's link() is called because QFile::link() makes a symbolic link. A hard
            // link is a name in its own right, so resolving the path does not help: only the
            // identity of the file tells that both are one.
            QCOMPARE(::link(QFile::encodeName(m_path).constData(),
                            QFile::encodeName(destination).constData()),
                     0);
        }
        const QStringList before = folderEntries(m_dir.path());
        QVERIFY_THROWS_EXCEPTION(CardFileError, CardFile(m_path).copyTo(destination));
        QCOMPARE(readAll(m_path), bytes);
        QCOMPARE(folderEntries(m_dir.path()), before);
        // The link must still be a link: putting a copy in its place would leave the card file's
        // bytes right and still be wrong.
        if (how == "symlink")
            QVERIFY(QFileInfo(destination).isSymLink());
    }

    void touchAndMakeEmpty()
    {
        const CardFile cards(m_path);
        cards.touch();
        QVERIFY(QFile::exists(m_path));
        QCOMPARE(cards.count(), qint16(0));

        writeAll(m_path, cardFileBytes({"A"}));
        cards.touch();
        // On a file that exists touch() changes no byte, whereas makeEmpty() below drops the
        // contents.
        QCOMPARE(readAll(m_path), cardFileBytes({"A"}));

        cards.makeEmpty();
        QCOMPARE(readAll(m_path), QByteArray());
        const CardFile fresh(pathIn(QStringLiteral("fresh.qbox")));
        fresh.makeEmpty();
        QVERIFY(QFile::exists(fresh.path()));
        QCOMPARE(fresh.count(), qint16(0));
        QCOMPARE(folderEntries(m_dir.path()), (QStringList{"cards.qbox", "fresh.qbox"}));
    }

    // A named pipe or a device in the card file's place is refused at once by every
    // operation: none waits on it, none replaces it. Each runs in a child that an alarm
    // stops should it wait.
    void onlyRegularFilesAccepted()
    {
        const QString fifo = m_path;
        // Opening a pipe normally waits until another process opens its other end. None does here,
        // so an operation that simply opened the path would hang.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0666), 0);
        const QString other = pathIn(QStringLiteral("other.qbox"));
        const QByteArray otherBytes = cardFileBytes({"A"});
        writeAll(other, otherBytes);
        const CardRecord record = CardRecord::fromText(QStringLiteral("A"), QStringLiteral("a"));

        // Operations on the path; those marked replacing would put a file in its place.
        struct Operation {
            const char* name;
            bool replacing;
            std::function<void(const QString& path)> run;
        };
        // The copies and the conversion are listed with the pipe at either end: as the file read,
        // and as the name written to.
        const QList<Operation> operations{
            {"touch", false, [](const QString& path) { CardFile(path).touch(); }},
            {"count", false, [](const QString& path) { CardFile(path).count(); }},
            {"read", false, [](const QString& path) { CardFile(path).read(1); }},
            {"forEach", false,
             [](const QString& path) { CardFile(path).forEach([](qint16, const CardRecord&) {}); }},
            {"format", false, [](const QString& path) { CardFile(path).format(); }},
            {"rewrite", false, [&](const QString& path) { CardFile(path).rewrite(1, record); }},
            {"append", false, [&](const QString& path) { CardFile(path).append(record); }},
            {"copy from", false, [&](const QString& path) { CardFile(path).copyTo(other); }},
            {"insert", true, [&](const QString& path) { CardFile(path).insert(record); }},
            {"replace", true, [&](const QString& path) { CardFile(path).replace(1, record); }},
            {"remove", true, [](const QString& path) { CardFile(path).remove(1); }},
            {"makeEmpty", true, [](const QString& path) { CardFile(path).makeEmpty(); }},
            {"convert", true,
             [](const QString& path) { CardFile(path).convert(StripFileExt(path) + ".bak"); }},
            {"copy onto", true, [&](const QString& path) { CardFile(other).copyTo(path); }},
            {"convert with the backup onto", true,
             [&](const QString& path) { CardFile(other).convert(path); }},
        };
        // A device only where a mistake could not replace it.
        for (const QString& path : {fifo, QStringLiteral("/dev/null")}) {
            for (const Operation& operation : operations) {
                if (operation.replacing && path != fifo)
                    continue;
                const QString where = QStringLiteral("%1 on %2").arg(operation.name, path);
                // The child exits with 0 when CardFileError was thrown and with 1 when the
                // operation went through; statusOfChild() gives 3 for another exception. After 10
                // seconds the alarm kills it by a signal, and WIFEXITED is then false.
                const int status = statusOfChild(
                    [&] {
                        try {
                            operation.run(path);
                        } catch (const CardFileError&) {
                            return 0;
                        }
                        return 1;
                    },
                    10);
                QVERIFY2(WIFEXITED(status) && WEXITSTATUS(status) == 0, qPrintable(where));
            }
        }
        struct stat status {
        };
        // lstat() looks at the name itself without following a link, so it shows whether the pipe
        // is still what stands there.
        QCOMPARE(::lstat(QFile::encodeName(fifo).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
        QCOMPARE(readAll(other), otherBytes);
        QCOMPARE(folderEntries(m_dir.path()), (QStringList{"cards.qbox", "other.qbox"}));
    }

    // Leftover temporaries of a card file go; every name merely like them stays.
    void leftoverTemporariesRemoved()
    {
        writeAll(m_path, cardFileBytes({"A"}));
        // A temporary is named with a dot, the card file's name, another dot and six ASCII letters
        // or digits.
        const QStringList leftovers{".cards.qbox.abc123", ".cards.qbox.ZZ9zz0"};
        // Each name misses that pattern in some way: three or seven characters for six, a hyphen,
        // a second leading dot, another file's name. "abcd" with "é" is six bytes in UTF-8, so
        // counting bytes alone would take it for a match.
        const QStringList kept{
            "cards.qbox",          ".cards.qbox.lock",    ".cards.qbox.abc",
            ".cards.qbox.abc1234", ".cards.qbox.abc-12",  ".cards.qbox.abcd\xc3\xa9",
            "..cards.qbox.abc123", ".cards.qboxx.abc123", ".other.qbox.abc123",
            ".link.qbox.abc123",   "cards.qbox.bak",      ".cards.qbox.lock.rmlock",
        };
        // The first name in kept is the card file, which was written above and must keep its card,
        // so it is left out.
        for (const QString& name : leftovers + kept.mid(1))
            writeAll(pathIn(name), "x");
        // Only regular files: not a folder, a link or a pipe of such a name.
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral(".cards.qbox.dir123")));
        QVERIFY(QFile::link(m_path, pathIn(QStringLiteral(".cards.qbox.lnk123"))));
        QCOMPARE(::mkfifo(QFile::encodeName(pathIn(".cards.qbox.fifo12")).constData(), 0666), 0);
        QVERIFY(QFile::link(m_path, pathIn(QStringLiteral("link.qbox"))));

        // Through a link: the temporaries lie beside the file it names.
        removeLeftoverTemporaries(pathIn(QStringLiteral("link.qbox")));
        QStringList expected = kept;
        // The folder is missing from this list because folderEntries() gives no folders; it is
        // checked separately below.
        expected << ".cards.qbox.lnk123"
                 << ".cards.qbox.fifo12"
                 << "link.qbox";
        expected.sort();
        QCOMPARE(folderEntries(m_dir.path()), expected);
        QVERIFY(QFileInfo(pathIn(QStringLiteral(".cards.qbox.dir123"))).isDir());
        QCOMPARE(readAll(m_path), cardFileBytes({"A"}));

        // A folder that does not exist is passed over quietly: an exception here would fail the
        // test.
        removeLeftoverTemporaries(pathIn(QStringLiteral("no/such/folder/cards.qbox")));
    }

    // Temporaries left by real replacements, also of names cut to fit the suffix.
    void realLeftoversRemoved_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("ordinary") << "cards.qbox";
        // The name already has the greatest length the system allows, so the 8 bytes a temporary
        // adds, two dots and six characters, fit only if the name is cut.
        QTest::newRow("longest name") << QString(NAME_MAX, u'x');
        // In UTF-8 this is 1 + 250 = 251 bytes. With a limit of 255, 247 bytes are left beside the
        // 8 added ones: the "x" and 123 whole "é".
        QTest::newRow("cut between characters") << "x" + QString(125, u'é');
        // Here 84 characters of 3 bytes make 252. A cut at 247 bytes falls after 82 characters and
        // one byte of the next, so the start of the temporary's name is not valid UTF-8, and
        // matching it as text could miss it.
        QTest::newRow("cut inside a character") << QString(84, u'€');
    }
    void realLeftoversRemoved()
    {
        QFETCH(QString, name);
        const QString path = pathIn(name);
        writeAll(path, cardFileBytes({"B", "C"}));
        const CardFile cards(path);
        {
            KeepsTemporaries keeps;
            // Lasts only for this block. removeLeftoverTemporaries() below has to run with the
            // real disk calls, as unlink() fails under these.
            InstalledOps installed(&keeps);
            // Both titles sort before "B", so each insert has to rebuild the file and gets as far
            // as its temporary; an append would not replace the file.
            for (const char* title : {"A", "0"})
                QVERIFY_THROWS_EXCEPTION(CardFileError,
                                         cards.insert(CardRecord::fromText(title, QString())));
        }
        // The card file and one leftover from each of the two failed inserts.
        QCOMPARE(folderEntries(m_dir.path()).size(), 3);
        removeLeftoverTemporaries(path);
        QCOMPARE(folderEntries(m_dir.path()), QStringList{name});
        QCOMPARE(readAll(path), cardFileBytes({"B", "C"}));
    }

    void replacementKeepsLinkAndPermissions()
    {
        // A card file reached through a link: the file it names is replaced, the link
        // stays, and the permissions survive whatever the umask says.
        const QString real = pathIn(QStringLiteral("real.qbox"));
        writeAll(real, cardFileBytes({"B", "C"}));
        QCOMPARE(::chmod(QFile::encodeName(real).constData(), 0664), 0);
        QVERIFY(QFile::link(real, m_path));
        // Under this mask a new file asked for with 0664 comes out as 0644, so the group's write
        // permission survives only if the replacement sets it explicitly.
        const mode_t savedMask = ::umask(022);

        const CardFile cards(m_path);
        QCOMPARE(cards.insert(CardRecord::fromText("A", "")), qint16(1));
        // The insert made A, B, C of the file and this drops C, so the link and the permissions
        // have to outlast two replacements in a row.
        cards.remove(3);
        struct stat status {
        };
        QCOMPARE(::stat(QFile::encodeName(real).constData(), &status), 0);
        ::umask(savedMask);

        // Had the replacement been renamed onto the link's own path, cards.qbox would now be a
        // plain file and real.qbox would still hold B and C.
        QVERIFY(QFileInfo(m_path).isSymLink());
        QCOMPARE(titlesOf(readAll(real)), (QStringList{"A", "B"}));
        QCOMPARE(int(status.st_mode & 0777), 0664);
        QCOMPARE(folderEntries(m_dir.path()), (QStringList{"cards.qbox", "real.qbox"}));
    }
};

QBOX_TEST_MAIN(TestCardFile)
#include "tst_cardfile.moc"
