// Reading Windows 3.x Cardfile files: the signature, the titles of the index, the byte
// scan of the automatic import and the run scan of the manual import, over files made
// from the format and over the two Cardfile files from outside.

#include "doubles/testhome.h"
#include "import/cardfilefiles.h"
#include "import/reader/cardfileimport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

using namespace qbox::core;
using namespace qbox::test;

Q_DECLARE_METATYPE(QList<QByteArray>)

namespace
{

// The yield for passes that should run to their end: returning false from a yield stops the pass,
// as aYieldThatSaysStopEndsEveryPassAtOnce shows.
const Yield GoOn = [] { return true; };

// Collects the titles and hands back, through end, the position where readTitles stopped, which is
// where a scan of the card data starts. Titles are numbered from 1. A failed QCOMPARE returns only
// from the lambda, so a title with a wrong number is left out of the list and the reading
// continues.
QList<QByteArray> titlesOf(CardfileBytes& bytes, int count, qint64* end = nullptr)
{
    QList<QByteArray> titles;
    const qint64 at = readTitles(bytes, count, GoOn, [&](int n, const QByteArray& title) {
        QCOMPARE(n, titles.size() + 1);
        titles << title;
    });
    if (end)
        *end = at;
    return titles;
}

// The texts the automatic scan finds after the titles of `count` cards.
QList<QByteArray> textsOf(const QByteArray& file, int count, int* found = nullptr)
{
    CardfileBytes bytes(file);
    qint64 end = 0;
    // The titles have to be read first, because only that gives the position the scan starts from.
    titlesOf(bytes, count, &end);
    QList<QByteArray> texts;
    const int n = scanTexts(bytes, end, count, GoOn, [&](const QByteArray& t) { texts << t; });
    if (found)
        *found = n;
    return texts;
}

} // namespace

