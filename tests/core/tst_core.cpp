// The logic that needs no window: the telephone-number test and the dial's digits of a
// card's text, the title match shared by the title list and the search, and where tiles go.

#include "core/cardnumber.h"
#include "core/tiling.h"
#include "core/titlematch.h"
#include "doubles/testhome.h"

using namespace qbox::core;

class CoreTest : public QObject
{
    Q_OBJECT

private slots:
    void looksLikeNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("number");
        QTest::newRow("seven digits with a dash") << "Call 555-1234" << true;
        QTest::newRow("five digits apart") << "1a2b3c4d5 and so on" << true;
        QTest::newRow("four digits") << "Room 1012" << false;
        QTest::newRow("fifth digit is the 17th character") << "abcdefghijk1234x5" << false;
        QTest::newRow("fifth digit is the 16th character") << "abcdefghijk1234"
                                                              "5"
                                                           << true;
        QTest::newRow("digits only beyond 16")
            << "Plumber, call after lunch: 555 123 4567" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("other scripts' digits do not count")
            << "\u0661\u0662\u0663\u0664\u0665" << false;
    }
    void looksLikeNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, number);
        QCOMPARE(qbox::core::looksLikeNumber(text), number);
    }

    void dialDigits_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("digits");
        QTest::newRow("seven with a hyphen") << "555-1234"
                                             << "5551234";
        QTest::newRow("ten with hyphens") << "212-555-1234"
                                          << "2125551234";
        // 14 characters: the 14th is never looked at.
        QTest::newRow("area code in brackets") << "(212) 555-1234"
                                               << "212555123";
        QTest::newRow("a line break is two characters") << "Tel\r\n5 5 5\r\n12"
                                                        << "5551";
        QTest::newRow("digits beyond 13 characters") << "Call the shop: 5551234"
                                                     << "";
        QTest::newRow("other scripts' digits") << "\u0661\u0662\u0663 123"
                                               << "123";
        QTest::newRow("empty") << ""
                               << "";
    }
    void dialDigits()
    {
        QFETCH(QString, text);
        QFETCH(QString, digits);
        QCOMPARE(qbox::core::dialDigits(text), digits);
    }

    void findTitleDisregardsLetterCaseAndTakesTheFirst()
    {
        const QStringList titles{"Apple   ", "home    ", "HOME    ", "Zebra   "};
        QCOMPARE(findTitle(titles, u"HOME    "), 1);
        QCOMPARE(findTitle(titles, u"apple   "), 0);
        QCOMPARE(findTitle(titles, u"home"), -1); // blanks are part of the title
        QCOMPARE(findTitle({}, u"home"), -1);
        QCOMPARE(findTitle({"\u00e9t\u00e9"}, u"\u00c9T\u00c9"), 0);
    }

    void tilesCoverTheAreaColumnByColumn()
    {
        // 500 x 300 with 233 x 25 tiles: columns at 0, 233 and 466, rows at 0, 25, ... 300.
        const QList<QPoint> tiles = tilePositions(QSize(500, 300), QSize(233, 25), 25);
        QCOMPARE(tiles.size(), 39);
        QList<QPoint> expected{{0, 0}, {233, 0}, {466, 0}};
        for (int x : {0, 233, 466})
            for (int y = 25; y <= 300; y += 25)
                expected.append(QPoint(x, y));
        QCOMPARE(tiles, expected);

        // An area exactly two tiles wide gets a third column on its edge.
        QCOMPARE(tilePositions(QSize(40, 5), QSize(20, 10), 10),
                 (QList<QPoint>{{0, 0}, {20, 0}, {40, 0}}));
        QVERIFY(tilePositions(QSize(500, 300), QSize(0, 25), 25).isEmpty());
        QVERIFY(tilePositions(QSize(500, 300), QSize(233, 0), 0).isEmpty());
    }
};

QBOX_CORE_TEST_MAIN(CoreTest)
#include "tst_core.moc"
