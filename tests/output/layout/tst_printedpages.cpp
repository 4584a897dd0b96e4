// The pages a printer that takes pages gets of the printer stream.

#include "doubles/testhome.h"
#include "output/layout/printedpages.h"

#include <QStringList>

using namespace qbox::core;

using Pages = QList<QStringList>;

namespace
{

// The pages of a stream on pages of 10 columns and 3 rows, fed in one piece or byte by byte.
Pages pagesOf(const QByteArray& stream, bool byteByByte)
{
    Pages pages;
    // Each page handed over is appended to the list. The list is declared first, so it is still
    // there whenever the callback runs.
    PrintedPages printed(10, 3, [&](const QStringList& rows) { pages << rows; });
    if (byteByByte) {
        for (const char byte : stream)
            printed.feed(QByteArrayView(&byte, 1));
    } else {
        printed.feed(stream);
    }
    // Hands over a last page that is not full; without this call the text after the last whole
    // page would be missing.
    printed.finish();
    return pages;
}

} // namespace

class PrintedPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void printedPages_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<Pages>("pages");
        QTest::newRow("CR LF, a lone CR or LF end a line; a full page goes on")
            << QByteArray("a\r\nb\rc\nd\r\n") << Pages{{"a", "b", "c"}, {"d"}};
        // 22 characters on 10 columns make rows of 10, 10 and 2.
        QTest::newRow("a long line wraps at the last column")
            << QByteArray("0123456789abcdefghijXY\r\n")
            << Pages{{"0123456789", "abcdefghij", "XY"}};
        // Counted as text, the 25 blanks would carry the first line over three rows.
        QTest::newRow("blanks at a line's end print nothing; an empty line stays")
            << QByteArray("ab" + QByteArray(25, ' ') + "\r\n \r\n\r\ncd\r\n")
            << Pages{{"ab", "", ""}, {"cd"}};
        // The line end after the eject belongs to it and leaves no empty row on top of the next
        // page.
        QTest::newRow("the page eject ends a page and is not printed")
            << QByteArray("a\r\n\x1b&l0H\r\nb\r\n\x1b&l0H\r\n") << Pages{{"a"}, {"b"}};
        QTest::newRow("an eject after a full page makes no empty page")
            << QByteArray("a\r\nb\r\nc\r\n\x1b&l0H\r\n") << Pages{{"a", "b", "c"}};
        QTest::newRow("nothing but the eject: no page") << QByteArray("\x1b&l0H\r\n") << Pages{};
        QTest::newRow("a form feed ends a page") << QByteArray("a\fb\r\n") << Pages{{"a"}, {"b"}};
        // The literal is cut into pieces because a hex escape takes in every hex digit that
        // follows: "\x07b" would be one character.
        QTest::newRow("control codes and other sequences are not printed")
            << QByteArray("a\x07"
                          "b\x1b"
                          "Ec\x1b(s3Bd\x7f\x1b&l1O\r\n")
            << Pages{{"abcd"}};
        // The unfinished sequence is dropped, but the line end still counts.
        QTest::newRow("a sequence cut off by the line end")
            << QByteArray("a\x1b&l\r\nb\r\n") << Pages{{"a", "b"}};
        // The "a" stands in column 0 and the "b" in column 8, with seven blanks between.
        QTest::newRow("a tab moves to the next eighth column")
            << QByteArray("a\tb\r\n") << Pages{{"a       b"}};
        QTest::newRow("single-byte text") << QByteArray("Caf\xe9\r\n") << Pages{{"Caf\u00e9"}};
        QTest::newRow("a last line without its end") << QByteArray("a\r\nb") << Pages{{"a", "b"}};
    }
    void printedPages()
    {
        QFETCH(QByteArray, stream);
        QFETCH(Pages, pages);
        QCOMPARE(pagesOf(stream, false), pages);
        QCOMPARE(pagesOf(stream, true), pages); // lines and sequences cut between writes
    }
};

QBOX_CORE_TEST_MAIN(PrintedPagesTest)
#include "tst_printedpages.moc"