// QTest runs the private slots in turn; a slot ending in _data is not a test but fills the rows
// that the test of the same name fetches. The format cases hand CardfileBytes its contents in
// memory, while those about opening and buffering use real files.
class CardfileImportTest : public QObject
{
    Q_OBJECT

private slots:
    void signature_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<bool>("cardfile");
        // The length is given because the literal contains a zero byte, at which a plain C string
        // would end after four bytes.
        QTest::newRow("Cardfile") << QByteArray("MGC\x03\x00", 5) << true;
        QTest::newRow("signature alone") << QByteArray("MGC") << true;
        QTest::newRow("later Cardfile format") << QByteArray("RRG\x03\x00", 5) << false;
        QTest::newRow("lower case") << QByteArray("mgc\x03") << false;
        QTest::newRow("blank before") << QByteArray(" MGC") << false;
        QTest::newRow("two bytes") << QByteArray("MG") << false;
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("text") << QByteArray("Dear Sir,\r\n") << false;
    }
    void signature()
    {
        QFETCH(QByteArray, start);
        QFETCH(bool, cardfile);
        CardfileBytes bytes(start);
        QCOMPARE(hasCardfileSignature(bytes), cardfile);
    }

    void titlesAreReadUpToTheirZeroByte()
    {
        QList<CardfileCard> cards = plainCards(3);
        cards[2].title = QByteArray(40, 'T'); // a full index line
        // Three cards are written but the header says 300, which is 0x012c: the low byte is 0x2c,
        // or 44. The reader is told the number of titles separately, so the stored count does not
        // affect them.
        const QByteArray file = cardfileBytes(cards, 300);
        CardfileBytes bytes(file);
        QCOMPARE(cardCountLowByte(bytes), 300 - 256);
        qint64 end = 0;
        QCOMPARE(titlesOf(bytes, 3, &end), (QList<QByteArray>{"Card 1", "Card 2", cards[2].title}));
        // 5 header bytes and three 52-byte entries make 161, the offset of the first card's data.
        // The third title fills its 40 bytes, so its only zero is the entry's last byte, at 160.
        QCOMPARE(end, 5 + 3 * 52); // the zero after the last index line ends the index
    }

    void titlesOutsideTheFileOrWithoutEnd()
    {
        // More cards than the index holds: the titles past the end are empty.
        const QByteArray file = cardfileBytes(plainCards(2));
        CardfileBytes bytes(file);
        qint64 end = 0;
        // Only the first and last titles are compared, because a third entry would overlap card
        // data: its index line would start at 5 + 2 * 52 + 11 = 120, inside this 171-byte file.
        const QList<QByteArray> titles = titlesOf(bytes, 500, &end);
        QCOMPARE(titles.size(), 500);
        QCOMPARE(titles.first(), QByteArray("Card 1"));
        QCOMPARE(titles.last(), QByteArray());
        QCOMPARE(end, file.size());

        // No zero byte anywhere: every title is cut, the last runs to the end.
        CardfileBytes junk("MGC" + QByteArray(3000, 'x'));
        // The limit applies to what is kept of a title, not to how far the reading goes: the end
        // is still the file's size, 3003.
        const QList<QByteArray> cut = titlesOf(junk, 3, &end);
        QCOMPARE(cut, QList<QByteArray>(3, QByteArray(TitleBytesKept, 'x')));
        QCOMPARE(end, junk.size());
    }

    void plainCardsGiveOneTextEach()
    {
        const QList<CardfileCard> cards = plainCards(5);
        int found = 0;
        const QList<QByteArray> texts = textsOf(cardfileBytes(cards), 5, &found);
        QCOMPARE(found, 5);
        QCOMPARE(texts.size(), 5);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(texts[i], cards[i].text);
        // Full index lines and 255-byte texts, the longest the length byte tells.
        QList<CardfileCard> full = plainCards(3, 255);
        // The filler leaves no padding zeros after the title, so the index ends right at the card
        // data. A text of 255 bytes has the length bytes 255 and 0; one byte more and the low byte
        // would be 0.
        for (CardfileCard& card : full)
            card.title = card.title.leftJustified(40, '#');
        QCOMPARE(textsOf(cardfileBytes(full), 3).last(), full.last().text);
    }

    void scanMisreadsWhatTheLengthByteCannotTell_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("found");
        QTest::addColumn<QList<QByteArray>>("firstTexts");
        QList<CardfileCard> cards = plainCards(3);

        // 300 is stored as the bytes 44 and 1. The scan takes 44 bytes as the text, then reads 'z'
        // (122) as the next length, twice over. That makes four texts with the first card's, one
        // more than the three cards, and there the scan stops.
        QList<CardfileCard> longText = cards;
        longText[1].text = QByteArray("A text of 300 bytes: ").leftJustified(300, 'z');
        QTest::newRow("300-byte text: its length byte reads 44, the rest is taken for texts")
            << cardfileBytes(longText) << 4
            << QList<QByteArray>{cards[0].text, longText[1].text.left(44)};

        // A zero where a length is expected is stepped over, so the empty card leaves no trace and
        // the third text becomes the second one found.
        QList<CardfileCard> emptyText = cards;
        emptyText[1].text.clear();
        QTest::newRow("empty text: no text for it")
            << cardfileBytes(emptyText) << 2 << QList<QByteArray>{cards[0].text, cards[2].text};

        // The scan knows nothing of pictures: it reads the picture's header and bytes as lengths
        // and texts until a fourth text ends it. Only the first text is therefore compared.
        QList<CardfileCard> picture = cards;
        picture[1].picture = QByteArray(40, '\x01');
        QTest::newRow("picture: its size is read as a length")
            << cardfileBytes(picture) << 4 << QList<QByteArray>{cards[0].text};

        QByteArray truncated = cardfileBytes(cards);
        // The last text claims 27 bytes but 23 are left; a text cut off by the end of the file is
        // not reported.
        truncated.chop(4);
        QTest::newRow("truncated in the last text")
            << truncated << 2 << QList<QByteArray>{cards[0].text, cards[1].text};
    }
    void scanMisreadsWhatTheLengthByteCannotTell()
    {
        QFETCH(QByteArray, file);
        QFETCH(int, found);
        QFETCH(QList<QByteArray>, firstTexts);
        int n = 0;
        const QList<QByteArray> texts = textsOf(file, 3, &n);
        QCOMPARE(n, found);
        QCOMPARE(texts.size(), found);
        QCOMPARE(texts.mid(0, firstTexts.size()), firstTexts);
    }

    // Traced: X is passed over, 3 is a length, 9 its high byte, then "abc". 1 is passed over, 2 is
    // a length, q its high byte, then "de". W is passed over, the zero is no length, 3 is one, but
    // its text meets a zero after "g" and is dropped. The 1 after that zero is passed over, the
    // next 1 is a length, h its high byte, then "i".
    void scanStepsAsTheFormatLaysOutItsBytes()
    {
        // Every byte the scan passes over is nonzero here, so a step taken differently
        // finds other texts: the byte at the titles' end, the high byte after a length,
        // the byte after a text and the byte after a zero inside a text.
        const QByteArray data("X\x03\x09"
                              "abc\x01\x02"
                              "qdeW\x00\x03"
                              "Yg\x00\x01\x01"
                              "hiZ",
                              22);
        CardfileBytes bytes(data);
        QList<QByteArray> texts;
        QCOMPARE(scanTexts(bytes, 0, 5, GoOn, [&](const QByteArray& t) { texts << t; }), 3);
        QCOMPARE(texts, (QList<QByteArray>{"abc", "de", "i"}));
    }

    void scanEndsOnceMoreTextsThanCardsAreFound()
    {
        // A count answered too small: the scan starts inside the index.
        const QByteArray file = cardfileBytes(plainCards(5));
        CardfileBytes bytes(file);
        qint64 end = 0;
        titlesOf(bytes, 2, &end);
        int calls = 0;
        // With a count of 2 the scan stops at the third text, and the callback receives that
        // surplus text too. A result of count + 1 thus means "too many", not the real number of
        // texts.
        QCOMPARE(scanTexts(bytes, end, 2, GoOn, [&](const QByteArray&) { ++calls; }), 3);
        QCOMPARE(calls, 3);
    }

    void aYieldThatSaysStopEndsEveryPassAtOnce()
    {
        const QByteArray file = cardfileBytes(plainCards(3));
        CardfileBytes bytes(file);
        const Yield stop = [] { return false; };
        int seen = 0;
        // A stopped pass returns -1, which can be neither a position nor a number of texts, and
        // scanRuns returns false. No callback is reached, so the yield is asked before anything is
        // reported.
        QCOMPARE(readTitles(bytes, 3, stop, [&](int, const QByteArray&) { ++seen; }), -1);
        QCOMPARE(scanTexts(bytes, 160, 3, stop, [&](const QByteArray&) { ++seen; }), -1);
        QVERIFY(!scanRuns(
            bytes, 160, stop, [](const QByteArray&, qint64) { return RunAnswer::Accept; },
            [&](const QByteArray&) { ++seen; }));
        QCOMPARE(seen, 0);
    }

    // Runs of 5 or 6 bytes are asked about, shorter ones are dropped and longer ones accepted
    // without a question. Blanks count towards the length: "seven  " has 7 bytes and is accepted
    // unasked, although its word has only 5.
    void runsAreDecidedByTheirLength_data()
    {
        QTest::addColumn<QList<int>>("answers"); // to the questions in turn
        QTest::addColumn<QList<QByteArray>>("accepted");
        QTest::addColumn<bool>("finished");
        const auto Yes = int(RunAnswer::Accept), No = int(RunAnswer::Drop),
                   Cancel = int(RunAnswer::Stop);
        QTest::newRow("Yes, No") << QList<int>{Yes, No}
                                 << QList<QByteArray>{" five", "seven  ", "a longer run",
                                                      "ends the file"}
                                 << true;
        QTest::newRow("No, Yes") << QList<int>{No, Yes}
                                 << QList<QByteArray>{"seven  ", "six 66", "a longer run",
                                                      "ends the file"}
                                 << true;
        QTest::newRow("Cancel") << QList<int>{Cancel} << QList<QByteArray>{} << false;
    }
    void runsAreDecidedByTheirLength()
    {
        QFETCH(QList<int>, answers);
        QFETCH(QList<QByteArray>, accepted);
        QFETCH(bool, finished);
        // The length is needed for the zeros inside. The two zeros in a row enclose an empty run,
        // which is dropped, and the last run ends with the file instead of a zero.
        const QByteArray data(" five\0four\0seven  \0six 66\0\0a longer run\0ends the file", 53);
        CardfileBytes bytes(data);
        QList<QPair<QByteArray, qint64>> asked;
        QList<QByteArray> got;
        const bool done = scanRuns(
            bytes, 0, GoOn,
            [&](const QByteArray& run, qint64 zeroPosition) {
                asked.append({run, zeroPosition});
                // The run was appended just before, so size() - 1 is the index of this question's
                // answer. A question beyond the scripted ones gets Stop, which makes the scan end
                // unfinished and the test fail.
                return RunAnswer(answers.value(asked.size() - 1, int(RunAnswer::Stop)));
            },
            [&](const QByteArray& run) { got << run; });
        QCOMPARE(done, finished);
        QCOMPARE(got, accepted);
        // The questions name the run as it is and the 1-based place of its zero byte.
        QCOMPARE(asked.value(0), (QPair<QByteArray, qint64>{" five", 6}));
        // The second zero asked about is at offset 25, hence 26. After Cancel there is no second
        // question to check.
        if (finished)
            QCOMPARE(asked.value(1), (QPair<QByteArray, qint64>{"six 66", 26}));
    }

    void runsOfACardfileFile()
    {
        // The length bytes of a 300-byte text (44 and 1) run into the text; the last text
        // ends with the file.
        QList<CardfileCard> cards = plainCards(2);
        cards[0].text = QByteArray(300, 'x');
        const QByteArray file = cardfileBytes(cards);
        CardfileBytes bytes(file);
        qint64 end = 0;
        titlesOf(bytes, 2, &end);
        QList<QByteArray> got;
        QVERIFY(scanRuns(
            bytes, end, GoOn, [](const QByteArray&, qint64) { return RunAnswer::Drop; },
            [&](const QByteArray& run) { got << run; }));
        // 300 is stored as 0x2c 0x01 with no zero between it and the text, so both bytes join the
        // run. The second text's length is 27 and 0: the 27 alone is a one-byte run, too short to
        // keep, and the text follows as a run of its own.
        QCOMPARE(got, (QList<QByteArray>{"\x2c\x01" + cards[0].text, cards[1].text}));

        // A run longer than is kept is still accepted, cut.
        CardfileBytes endless(QByteArray(RunBytesKept + 100, 'r') + '\0');
        got.clear();
        QVERIFY(scanRuns(
            endless, 0, GoOn, [](const QByteArray&, qint64) { return RunAnswer::Drop; },
            [&](const QByteArray& run) { got << run; }));
        QCOMPARE(got, QList<QByteArray>{QByteArray(RunBytesKept, 'r')});
    }

    void trimBlanksRemovesBlanksOnly()
    {
        QCOMPARE(trimBlanks("  two words  "), QByteArray("two words"));
        // Tabs and line ends stay, unlike with QByteArray::trimmed(), which would remove them as
        // well.
        QCOMPARE(trimBlanks("\tline\r\n"), QByteArray("\tline\r\n"));
        QCOMPARE(trimBlanks("   "), QByteArray());
    }

    void filesAreReadThroughTheBuffer()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("big.crd"));
        QByteArray content;
        // i * 7 alone repeats every 256 bytes, so a block read from the wrong offset could look
        // right. i / 251 shifts the pattern: 65536 bytes further on, a byte differs by 5 or 6.
        for (int i = 0; i < 200 * 1024; ++i)
            content.append(char((i * 7 + i / 251) & 0xff));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        // QFile buffers what is written; closing it puts all bytes in the file before it is opened
        // again by path.
        file.close();

        CardfileBytes bytes(path);
        QCOMPARE(bytes.size(), content.size());
        for (qint64 i = 0; i < content.size(); ++i) {
            // at() gives 0 to 255, or -1 past the end, while char may be signed. Without the cast,
            // bytes from 128 up would compare as negative numbers.
            if (bytes.at(i) != static_cast<unsigned char>(content[i]))
                QFAIL(qPrintable(QStringLiteral("byte %1 differs").arg(i)));
        }
        QCOMPARE(bytes.at(content.size()), -1);
        QCOMPARE(bytes.at(5), static_cast<unsigned char>(content[5])); // back again
    }

    void onlyRegularFilesAreOpened()
    {
        QTemporaryDir dir;
        const QString pipe = dir.filePath(QStringLiteral("pipe.crd"));
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        // A pipe nobody writes to would block a plain open.
        QVERIFY_THROWS_EXCEPTION(NotACardfile, CardfileBytes{pipe});
        QVERIFY_THROWS_EXCEPTION(NotACardfile, CardfileBytes{dir.path()});
        // Caught by hand because the message is checked too: it has to name the file. A missing
        // file must raise CardfileReadError, not the NotACardfile that the pipe and the folder
        // raise.
        try {
            CardfileBytes missing(dir.filePath(QStringLiteral("missing.crd")));
            QFAIL("a missing file opened");
        } catch (const NotACardfile&) {
            QFAIL("a missing file is a read failure");
        } catch (const CardfileReadError& error) {
            QVERIFY(QString::fromStdString(error.what()).contains(QStringLiteral("missing.crd")));
        }
    }

    void filesFromOutside()
    {
        // The clean one: three cards, three texts.
        CardfileBytes abc(outsideCardfile("abc.crd"));
        QVERIFY(hasCardfileSignature(abc));
        QCOMPARE(cardCountLowByte(abc), 3);
        qint64 end = 0;
        QCOMPARE(titlesOf(abc, 3, &end), (QList<QByteArray>{"A", "B", "C"}));
        QList<QByteArray> texts;
        QCOMPARE(scanTexts(abc, end, 3, GoOn, [&](const QByteArray& t) { texts << t; }), 3);
        QCOMPARE(texts, (QList<QByteArray>{"111111111111", "222222222222", "333333333333"}));

        // The damaged one: its data does not match its index.
        CardfileBytes damaged(outsideCardfile("test.crd"));
        QVERIFY(hasCardfileSignature(damaged));
        const int count = cardCountLowByte(damaged);
        QCOMPARE(count, 193);
        const QList<QByteArray> titles = titlesOf(damaged, count, &end);
        QCOMPARE(titles.mid(0, 5),
                 (QList<QByteArray>{"123RF", "802.11", "AAdvantage", "AARP", ""}));
        // The scan can end below 193 or stop at 194, one more than the count; either way the
        // mismatch shows that the texts cannot be paired with the titles.
        QVERIFY(scanTexts(damaged, end, count, GoOn, [](const QByteArray&) {}) != count);
    }
};

// The test class has Q_OBJECT in a .cpp file, so the moc output included below is part of this
// file and has to come after the class.
QBOX_CORE_TEST_MAIN(CardfileImportTest)
#include "tst_cardfileimport.moc"
