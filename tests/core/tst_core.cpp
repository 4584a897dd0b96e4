// The logic that needs no window: the telephone-number test and the dial's digits of a
// card's text, the title match shared by the title list and the search, where tiles go, the
// window effects' arithmetic and the stored form of the start-up password.

#include "cardfile/cardfile.h"
#include "core/cardnumber.h"
#include "core/password.h"
#include "core/tiling.h"
#include "core/titlematch.h"
#include "core/windoweffects.h"
#include "doubles/testhome.h"

#include <QRegularExpression>
#include <QStringList>

using namespace qbox::core;

namespace
{

// The stored form of a password hash: pbkdf2-sha256$<iterations>$<salt>$<hash>.
QString storedForm(int iterations, const QByteArray& salt, const QByteArray& hash)
{
    return QStringList{QStringLiteral("pbkdf2-sha256"), QString::number(iterations),
                       QString::fromLatin1(salt.toBase64()), QString::fromLatin1(hash.toBase64())}
        .join(QLatin1Char('$'));
}

} // namespace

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

    // The search looks in the stored bytes; it must find just what QString::contains
    // finds in the title and in the decoded text, wherever in the field the text lies.
    void textFinderFindsWhatContainsFinds_data()
    {
        QTest::addColumn<QString>("text");   // what is searched for
        QTest::addColumn<QString>("placed"); // what lies in the field
        QTest::addColumn<bool>("anyCase");   // found with letter case disregarded
        QTest::addColumn<bool>("exactCase"); // found as typed
        const auto row = [](const char* name, const QString& text, const QString& placed,
                            bool anyCase, bool exactCase) {
            QTest::newRow(name) << text << placed << anyCase << exactCase;
        };
        row("same case", "Bob", "Call Bob", true, true);
        row("other case", "bob", "Call BOB", true, false);
        row("not there", "Rob", "Call Bob", false, false);
        row("nothing finds everything", "", "x", true, true);
        row("a repeat before the match", "aab", "aaab", true, true);
        row("longer than the field", QString(700, u'-'), "x", false, false);
        row("accents fold", u"\u00c9T\u00c9"_qs, u"\u00e9t\u00e9"_qs, true, false);
        row("y diaeresis and its capital", u"\u00ff"_qs, u"\u0178"_qs, true, false);
        row("sharp s is no ss", "STRASSE", u"stra\u00dfe"_qs, false, false);
        row("micro sign and Greek mu", u"\u039c"_qs, u"\u00b5"_qs, true, false);
        row("Kelvin sign and k", u"\u212a"_qs, "k", true, false);
        row("euro sign", u"\u20ac5"_qs, u"\u20ac5"_qs, true, true);
        row("a lacking character is no question mark", u"\u65e5"_qs, "?", false, false);
        row("beyond the BMP", u"\U0001F600"_qs, "?", false, false);
        row("question mark", "?", "?", true, true);
        row("the codec's bounds", "~!}", "~!}", true, true);
        row("line breaks and blanks", "a\r\n b", "a\r\n b", true, true);
        row("the first character has many forms", u"\u00e0x"_qs, u"\u00c0X"_qs, true, false);
    }
    void textFinderFindsWhatContainsFinds()
    {
        QFETCH(QString, text);
        QFETCH(QString, placed);
        QFETCH(bool, anyCase);
        QFETCH(bool, exactCase);
        for (const Qt::CaseSensitivity cs : {Qt::CaseInsensitive, Qt::CaseSensitive}) {
            const TextFinder finder(text, cs);
            const bool expected = cs == Qt::CaseSensitive ? exactCase : anyCase;
            // Every place in the field, so that each of the sixteen bytes looked at
            // together, and the end of the field, holds the start of it once.
            for (int at = 0; at + placed.size() <= qbox::cardfile::ContentsLength; ++at) {
                const QString field = QString(at, u'-') + placed;
                const auto record = qbox::cardfile::CardRecord::fromText(field, field);
                const QString title = qbox::cardfile::fromAnsi(record.Title);
                const QString shown = qbox::cardfile::decodedText(record.Contents);
                QCOMPARE(finder.inText(record.Contents), shown.contains(text, cs));
                QCOMPARE(finder.inTitle(record.Title), title.contains(text, cs));
                if (finder.inText(record.Contents) != expected)
                    QFAIL(qPrintable(QStringLiteral("at %1").arg(at)));
            }
        }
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

    void explodeRectangles_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rectangles");
        QTest::newRow("below the least") << 5 << 200;
        QTest::newRow("the least") << 20 << 200;
        QTest::newRow("the splash's") << 25 << 250;
    }
    void explodeRectangles()
    {
        QFETCH(int, count);
        QFETCH(int, rectangles);
        const QRect window(100, 100, 400, 300);
        const QList<QRect> drawn = qbox::core::explodeRectangles(window, count);
        QCOMPARE(drawn.size(), rectangles);
        QCOMPARE(drawn.last(), window);
        for (const QRect& rectangle : drawn) {
            QVERIFY(window.contains(rectangle));
            QVERIFY(qAbs(rectangle.center().x() - window.center().x()) <= 1);
            QVERIFY(qAbs(rectangle.center().y() - window.center().y()) <= 1);
        }
        if (rectangles == 200) // 1.5 pixels high rounds to 2
            QCOMPARE(drawn.first(), QRect(299, 249, 2, 2));
    }

    void explodeOverAWindowOfNoSize()
    {
        for (const QRect& rectangle : qbox::core::explodeRectangles(QRect(50, 60, 0, 0), 25))
            QVERIFY(rectangle.isEmpty());
    }

    void centredOrigin()
    {
        // Twips: a screen 9600 wide and the splash, 6840 x 3480, on a screen 7200 high.
        QCOMPARE(qbox::core::centredOrigin({9600, 7200}, {6840, 3480}), QPoint(1380, 1860));
        QCOMPARE(qbox::core::centredOrigin({9601, 7201}, {6840, 3480}), QPoint(1380, 1860));
        QCOMPARE(qbox::core::centredOrigin({6000, 3000}, {6840, 3480}), QPoint(-420, -240));
    }

    void passwordMatchesOnlyItself()
    {
        const QString stored = EncodePassword(QStringLiteral("Open Sesame ä"));
        QVERIFY(PasswordMatches(stored, QStringLiteral("Open Sesame ä")));
        for (const char* other : {"open sesame ä", "Open Sesame ", "Open Sesame ä ", ""})
            QVERIFY2(!PasswordMatches(stored, QString::fromUtf8(other)), other);
        // A fresh salt every time: the same password is never stored the same way twice.
        QVERIFY(EncodePassword(QStringLiteral("Open Sesame ä")) != stored);
        const QStringList parts = stored.split(QLatin1Char('$'));
        QCOMPARE(parts.size(), 4);
        QCOMPARE(parts.at(0), QStringLiteral("pbkdf2-sha256"));
        QCOMPARE(parts.at(1).toInt(), PasswordIterations);
    }

    // The stored form is standard PBKDF2-HMAC-SHA256: the published test vector of
    // "password" and the salt "salt", one iteration, checks against it; the same hash
    // with only its last byte changed matches nothing.
    void passwordHashIsStandardPbkdf2()
    {
        QByteArray hash = QByteArray::fromHex("120fb6cffcf8b32c43e7225256c4f837"
                                              "a86548c92ccc35480805987cb70be17b");
        QVERIFY(PasswordMatches(storedForm(1, "salt", hash), QStringLiteral("password")));
        QVERIFY(!PasswordMatches(storedForm(1, "salt", hash), QStringLiteral("Password")));
        hash.back() = char(hash.back() ^ 1);
        QVERIFY(!PasswordMatches(storedForm(1, "salt", hash), QStringLiteral("password")));
    }

    void malformedStoredPasswordMatchesNothing_data()
    {
        QTest::addColumn<QString>("stored");
        const QString salt = QString::fromLatin1(QByteArray("salt").toBase64());
        const QString hash = QString::fromLatin1(QByteArray(32, 'x').toBase64());
        QTest::newRow("empty") << QString();
        QTest::newRow("the password itself") << QStringLiteral("secret");
        QTest::newRow("another scheme") << QStringLiteral("md5$1$") + salt + "$" + hash;
        QTest::newRow("no iterations") << QStringLiteral("pbkdf2-sha256$0$") + salt + "$" + hash;
        QTest::newRow("no salt") << QStringLiteral("pbkdf2-sha256$1$$") + hash;
        QTest::newRow("short hash") << QStringLiteral("pbkdf2-sha256$1$") + salt + "$eHh4";
        QTest::newRow("not base64") << QStringLiteral("pbkdf2-sha256$1$") + salt + "$" + hash + "!";
        QTest::newRow("a part too many")
            << QStringLiteral("pbkdf2-sha256$1$") + salt + "$" + hash + "$";
        // Counts that would keep the password window busy for minutes or hours: the first
        // is the right hash of "password" for its count, so only the bound refuses it.
        QVERIFY(5000001 > PasswordMaxIterations);
        QTest::newRow("just too many iterations")
            << storedForm(5000001, "salt",
                          QByteArray::fromBase64("8sMXG7uE3XVZHDP00kCUIuMxFtlOxPc7iJXoHUKiezE="));
        QTest::newRow("the most iterations a count can hold")
            << QStringLiteral("pbkdf2-sha256$2147483647$") + salt + "$" + hash;
    }
    void malformedStoredPasswordMatchesNothing()
    {
        QFETCH(QString, stored);
        QCOMPARE(StoredPasswordIterations(stored), 0);
        for (const char* typed : {"", "secret", "password"})
            QVERIFY(!PasswordMatches(stored, QString::fromLatin1(typed)));
    }

    // A stored form may ask for every count up to the bound, the bound itself included
    // (checking that one takes seconds, so only its cost is asked).
    void storedPasswordCostUpToTheBound()
    {
        const QByteArray hash(32, 'x');
        for (int iterations : {1, PasswordIterations, PasswordMaxIterations})
            QCOMPARE(StoredPasswordIterations(storedForm(iterations, "salt", hash)), iterations);
        QCOMPARE(StoredPasswordIterations(storedForm(PasswordMaxIterations + 1, "salt", hash)), 0);
    }

    void passwordMarkers()
    {
        for (const QString& marker : {PasswordOn, PasswordOff}) {
            QCOMPARE(marker.size(), 10);
            QVERIFY(QRegularExpression(QStringLiteral("^[01]+$")).match(marker).hasMatch());
        }
        QVERIFY(PasswordOn != PasswordOff);
    }
};

QBOX_CORE_TEST_MAIN(CoreTest)
#include "tst_core.moc"
