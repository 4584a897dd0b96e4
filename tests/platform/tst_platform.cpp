// The platform layers that need no dialog on screen: settings, conversions, colour
// values, yield points, the version, the common dialog object and the test doubles.

#include "doubles/readonlyfolder.h"
#include "doubles/scripteddialogs.h"
#include "doubles/scriptedprompts.h"
#include "doubles/testmain.h"
#include "platform/widgets/colorvalue.h"
#include "platform/commondialog.h"
#include "platform/devices.h"
#include "platform/documentsfolder.h"
#include "platform/events.h"
#include "platform/widgets/fontface.h"
#include "platform/osversion.h"
#include "platform/programfolder.h"
#include "platform/prompts.h"
#include "platform/widgets/qtdialogs.h"
#include "platform/widgets/qtprompts.h"
#include "platform/regularfile.h"
#include "platform/settingsstore.h"
#include "platform/vbconv.h"
#include "platform/widgets/windowplace.h"

#include <QFile>
#include <QFontDatabase>
#include <QLocale>
#include <QPalette>
#include <QStandardPaths>
#include <QTimer>
#include <cmath>
#include <limits>
#include <sys/stat.h>

using namespace qbox::platform;
using qbox::test::ScriptedDialogs;
using qbox::test::ScriptedPrompts;

// Lets the data tables below carry optional results as columns: QTest stores each cell under its
// meta type, and QFETCH reads it back under the same type. An empty optional in a table means that
// the conversion refuses the text.
Q_DECLARE_METATYPE(std::optional<bool>)
Q_DECLARE_METATYPE(std::optional<double>)

namespace
{

// The application name behind the settings file that most settings tests use. It is not free to
// change here alone: portDevice and documentsFolder take no application name, yet the tests below
// expect them to see what was saved under this one.
const QString App = QStringLiteral("Marlow");
const QString Section = QStringLiteral("qboxOptions");

// Creates or truncates a file that holds the single byte x. The content matters in
// onlyRegularFilesAreRead, which compares it; programFilesAreFoundInOrder only needs the file to
// exist. The folder must be there already, because QFile does not create one.
void writeFile(const QString& path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("x");
}

// Reads the file straight from disk, past the settings store, so a test sees what was really
// written. A file that cannot be opened gives an empty string, which makes the callers' checks for
// expected text fail.
QString fileText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

} // namespace

// QTest runs the private slots in the order they are declared. A slot named like a test with _data
// added is not a test itself; it fills the table, and the test then runs once for each row. Much
// of what is tested is state of the whole process, such as the locale, palette, version and
// executable folder, so a test that changes it must put it back. Where results are gathered first
// and compared after the reset, that is because a failing QCOMPARE leaves the function at once.
class PlatformTest : public QObject
{
    Q_OBJECT

private slots:
    // The Qt boxes and dialogs, as the program's start puts them in place.
    void initTestCase() { useQtDialogs(); }

    // Runs after each test and after each single data row, so every one starts without saved
    // settings. settingsMissingReadsEmptyAndWritesNothing depends on this, as do the rows that
    // expect a default or an unset folder. A test that saves under a third application name has to
    // be added here.
    void cleanup()
    {
        QFile::remove(settingsFilePath(App));
        QFile::remove(settingsFilePath(QStringLiteral("Other")));
    }

    // --- settings store ---

    void settingsRoundTripAwkwardTexts_data()
    {
        // Each row holds text that a line-based settings file could mangle: separators, quotes,
        // comment marks, a section header, blanks at the ends. The value must come back exactly as
        // it was saved.
        QTest::addColumn<QString>("value");
        QTest::newRow("plain") << QStringLiteral("Arial");
        // QString compares a null string and an empty one as equal, so this row accepts either
        // from the store.
        QTest::newRow("empty") << QString();
        QTest::newRow("commas") << QStringLiteral("a, b,c,");
        QTest::newRow("quotes") << QStringLiteral("say \"hi\" and 'bye'");
        QTest::newRow("backslashes") << QStringLiteral("C:\\cards\\home.qbox\\");
        QTest::newRow("equals and semicolon") << QStringLiteral("a=b; c = d ;");
        QTest::newRow("leading and trailing blanks") << QStringLiteral("   padded  ");
        // Mixes all three line endings, CR LF, a lone CR and a lone LF. A store that normalised
        // line ends, or wrote them raw into a one-line entry, would not return the same text.
        QTest::newRow("tab and line breaks") << QStringLiteral("\tone\r\ntwo\rthree\n");
        QTest::newRow("non-ASCII") << QStringLiteral("Grüße, café – ½ €");
        // In the INI format of QSettings a value that starts with an at sign marks a typed value,
        // so plain text of that shape has to be escaped. The doubled backslashes put a real
        // backslash and a digit in the text, not a zero byte.
        QTest::newRow("at sign start") << QStringLiteral("@Variant(\\0\\0\\0\\x7f)");
        QTest::newRow("section-like") << QStringLiteral("[qboxOptions]");
        QTest::newRow("comment-like") << QStringLiteral("#not a comment ;nor this");
        QTest::newRow("signed colour") << QStringLiteral("-2147483643");
        QTest::newRow("boolean text") << QStringLiteral("true");
    }
    void settingsRoundTripAwkwardTexts()
    {
        QFETCH(QString, value);
        saveSetting(App, Section, QStringLiteral("Value"), value);
        // A second entry is saved after the awkward one and both are read back. This catches a
        // value that spills over its own line, or a comment mark or open quote that swallows the
        // entry after it.
        saveSetting(App, Section, QStringLiteral("After"), QStringLiteral("x"));
        QCOMPARE(getSetting(App, Section, QStringLiteral("Value")), value);
        QCOMPARE(getSetting(App, Section, QStringLiteral("After")), QStringLiteral("x"));
    }

    void settingsMissingReadsEmptyAndWritesNothing()
    {
        // Reading comes first, while no file exists, and the next check shows that the read did
        // not create one. The order matters, since the save that follows makes the file.
        QCOMPARE(getSetting(App, Section, QStringLiteral("NoSplash")), QString());
        QVERIFY(!QFile::exists(settingsFilePath(App)));
        saveSetting(App, Section, QStringLiteral("NoSplash"), QStringLiteral("False"));
        // Now the file and the section exist but the key does not. The check after it turns this
        // round: the key exists, but in another section. Both read as empty, just like a missing
        // file.
        QCOMPARE(getSetting(App, Section, QStringLiteral("DefaultFile")), QString());
        QCOMPARE(getSetting(App, QStringLiteral("elsewhere"), QStringLiteral("NoSplash")),
                 QString());
    }

    void settingsOneFilePerApplication()
    {
        // The expected path is built from the environment, so the variable must be set for the
        // test run. Checking this first gives a clear failure instead of a confusing path
        // mismatch.
        const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
        QVERIFY(!configHome.isEmpty());
        QCOMPARE(settingsFilePath(App), configHome + QStringLiteral("/Quillbox/Marlow.ini"));

        saveSetting(App, Section, QStringLiteral("Toolbar"), QStringLiteral("True"));
        // The same section and key go to a second application with the opposite value. If both
        // shared one file, the later False would replace the True that is read back below.
        saveSetting(QStringLiteral("Other"), Section, QStringLiteral("Toolbar"),
                    QStringLiteral("False"));
        QVERIFY(QFile::exists(settingsFilePath(App)));
        QVERIFY(QFile::exists(settingsFilePath(QStringLiteral("Other"))));
        QCOMPARE(getSetting(App, Section, QStringLiteral("Toolbar")), QStringLiteral("True"));
        QCOMPARE(getSetting(QStringLiteral("Other"), Section, QStringLiteral("Toolbar")),
                 QStringLiteral("False"));
    }

    void settingsWriteIsOnDiskAtOnceAndReplaces()
    {
        const QString path = settingsFilePath(App);
        saveSetting(App, Section, QStringLiteral("NoSplash"), QStringLiteral("False"));
        // The file is read directly and not through getSetting, because a store that kept the
        // value in memory and wrote it later would still answer getSetting correctly.
        QString text = fileText(path);
        QVERIFY2(text.contains(QLatin1String("[qboxOptions]")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1String("NoSplash=False")), qPrintable(text));

        saveSetting(App, Section, QStringLiteral("NoSplash"), QStringLiteral("True"));
        text = fileText(path);
        QVERIFY2(text.contains(QLatin1String("NoSplash=True")), qPrintable(text));
        // The old value must be gone from the whole file. A store that appended a second NoSplash
        // line would pass the check before this one and fail here.
        QVERIFY2(!text.contains(QLatin1String("False")), qPrintable(text));
        QCOMPARE(getSetting(App, Section, QStringLiteral("NoSplash")), QStringLiteral("True"));
    }

    void settingsSectionsAndKeyCaseAreDistinct()
    {
        saveSetting(App, Section, QStringLiteral("Toolbar2"), QStringLiteral("options"));
        saveSetting(App, QStringLiteral("User1"), QStringLiteral("Toolbar2"),
                    QStringLiteral("user"));
        // Differs from the first key only in its initial letter and must not overwrite it. The
        // last check asks for a third spelling that was never saved and expects it empty, so there
        // is no fallback that ignores case.
        saveSetting(App, Section, QStringLiteral("toolbar2"), QStringLiteral("lower"));
        QCOMPARE(getSetting(App, Section, QStringLiteral("Toolbar2")), QStringLiteral("options"));
        QCOMPARE(getSetting(App, QStringLiteral("User1"), QStringLiteral("Toolbar2")),
                 QStringLiteral("user"));
        QCOMPARE(getSetting(App, Section, QStringLiteral("toolbar2")), QStringLiteral("lower"));
        QCOMPARE(getSetting(App, Section, QStringLiteral("TOOLBAR2")), QString());
    }

    void settingsSeeTheFileChangedOutside()
    {
        saveSetting(App, Section, QStringLiteral("DefaultFile"), QStringLiteral("/old.qbox"));
        QCOMPARE(getSetting(App, Section, QStringLiteral("DefaultFile")),
                 QStringLiteral("/old.qbox"));
        // Another instance of the program, or the user with an editor, rewrites the file.
        QFile file(settingsFilePath(App));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // This replaces the whole file with a new path and a key the store never wrote. A copy
        // kept from the earlier save would give the old path and an empty NoSplash. The value also
        // has a blank in it and no quotes, as a person would type it.
        file.write("[qboxOptions]\nDefaultFile=/home/someone/new cards.qbox\nNoSplash=True\n");
        // Closing flushes QFile's buffer; without it the reads below might find the truncated file
        // still empty.
        file.close();
        QCOMPARE(getSetting(App, Section, QStringLiteral("DefaultFile")),
                 QStringLiteral("/home/someone/new cards.qbox"));
        QCOMPARE(getSetting(App, Section, QStringLiteral("NoSplash")), QStringLiteral("True"));
    }

    void portDevicesComeFromTheSettingsOrTheirDefaults()
    {
        // With nothing saved the built-in names apply. The DOS names count from 1 and the Linux
        // devices from 0, so LPT1 is lp0 and COM2 is ttyS1. A name that is not a known port gives
        // an empty string, not a guess.
        QCOMPARE(portDevice(QStringLiteral("LPT1")), QStringLiteral("/dev/lp0"));
        QCOMPARE(portDevice(QStringLiteral("COM2")), QStringLiteral("/dev/ttyS1"));
        QCOMPARE(portDevice(QStringLiteral("PRN")), QString());
        const QString devices = QStringLiteral("qboxDevices");
        saveSetting(App, devices, QStringLiteral("LPT1"), QStringLiteral("/tmp/printer out"));
        // A setting that is present but empty counts as not set, so COM2 keeps its default below,
        // while LPT1 takes the saved path, blank included.
        saveSetting(App, devices, QStringLiteral("COM2"), QString());
        QCOMPARE(portDevice(QStringLiteral("LPT1")), QStringLiteral("/tmp/printer out"));
        QCOMPARE(portDevice(QStringLiteral("COM2")), QStringLiteral("/dev/ttyS1"));
    }

    // --- conversions ---

    void boolFromText_data()
    {
        // The optional keeps three outcomes apart: true, false and not a boolean. The words match
        // in any letter case with blanks around them, and a number is true unless it is zero. Thus
        // 0.5 is true, since it is not rounded first, and &H0 is false.
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<bool>>("expected");
        const std::optional<bool> none;
        QTest::newRow("True") << QStringLiteral("True") << std::optional(true);
        QTest::newRow("false") << QStringLiteral("false") << std::optional(false);
        QTest::newRow("TRUE") << QStringLiteral("TRUE") << std::optional(true);
        QTest::newRow("fAlSe") << QStringLiteral("fAlSe") << std::optional(false);
        QTest::newRow("blanks around") << QStringLiteral("  True ") << std::optional(true);
        QTest::newRow("0") << QStringLiteral("0") << std::optional(false);
        QTest::newRow("0.0") << QStringLiteral("0.0") << std::optional(false);
        QTest::newRow("-1") << QStringLiteral("-1") << std::optional(true);
        QTest::newRow("0.5") << QStringLiteral("0.5") << std::optional(true);
        QTest::newRow("&H0") << QStringLiteral("&H0") << std::optional(false);
        QTest::newRow("empty") << QString() << none;
        QTest::newRow("yes") << QStringLiteral("yes") << none;
        // Starting like a valid word is not enough; the whole text has to match. The row after it
        // asks the same of numbers.
        QTest::newRow("Truth") << QStringLiteral("Truth") << none;
        QTest::newRow("1x") << QStringLiteral("1x") << none;
    }
    void boolFromText()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<bool>, expected);
        // The full qualification is needed: this test has the name of the function it tests, and
        // inside the class the member hides the one from the namespace. The other tests named
        // after their function do the same.
        QCOMPARE(qbox::platform::boolFromText(text), expected);
    }

    void numberFromText_data()
    {
        // The whole text must be one number, apart from blanks around it; anything left over
        // refuses it. The forms are those of Visual Basic: E or D for the exponent, &H for
        // hexadecimal, &O or a bare & for octal.
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<double>>("expected");
        const std::optional<double> none;
        QTest::newRow("whole") << QStringLiteral("12") << std::optional(12.0);
        QTest::newRow("blanks") << QStringLiteral("  12\t") << std::optional(12.0);
        QTest::newRow("negative decimal") << QStringLiteral("-3.5") << std::optional(-3.5);
        QTest::newRow("plus sign") << QStringLiteral("+4") << std::optional(4.0);
        QTest::newRow("font size") << QStringLiteral("9.75") << std::optional(9.75);
        QTest::newRow("no leading digit") << QStringLiteral(".5") << std::optional(0.5);
        QTest::newRow("no trailing digit") << QStringLiteral("5.") << std::optional(5.0);
        QTest::newRow("exponent") << QStringLiteral("1.5E-2") << std::optional(0.015);
        QTest::newRow("exponent D") << QStringLiteral("2d3") << std::optional(2000.0);
        QTest::newRow("signed colour")
            << QStringLiteral("-2147483643") << std::optional(-2147483643.0);
        QTest::newRow("hex") << QStringLiteral("&HFF") << std::optional(255.0);
        QTest::newRow("hex lower case") << QStringLiteral("&hff") << std::optional(255.0);
        // Up to four hexadecimal digits are read as a signed 16-bit number, so FFFF is 65535 -
        // 65536 = -1. The trailing & in the next row asks for 32 bits, and the same digits then
        // give 65535.
        QTest::newRow("hex 16-bit wraps") << QStringLiteral("&HFFFF") << std::optional(-1.0);
        QTest::newRow("hex long suffix") << QStringLiteral("&HFFFF&") << std::optional(65535.0);
        QTest::newRow("hex 32-bit") << QStringLiteral("&H00800000") << std::optional(8388608.0);
        // Eight digits are read as a signed 32-bit number: 80000005 is 2147483653, and less
        // 4294967296 that is -2147483643. It equals the decimal form in the signed colour row
        // above, so both spellings of a system colour read alike.
        QTest::newRow("hex system colour")
            << QStringLiteral("&H80000005") << std::optional(-2147483643.0);
        QTest::newRow("octal") << QStringLiteral("&O17") << std::optional(15.0);
        QTest::newRow("bare octal") << QStringLiteral("&17") << std::optional(15.0);
        QTest::newRow("empty") << QString() << none;
        QTest::newRow("blanks only") << QStringLiteral("   ") << none;
        QTest::newRow("word") << QStringLiteral("abc") << none;
        QTest::newRow("trailing garbage") << QStringLiteral("12abc") << none;
        QTest::newRow("two points") << QStringLiteral("1.2.3") << none;
        QTest::newRow("point alone") << QStringLiteral(".") << none;
        QTest::newRow("exponent without digits") << QStringLiteral("1e") << none;
        QTest::newRow("double sign") << QStringLiteral("--1") << none;
        QTest::newRow("inner blank") << QStringLiteral("1 2") << none;
        QTest::newRow("hex without digits") << QStringLiteral("&H") << none;
        QTest::newRow("bad hex digit") << QStringLiteral("&HFG") << none;
        // Nine digits do not fit 32 bits. The text is refused as a whole and not cut down to the
        // digits that fit.
        QTest::newRow("hex too wide") << QStringLiteral("&H123456789") << none;
        QTest::newRow("bad octal digit") << QStringLiteral("&O8") << none;
        // QString's own number conversion accepts this word, so it has to be ruled out separately.
        // Like the overflowing 1e999 below, it must not let an infinite value through.
        QTest::newRow("infinity") << QStringLiteral("inf") << none;
        QTest::newRow("overflow") << QStringLiteral("1e999") << none;
        // Holds only while the default locale does not use a comma as its decimal separator. That
        // is why the German case has a test of its own below, which puts the locale back.
        QTest::newRow("comma in the C locale") << QStringLiteral("9,75") << none;
    }
    void numberFromText()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<double>, expected);
        QCOMPARE(qbox::platform::numberFromText(text), expected);
    }

    void numberFromTextTakesTheLocaleSeparator()
    {
        const QLocale before;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        // All three texts are converted while the German locale is in force, and nothing is
        // compared until the former one is back. A failing comparison in between would leave
        // German number rules to the tests that follow.
        const auto comma = qbox::platform::numberFromText(QStringLiteral("9,75"));
        const auto point = qbox::platform::numberFromText(QStringLiteral("9.75"));
        const auto both = qbox::platform::numberFromText(QStringLiteral("1,5.2"));
        QLocale::setDefault(before);
        QCOMPARE(comma, std::optional(9.75));
        QCOMPARE(point, std::optional(9.75));
        // A comma and a point are each accepted alone as the decimal separator, but not together:
        // 1,5.2 is not read as a grouped number.
        QCOMPARE(both, std::optional<double>());
    }

    void leadingNumberFromText_data()
    {
        // The lenient counterpart of numberFromText: it reads as far as the text makes a number
        // and ignores the rest, so it has no refusal to report. Text without a number at its start
        // gives 0, which callers cannot tell from a real zero.
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("expected");
        QTest::newRow("number") << QStringLiteral("300") << 300.0;
        QTest::newRow("then text") << QStringLiteral("12 cards") << 12.0;
        // Blanks are skipped even between digits, so the three digits join to 123. numberFromText
        // refuses the similar text 1 2.
        QTest::newRow("blanks inside") << QStringLiteral(" 1 2 3") << 123.0;
        QTest::newRow("negative") << QStringLiteral("-5x") << -5.0;
        QTest::newRow("second point ends it") << QStringLiteral("2.5.1") << 2.5;
        QTest::newRow("exponent") << QStringLiteral("1e2x") << 100.0;
        // An exponent letter without digits is dropped and the 7 before it stands; numberFromText
        // refuses such text altogether.
        QTest::newRow("dangling exponent") << QStringLiteral("7e") << 7.0;
        QTest::newRow("hex") << QStringLiteral("&HFFz") << 255.0;
        QTest::newRow("text") << QStringLiteral("abc") << 0.0;
        QTest::newRow("empty") << QString() << 0.0;
        // The point is the decimal separator here, so the comma ends the number after the 3.
        QTest::newRow("comma is no point") << QStringLiteral("3,7") << 3.0;
    }
    void leadingNumberFromText()
    {
        QFETCH(QString, text);
        QFETCH(double, expected);
        QCOMPARE(qbox::platform::leadingNumberFromText(text), expected);
    }

    void roundHalfEven_data()
    {
        // An exact half goes to the even neighbour, so 0.5 and 2.5 go down while 1.5 and 3.5 go
        // up. The sign makes no difference: -2.5 gives -2 and -1.5 gives -2. Everything that is
        // not an exact half goes to the nearest whole number.
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("expected");
        QTest::newRow("0.5") << 0.5 << 0.0;
        QTest::newRow("1.5") << 1.5 << 2.0;
        QTest::newRow("2.5") << 2.5 << 2.0;
        QTest::newRow("3.5") << 3.5 << 4.0;
        QTest::newRow("-2.5") << -2.5 << -2.0;
        QTest::newRow("-1.5") << -1.5 << -2.0;
        QTest::newRow("3.51") << 3.51 << 4.0;
        QTest::newRow("3.10") << 3.10 << 3.0;
        QTest::newRow("2.4999") << 2.4999 << 2.0;
        QTest::newRow("-0.7") << -0.7 << -1.0;
        QTest::newRow("large") << 4503599627370495.5 << 4503599627370496.0;
    }
    void roundHalfEven()
    {
        QFETCH(double, value);
        QFETCH(double, expected);
        QCOMPARE(qbox::platform::roundHalfEven(value), expected);
    }

    void twipsAndPixels()
    {
        // 1440 twips are one inch and 96 pixels, so a pixel is 15 twips. Then 7.5 twips are 0.5
        // pixels and round to 0, 22.5 twips are 1.5 pixels and round to 2, and back again 28
        // pixels are 28 * 15 = 420 twips.
        QCOMPARE(twipsToPixels(1440), 96);
        QCOMPARE(twipsToPixels(7.5), 0); // half a pixel, to the even neighbour
        QCOMPARE(twipsToPixels(22.5), 2);
        QCOMPARE(pixelsToTwips(28), 420);
    }

    // Geometry settings can hold any number; none may overflow the conversion.
    void pixelConversionsSaturate_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("pixels");    // roundToPixels(value)
        QTest::addColumn<int>("fromTwips"); // twipsToPixels(value)
        const double inf = std::numeric_limits<double>::infinity();
        // NaN has no nearest limit, so it becomes 0; infinite and huge values stop at PixelLimit
        // with their sign. Casting such a double straight to int would be undefined behaviour in
        // C++, so the limit has to be applied before the cast.
        QTest::newRow("NaN") << std::nan("") << 0 << 0;
        QTest::newRow("inf") << inf << PixelLimit << PixelLimit;
        QTest::newRow("-inf") << -inf << -PixelLimit << -PixelLimit;
        QTest::newRow("1e30") << 1e30 << PixelLimit << PixelLimit;
        QTest::newRow("-1e30") << -1e30 << -PixelLimit << -PixelLimit;
        // Large but still within PixelLimit, so it passes unchanged as pixels. As twips it is
        // 9999999 / 15 = 666666.6, which rounds to 666667.
        QTest::newRow("9999999") << 9999999.0 << 9999999 << 666667;
        QTest::newRow("7") << 7.0 << 7 << 0;
        // The half rule with a minus sign, in both columns: -22.5 goes to the even -22, and -22.5
        // / 15 = -1.5 goes to the even -2.
        QTest::newRow("-22.5") << -22.5 << -22 << -2;
    }
    void pixelConversionsSaturate()
    {
        QFETCH(double, value);
        QFETCH(int, pixels);
        QFETCH(int, fromTwips);
        QCOMPARE(roundToPixels(value), pixels);
        QCOMPARE(twipsToPixels(value), fromTwips);
    }

    void keepOnScreen_data()
    {
        // The rows settle the size first: at least 200 by 150, then at most the desktop's own
        // size. Then the corner is held inside the desktop, so that part of the window stays
        // within reach. The window need not fit entirely; only its top left corner is limited.
        QTest::addColumn<QRect>("wanted");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("kept");
        const QRect desk(0, 0, 800, 600);
        QTest::newRow("on the desktop")
            << QRect(30, 45, 640, 420) << desk << QRect(30, 45, 640, 420);
        // This is the farthest corner that is left alone: 800 - 100 = 700 across and 600 - 50 =
        // 550 down. The far right and down row below is pulled back to exactly this point.
        QTest::newRow("partly off, corner on")
            << QRect(700, 550, 640, 420) << desk << QRect(700, 550, 640, 420);
        QTest::newRow("no width") << QRect(10, 10, 0, 300) << desk << QRect(10, 10, 200, 300);
        QTest::newRow("no size") << QRect(10, 10, 0, 0) << desk << QRect(10, 10, 200, 150);
        QTest::newRow("just the minimum")
            << QRect(10, 10, 200, 150) << desk << QRect(10, 10, 200, 150);
        QTest::newRow("wider than the desktop")
            << QRect(0, 0, 666667, 300) << desk << QRect(0, 0, 800, 300);
        // The size is cut to the desktop's 800 by 600 while the corner stays at 500, 400, because
        // it is within the 700 and 550 that are allowed. A large window is not moved to make it
        // fit.
        QTest::newRow("larger, placed right")
            << QRect(500, 400, 5000, 5000) << desk << QRect(500, 400, 800, 600);
        QTest::newRow("far right and down")
            << QRect(PixelLimit, PixelLimit, 640, 420) << desk << QRect(700, 550, 640, 420);
        QTest::newRow("far left and up")
            << QRect(-PixelLimit, -PixelLimit, 640, 420) << desk << QRect(0, 0, 640, 420);
        QTest::newRow("title bar above the desktop")
            << QRect(30, -5, 640, 420) << desk << QRect(30, 0, 640, 420);
        // The desktop need not start at 0, 0. Limits count from its own corner, so a window at the
        // origin moves to 1920, 24.
        QTest::newRow("desktop beside another")
            << QRect(0, 0, 640, 420) << QRect(1920, 24, 1280, 1000) << QRect(1920, 24, 640, 420);
        // When the desktop is smaller than the minimum size, the desktop wins and the window
        // becomes 160 by 120.
        QTest::newRow("desktop below the minimum")
            << QRect(0, 0, 640, 420) << QRect(0, 0, 160, 120) << QRect(0, 0, 160, 120);
        // An empty desktop rectangle has no size or edge to hold the window to. Only the minimum
        // size is applied and the corner stays where it was asked for.
        QTest::newRow("no desktop") << QRect(5, 5, 0, 0) << QRect() << QRect(5, 5, 200, 150);
    }
    void keepOnScreen()
    {
        QFETCH(QRect, wanted);
        QFETCH(QRect, available);
        QFETCH(QRect, kept);
        QCOMPARE(qbox::platform::keepOnScreen(wanted, available), kept);
    }

    // --- the program's folder ---

    void writableExecutableFolderIsTheProgramFolder()
    {
        QTemporaryDir beside;
        setExecutableFolderForTesting(beside.path());
        QCOMPARE(executableFolder(), beside.path());
        QCOMPARE(programFolder(), beside.path());
        // An empty path ends the override, and the check below shows that the real folder of the
        // executable is back. Later tests rely on this, as the override holds for the whole
        // process.
        setExecutableFolderForTesting(QString());
        QCOMPARE(executableFolder(), QCoreApplication::applicationDirPath());
    }

    // The rows come from the shared double; they supply the byMode column that the test fetches,
    // which says whether the folder's permissions are what makes it read-only.
    void readOnlyExecutableFolderGivesAPerUserOne_data() { qbox::test::addReadOnlyRows(); }
    void readOnlyExecutableFolderGivesAPerUserOne()
    {
        QFETCH(bool, byMode);
        if (byMode && qbox::test::modeIsIgnored())
            QSKIP("root may write any folder, whatever its mode");
        QTemporaryDir beside;
        const QString own = perUserProgramFolder();
        // The folder is removed first so that the final isDir check means something: it can only
        // pass if the folder was made again during this test.
        QDir(own).removeRecursively();
        // Declared after the temporary folder and therefore destroyed before it, so the double
        // ends its work while the folder still exists.
        const qbox::test::ReadOnlyProgramFolder readOnly(beside.path(), byMode);
        QCOMPARE(executableFolder(), beside.path());
        QCOMPARE(programFolder(), own);
        QVERIFY(QFileInfo(own).isDir());
    }

    void programFilesAreFoundInOrder_data()
    {
        // The program folder is searched first, then the install's share folder, then the folder
        // of the executable. Within one folder an exact name beats one in another letter case, but
        // any match in an earlier folder beats an exact one in a later folder. The rows rely on a
        // file system that tells letter case apart.
        QTest::addColumn<QStringList>("inProgramFolder");
        QTest::addColumn<QStringList>("inShare"); // <prefix>/share/quillbox
        QTest::addColumn<QStringList>("besideExecutable");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("found"); // "program/NAME", "share/NAME", "beside/NAME" or empty
        QTest::newRow("in all three") << QStringList{"Qbox.hlp"} << QStringList{"Qbox.hlp"}
                                      << QStringList{"Qbox.hlp"} << "Qbox.hlp"
                                      << "program/Qbox.hlp";
        QTest::newRow("the install's share before beside")
            << QStringList{} << QStringList{"Qbox.hlp"} << QStringList{"Qbox.hlp"} << "Qbox.hlp"
            << "share/Qbox.hlp";
        QTest::newRow("beside only")
            << QStringList{} << QStringList{} << QStringList{"QboxSysTray.exe"} << "QboxSysTray.exe"
            << "beside/QboxSysTray.exe";
        // The result carries the name as it is on disk, FINDFILE.AVI, and not as it was asked for.
        // On a case-sensitive file system the asked spelling would not open.
        QTest::newRow("other case in share")
            << QStringList{} << QStringList{"FINDFILE.AVI"} << QStringList{} << "Findfile.avi"
            << "share/FINDFILE.AVI";
        // Both spellings lie in the same folder, so this fails for a search that takes the first
        // match regardless of case.
        QTest::newRow("exact before other case")
            << QStringList{"QBOXTECHNOTES.TXT", "qboxtechnotes.txt"} << QStringList{}
            << QStringList{} << "qboxtechnotes.txt"
            << "program/qboxtechnotes.txt";
        QTest::newRow("program folder first, in any case")
            << QStringList{"QBOX.HLP"} << QStringList{"Qbox.hlp"} << QStringList{"Qbox.hlp"}
            << "Qbox.hlp"
            << "program/QBOX.HLP";
        // The name must match in full: a file that merely begins with it, here with .bak added, is
        // not found, and the result is empty.
        QTest::newRow("nowhere") << QStringList{"Qbox.hlp"} << QStringList{}
                                 << QStringList{"qboxtechnotes.txt.bak"} << "qboxtechnotes.txt"
                                 << QString();
    }
    void programFilesAreFoundInOrder()
    {
        QFETCH(QStringList, inProgramFolder);
        QFETCH(QStringList, inShare);
        QFETCH(QStringList, besideExecutable);
        QFETCH(QString, name);
        QFETCH(QString, found);
        // Laid out as an install: <prefix>/lib/quillbox and <prefix>/share/quillbox.
        QTemporaryDir prefix;
        // The layout is part of the test: the share folder is not handed over anywhere, so
        // installedDataFolder has to derive it from the folder of the executable. Both ends must
        // keep the same parent.
        const QString beside = QDir(prefix.path()).filePath(QStringLiteral("lib/quillbox"));
        const QString share = QDir(prefix.path()).filePath(QStringLiteral("share/quillbox"));
        QDir().mkpath(beside);
        QDir().mkpath(share);
        const QString own = perUserProgramFolder();
        QDir(own).removeRecursively();
        // Read-only by the other means than the folder's mode, because the last loop below still
        // has to write files into this folder. With it in place the program folder and the folder
        // beside the executable are two different places, which the search order needs.
        const qbox::test::ReadOnlyProgramFolder readOnly(beside, false);
        // This comes before the loops because the per-user folder was just removed and writeFile
        // creates no folders; it has to exist again before the first file is written there.
        QCOMPARE(programFolder(), own);
        QCOMPARE(installedDataFolder(), share);
        for (const QString& file : inProgramFolder)
            writeFile(QDir(own).filePath(file));
        for (const QString& file : inShare)
            writeFile(QDir(share).filePath(file));
        for (const QString& file : besideExecutable)
            writeFile(QDir(beside).filePath(file));
        // The expected result is split at its first slash: share/FINDFILE.AVI gives the place
        // share and the file name FINDFILE.AVI. For the row that finds nothing the place is empty
        // and the folder chosen is not used, as the expected path is then empty too.
        const QString where = found.section(QLatin1Char('/'), 0, 0);
        const QString folder = where == QLatin1String("program") ? own
                               : where == QLatin1String("share") ? share
                                                                 : beside;
        const QString expected =
            found.isEmpty() ? QString() : folder + QLatin1Char('/') + found.section('/', 1);
        QCOMPARE(findProgramFile(name), expected);
    }

    // Only a regular file is opened; a pipe without a writer or a device is refused at
    // once, never waited on.
    void onlyRegularFilesAreRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("cause"); // empty: opened
        QTest::newRow("file") << "file" << QString();
        QTest::newRow("missing") << "missing"
                                 << "No such file or directory";
        QTest::newRow("folder") << "folder"
                                << "Not a regular file";
        // Opening a pipe for reading in the ordinary way blocks until a writer appears. A wrong
        // implementation would therefore hang on this row instead of failing it.
        QTest::newRow("named pipe") << "pipe"
                                    << "Not a regular file";
        QTest::newRow("device") << "/dev/null"
                                << "Not a regular file";
        QTest::newRow("no name") << ""
                                 << "No such file or directory";
    }
    void onlyRegularFilesAreRead()
    {
        QFETCH(QString, kind);
        QFETCH(QString, cause);
        QTemporaryDir folder;
        // The kind doubles as the path: one that starts with a slash, or is empty, is used as it
        // stands, and any other becomes a name inside the temporary folder. For missing nothing is
        // created, so that path leads nowhere.
        QString path = kind.startsWith('/') || kind.isEmpty() ? kind : folder.filePath(kind);
        if (kind == "file")
            writeFile(path);
        else if (kind == "folder")
            QVERIFY(QDir().mkdir(path));
        else if (kind == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        QFile file;
        QString why;
        // Both functions must agree on whether a path is usable. The one that opens also gives the
        // reason, which is compared only when it refuses; for an accepted file the content is read
        // to show that the handle works.
        QCOMPARE(openRegularFile(file, path, &why), cause.isEmpty());
        QCOMPARE(isReadableRegularFile(path), cause.isEmpty());
        if (cause.isEmpty())
            QCOMPARE(file.readAll(), QByteArray("x"));
        else
            QCOMPARE(why, cause);
        // A refusal must leave the caller's QFile closed, so that its state can be relied on as
        // much as the return value.
        QCOMPARE(file.isOpen(), cause.isEmpty());
    }

    void withSignPlace_data()
    {
        // A number that is not negative gets a blank where the minus sign would stand, as Visual
        // Basic's Str does. Zero gets the blank as well.
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("positive") << qint64(5) << QStringLiteral(" 5");
        QTest::newRow("zero") << qint64(0) << QStringLiteral(" 0");
        QTest::newRow("negative") << qint64(-5) << QStringLiteral("-5");
        QTest::newRow("card count") << qint64(32767) << QStringLiteral(" 32767");
    }
    void withSignPlace()
    {
        QFETCH(qint64, value);
        QFETCH(QString, expected);
        QCOMPARE(qbox::platform::withSignPlace(value), expected);
    }

    void singleText_data()
    {
        // The text has at most seven significant digits, as for a single-precision number, with no
        // trailing zeros. This hides the binary error in 10.2 and 0.1, and rounds two thirds to
        // 0.6666667.
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("9.75") << 9.75 << QStringLiteral("9.75");
        QTest::newRow("12") << 12.0 << QStringLiteral("12");
        QTest::newRow("0.5") << 0.5 << QStringLiteral("0.5");
        QTest::newRow("-3.5") << -3.5 << QStringLiteral("-3.5");
        QTest::newRow("8.25") << 8.25 << QStringLiteral("8.25");
        QTest::newRow("10.2 (inexact)") << 10.2 << QStringLiteral("10.2");
        QTest::newRow("0.1 (inexact)") << 0.1 << QStringLiteral("0.1");
        QTest::newRow("seven digits") << 1234567.0 << QStringLiteral("1234567");
        QTest::newRow("one third") << 1.0 / 3.0 << QStringLiteral("0.3333333");
        QTest::newRow("two thirds") << 2.0 / 3.0 << QStringLiteral("0.6666667");
        QTest::newRow("zero") << 0.0 << QStringLiteral("0");
        // A negative zero must not show its sign, although the floating-point value carries one.
        QTest::newRow("negative zero") << -0.0 << QStringLiteral("0");
        // Eight digits before the point exceed the seven available, so the text changes to an
        // exponent: 1.2345678 is rounded to 1.234568, with at least two digits in the exponent.
        // The seven-digit row above still prints in full.
        QTest::newRow("eight digits") << 12345678.0 << QStringLiteral("1.234568E+07");
    }
    void singleText()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(qbox::platform::singleText(value), expected);
    }

    void numberWithSignPlace_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a half") << 1005.0 / 670 << QStringLiteral(" 1.5");
        QTest::newRow("whole") << 2.0 << QStringLiteral(" 2");
        QTest::newRow("zero") << 0.0 << QStringLiteral(" 0");
        // Fifteen significant digits are kept: 1000 / 670 is 1.4925373134328358..., and rounding
        // after the fifteenth digit gives 1.49253731343284. The leading blank is the sign's place,
        // as in withSignPlace.
        QTest::newRow("fifteen digits") << 1000.0 / 670 << QStringLiteral(" 1.49253731343284");
        QTest::newRow("negative") << -0.25 << QStringLiteral("-0.25");
    }
    void numberWithSignPlace()
    {
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(qbox::platform::numberWithSignPlace(value), expected);
    }

    // --- colour values ---

    // Every family the desktop lists, and so the font dialog offers, is a face the program
    // can show, in any letter case; "System" is the desktop's general font.
    void fontFacesAreTheListedFamilies()
    {
        const QStringList families = QFontDatabase::families();
        QVERIFY(!families.isEmpty());
        for (const QString& family : families) {
            QCOMPARE(fontFamilyFor(family), std::optional(family));
            // The answer is the family as the system lists it and not the spelling asked for, so a
            // name saved in another letter case still leads to the real one.
            QCOMPARE(fontFamilyFor(family.toUpper()), std::optional(family));
        }
        QCOMPARE(fontFamilyFor(QStringLiteral("system")),
                 std::optional(QFontDatabase::systemFont(QFontDatabase::GeneralFont).family()));
        // An unknown face is reported as missing; no substitute family is returned, so the caller
        // can tell the difference.
        QCOMPARE(fontFamilyFor(QStringLiteral("No Such Face Anywhere")), std::nullopt);
    }

    void colorValues_data()
    {
        // The red part is in the lowest byte, then green, then blue, the reverse of the usual
        // RRGGBB reading. So 0x00336699 has red 0x99, green 0x66 and blue 0x33, and 0x00800000 is
        // a blue of 128. The test also converts back to the same value.
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("red") << qint64(0x000000FF) << QColor(255, 0, 0);
        QTest::newRow("navy") << qint64(0x00800000) << QColor(0, 0, 128);
        QTest::newRow("mixed") << qint64(0x00336699) << QColor(0x99, 0x66, 0x33);
        QTest::newRow("white") << qint64(0x00FFFFFF) << QColor(255, 255, 255);
    }
    void colorValues()
    {
        QFETCH(qint64, value);
        QFETCH(QColor, expected);
        QCOMPARE(colorFromValue(value), expected);
        QCOMPARE(qint64(valueFromColor(expected)), value);
    }

    void systemColorValuesComeFromThePalette()
    {
        const QPalette before = QGuiApplication::palette();
        QPalette palette = before;
        // Each palette role gets a colour of its own, so a value that is mapped to the wrong role
        // shows up in the comparisons.
        palette.setColor(QPalette::All, QPalette::Base, QColor(1, 2, 3));
        palette.setColor(QPalette::All, QPalette::Text, QColor(4, 5, 6));
        palette.setColor(QPalette::All, QPalette::Button, QColor(7, 8, 9));
        palette.setColor(QPalette::All, QPalette::ButtonText, QColor(10, 11, 12));
        palette.setColor(QPalette::All, QPalette::Window, QColor(13, 14, 15));
        QGuiApplication::setPalette(palette);
        // The same system reference can arrive as a negative number, as here, or as an unsigned
        // one, as in the lines below. As 32 bits, -2147483643 is 0x80000005, so both forms must be
        // understood.
        const QColor windowBackground = colorFromValue(-2147483643); // &H80000005, as stored
        const QColor windowText = colorFromValue(0x80000008);
        const QColor buttonFace = colorFromValue(0x8000000F);
        const QColor buttonText = colorFromValue(0x80000012);
        const QColor activeBorder = colorFromValue(0x8000000A);
        const QColor unknown = colorFromValue(0x800000FE);
        // The application's palette goes back before anything is compared, so a failing check
        // cannot leave the odd colours to later tests.
        QGuiApplication::setPalette(before);
        QCOMPARE(windowBackground, QColor(1, 2, 3));
        QCOMPARE(windowText, QColor(4, 5, 6));
        QCOMPARE(buttonFace, QColor(7, 8, 9));
        QCOMPARE(buttonText, QColor(10, 11, 12));
        QCOMPARE(activeBorder, QColor(13, 14, 15));
        // A system reference with no matching palette role gives black, not an invalid colour.
        QCOMPARE(unknown, QColor(Qt::black));
        QVERIFY(isSystemColorValue(-2147483643));
        QVERIFY(!isSystemColorValue(0x00FFFFFF));
    }

    void colorValuesAsSaved_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("value"); // -1: refused
        QTest::newRow("plain") << "8388608" << qint64(0x00800000);
        QTest::newRow("system reference") << "-2147483643" << qint64(-2147483643);
        QTest::newRow("hexadecimal reference") << "&H80000008" << qint64(-2147483640);
        QTest::newRow("fraction rounds half to even") << "254.5" << qint64(254);
        // One row down, 16777216 is 0x01000000, one more than the largest plain colour, and has no
        // system mark either. This one is above the largest signed 32-bit number, 2147483647, and
        // is refused although its bits would fit an unsigned one.
        QTest::newRow("beyond 32 bits") << "4294967295" << qint64(-1);
        QTest::newRow("neither plain nor system") << "16777216" << qint64(-1);
        QTest::newRow("no number") << "red" << qint64(-1);
        QTest::newRow("empty") << "" << qint64(-1);
    }
    void colorValuesAsSaved()
    {
        QFETCH(QString, text);
        QFETCH(qint64, value);
        const auto read = colorValueFromText(text);
        QCOMPARE(read.value_or(-1), value);
        // Whatever was accepted must survive being written out and read again. This includes
        // values whose text changes on the way, such as &H80000008, which is written as a signed
        // decimal number.
        if (read)
            QCOMPARE(colorValueFromText(colorValueText(*read)), read);
    }
    void systemReferencesAreSavedSigned()
    {
        QCOMPARE(colorValueText(0x80000005), QStringLiteral("-2147483643"));
        QCOMPARE(colorValueText(0x00FFFFFF), QStringLiteral("16777215"));
    }

    // --- yield points, busy guard, version ---

    void doEventsRunsWhatIsPending()
    {
        bool ran = false;
        // A timer of zero still fires only from the event loop, so the flag can become true only
        // if DoEvents handles pending events before it returns. The queued call adds a posted
        // event beside the timer; only the timer's effect is checked.
        QTimer::singleShot(0, this, [&ran] { ran = true; });
        QMetaObject::invokeMethod(
            this, [] {}, Qt::QueuedConnection);
        DoEvents();
        QVERIFY(ran);
    }

    void busyGuardsNest()
    {
        QVERIFY(!BusyGuard::isBusy());
        {
            BusyGuard outer;
            QVERIFY(BusyGuard::isBusy());
            {
                BusyGuard inner;
                QVERIFY(BusyGuard::isBusy());
            }
            // The end of the inner guard must not end the busy state while the outer one lives. A
            // plain flag cleared by each destructor would fail here.
            QVERIFY(BusyGuard::isBusy());
        }
        QVERIFY(!BusyGuard::isBusy());
    }

    void versionIsPackedMajorThenMinor()
    {
        // The major number is in the low byte and the minor in the byte above it. The default 4.0
        // therefore reads as 4 in the low 16 bits, and 3.10 as 10 * 256 + 3 = 2563.
        QCOMPARE(GetVersion() & 0xffffu, 4u);
        setVersionForTesting(3, 10);
        const std::uint32_t old = GetVersion();
        setVersionForTesting(3, 51);
        const std::uint32_t nt = GetVersion();
        // A negative major number ends the override. It is given before the comparisons, so that a
        // failure cannot leave a false version behind, and the last check confirms that the
        // default is back.
        setVersionForTesting(-1, 0);
        QCOMPARE(old & 0xffu, 3u);
        QCOMPARE((old >> 8) & 0xffu, 10u);
        QCOMPARE((nt >> 8) & 0xffu, 51u);
        QCOMPARE(GetVersion() & 0xffffu, 4u);
    }

    // --- the common dialog object ---

    void dialogPropertiesKeepTheirValues()
    {
        // The double takes the place of the real dialogs for as long as it lives, so it must be
        // made before the first Show call. Each answer has to be queued ahead of the dialog that
        // uses it.
        ScriptedDialogs dialogs;
        CommonDialog dialog;
        dialog.Filter = QStringLiteral("Card Files (*.qbox)|*.qbox|All Files(*.*)|*.*");
        dialog.DialogTitle = QStringLiteral("Select File to Open");
        dialog.Flags = cdl::HideReadOnly;
        dialog.InitDir = QStringLiteral("/cards");
        dialog.CancelError = true;
        dialogs.chooseFile(QStringLiteral("/cards/home.qbox"));
        dialog.ShowOpen();
        QCOMPARE(dialog.FileName, QStringLiteral("/cards/home.qbox"));

        // The next use sets only what it changes.
        dialog.DialogTitle = QStringLiteral("Save File as");
        dialogs.chooseFile(QStringLiteral("/cards/copy.qbox"));
        dialog.ShowSave();
        QCOMPARE(dialog.FileName, QStringLiteral("/cards/copy.qbox"));

        QCOMPARE(dialogs.shown().size(), 2);
        const ScriptedDialogs::Shown second = dialogs.shown().at(1);
        QCOMPARE(second.kind, QStringLiteral("save"));
        QCOMPARE(second.Filter, dialog.Filter);
        QCOMPARE(second.DialogTitle, QStringLiteral("Save File as"));
        QCOMPARE(second.Flags, cdl::HideReadOnly);
        // The record shows what the dialog was given when it opened, so the second one holds the
        // file chosen in the first. The new choice reaches FileName only after the answer.
        QCOMPARE(second.FileName, QStringLiteral("/cards/home.qbox"));
        QCOMPARE(second.InitDir, QStringLiteral("/cards"));
        QVERIFY(second.CancelError);

        dialogs.chooseColor(0x00336699);
        dialog.ShowColor();
        QCOMPARE(dialog.Color, 0x00336699u);
        dialogs.chooseFont(QStringLiteral("Courier New"), true, false, 9.75);
        dialog.ShowFont();
        QCOMPARE(dialog.FontName, QStringLiteral("Courier New"));
        QVERIFY(dialog.FontBold);
        QVERIFY(!dialog.FontItalic);
        QCOMPARE(dialog.FontSize, 9.75);
        QCOMPARE(dialogs.last().Color, 0x00336699u); // the font dialog saw the colour chosen before
        // Nothing is left in the queue, so each of the four dialogs took exactly one answer.
        QCOMPARE(dialogs.pending(), 0);
    }

    void cancelRaisesOnlyWithCancelError_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("cancelError");
        // Four dialogs, each with the switch on and off, make eight rows.
        for (const char* kind : {"open", "save", "color", "font"}) {
            QTest::addRow("%s, cancel error on", kind) << QString::fromLatin1(kind) << true;
            QTest::addRow("%s, cancel error off", kind) << QString::fromLatin1(kind) << false;
        }
    }
    void cancelRaisesOnlyWithCancelError()
    {
        QFETCH(QString, kind);
        QFETCH(bool, cancelError);
        ScriptedDialogs dialogs;
        CommonDialog dialog;
        // The properties hold recognisable values before the dialog is shown, so that the checks
        // at the end can tell when a cancelled dialog has overwritten one of them.
        dialog.FileName = QStringLiteral("*.qbox");
        dialog.Color = 0x00404040;
        dialog.FontName = QStringLiteral("Arial");
        dialog.FontSize = 12;
        dialog.CancelError = cancelError;
        dialogs.cancel();
        bool raised = false;
        try {
            if (kind == QLatin1String("open"))
                dialog.ShowOpen();
            else if (kind == QLatin1String("save"))
                dialog.ShowSave();
            else if (kind == QLatin1String("color"))
                dialog.ShowColor();
            else
                dialog.ShowFont();
        } catch (const DialogCancelled&) {
            raised = true;
        }
        // The exception must come when CancelError is on and must not come when it is off. In both
        // cases the dialog was really shown once and the properties keep what they held.
        QCOMPARE(raised, cancelError);
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.last().kind, kind);
        QCOMPARE(dialog.FileName, QStringLiteral("*.qbox"));
        QCOMPARE(dialog.Color, 0x00404040u);
        QCOMPARE(dialog.FontName, QStringLiteral("Arial"));
        QCOMPARE(dialog.FontSize, 12.0);
        QCOMPARE(DialogCancelled::Number, 32755);
    }

    // --- the folder of the user's files ---

    // Each place is "" (none), "made" (an existing folder), "missing" (a folder that is not
    // there) or "program" (the program's own folder).
    void documentsFolderIsTheFirstUsablePlace_data()
    {
        QTest::addColumn<QString>("openFile");
        QTest::addColumn<QString>("lastUsed");
        QTest::addColumn<bool>("documents");
        QTest::addColumn<QString>("expected"); // "open", "last", "documents" or "home"
        QTest::newRow("the open file's folder first") << "made"
                                                      << "made" << true << "open";
        QTest::newRow("then the one last used") << ""
                                                << "made" << true << "last";
        QTest::newRow("then Documents") << ""
                                        << "" << true << "documents";
        QTest::newRow("then HOME") << ""
                                   << "" << false << "home";
        QTest::newRow("folders that are gone are passed over") << "missing"
                                                               << "missing" << false << "home";
        QTest::newRow("never the program's folder, for the open file") << "program"
                                                                       << "made" << true << "last";
        QTest::newRow("never the program's folder, as the one last used")
            << ""
            << "program" << true << "documents";
    }
    void documentsFolderIsTheFirstUsablePlace()
    {
        QFETCH(QString, openFile);
        QFETCH(QString, lastUsed);
        QFETCH(bool, documents);
        QFETCH(QString, expected);
        QTemporaryDir root;
        const QDir dir(root.path());
        dir.mkpath(QStringLiteral("program"));
        dir.mkpath(QStringLiteral("open"));
        dir.mkpath(QStringLiteral("last"));
        // Makes the program folder one that exists and is usable in every other way, so the rows
        // with program show that it is passed over for what it is and not because it is missing.
        setExecutableFolderForTesting(dir.filePath(QStringLiteral("program")));
        const QString documentsPath = QDir::home().filePath(QStringLiteral("Documents"));
        if (documents)
            QDir().mkpath(documentsPath);
        // Turns a word from the table into a path. The missing kind lies under a folder that is
        // never created, and an empty kind gives an empty path.
        const auto place = [&](const QString& kind, const QString& own) -> QString {
            if (kind == QLatin1String("made"))
                return dir.filePath(own);
            if (kind == QLatin1String("missing"))
                return dir.filePath(QStringLiteral("gone/") + own);
            if (kind == QLatin1String("program"))
                return dir.filePath(QStringLiteral("program"));
            return {};
        };
        const QString open = place(openFile, QStringLiteral("open"));
        // With nothing in the column the setting is not written at all, so those rows test a
        // program that has not yet remembered a folder.
        if (!lastUsed.isEmpty())
            saveSetting(App, QStringLiteral("qboxFolders"), QStringLiteral("LastUsed"),
                        place(lastUsed, QStringLiteral("last")));

        const QString found =
            documentsFolder(open.isEmpty() ? QString() : open + QStringLiteral("/home.qbox"));
        // The override and the Documents folder are both undone before the comparison. A Documents
        // folder left by one row would be found in the rows that expect HOME.
        setExecutableFolderForTesting(QString());
        QDir(documentsPath).removeRecursively();
        const QString wanted = expected == QLatin1String("open")        ? dir.filePath("open")
                               : expected == QLatin1String("last")      ? dir.filePath("last")
                               : expected == QLatin1String("documents") ? documentsPath
                                                                        : QDir::homePath();
        QCOMPARE(found, wanted);
    }

    void fileDialogsRememberTheFolderChosen()
    {
        QTemporaryDir root;
        const QDir dir(root.path());
        dir.mkpath(QStringLiteral("first"));
        dir.mkpath(QStringLiteral("second"));
        ScriptedDialogs dialogs;
        CommonDialog dialog;
        // Only the folders exist, not the chosen files; what is remembered is the folder of the
        // answer. With no open file and that folder saved, documentsFolder has to return it.
        dialogs.chooseFile(dir.filePath(QStringLiteral("first/old.crd")));
        dialog.ShowOpen();
        QCOMPARE(documentsFolder(QString()), dir.filePath(QStringLiteral("first")));
        dialogs.chooseFile(dir.filePath(QStringLiteral("second/new.qbox")));
        dialog.ShowSave();
        QCOMPARE(documentsFolder(QString()), dir.filePath(QStringLiteral("second")));
        // A cancel keeps the folder as it was.
        dialog.FileName = dir.filePath(QStringLiteral("first/old.crd"));
        // FileName was pointed at the first folder just before, so this also fails if the folder
        // is taken from the property instead of from an accepted answer.
        dialogs.cancel();
        dialog.ShowOpen();
        QCOMPARE(documentsFolder(QString()), dir.filePath(QStringLiteral("second")));
        // The one kept outlives the program.
        QCOMPARE(getSetting(App, QStringLiteral("qboxFolders"), QStringLiteral("LastUsed")),
                 dir.filePath(QStringLiteral("second")));
    }

    void saveAddsTheDefaultExtensionToANameWithout_data()
    {
        // The default extension is given without its dot and is added only when the name has none.
        // Only the last part of the path counts, so the dot in /cards.d/home does not stop it from
        // becoming /cards.d/home.qbox.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("defaultExt");
        QTest::addColumn<QString>("saved");
        QTest::newRow("no extension") << "/cards/home"
                                      << "qbox"
                                      << "/cards/home.qbox";
        QTest::newRow("an extension of its own") << "/cards/home.txt"
                                                 << "qbox"
                                                 << "/cards/home.txt";
        QTest::newRow("a dot in the folder only") << "/cards.d/home"
                                                  << "qbox"
                                                  << "/cards.d/home.qbox";
        // The dot at the end counts as an extension already given, though an empty one, so the
        // user can save a name without the default.
        QTest::newRow("a name ending in a dot") << "/cards/home."
                                                << "qbox"
                                                << "/cards/home.";
        QTest::newRow("no default extension") << "/cards/home"
                                              << ""
                                              << "/cards/home";
    }
    void saveAddsTheDefaultExtensionToANameWithout()
    {
        QFETCH(QString, typed);
        QFETCH(QString, defaultExt);
        QFETCH(QString, saved);
        ScriptedDialogs dialogs;
        CommonDialog dialog;
        dialog.DefaultExt = defaultExt;
        dialogs.chooseFile(typed);
        dialog.ShowSave();
        QCOMPARE(dialog.FileName, saved);
        // An open dialog takes the name as it is.
        dialogs.chooseFile(typed);
        dialog.ShowOpen();
        QCOMPARE(dialog.FileName, typed);
    }

    void helpIsRecordedWithoutAnAnswer()
    {
        ScriptedDialogs dialogs;
        CommonDialog dialog;
        dialog.HelpFile = QStringLiteral("/opt/quillbox/QBOX.HLP");
        dialog.HelpCommand = cdl::HelpFinder;
        // No answer is queued, yet the double does not fail the test as it would for the other
        // dialogs: help has nothing to return, so it is only recorded.
        dialog.ShowHelp();
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.last().kind, QStringLiteral("help"));
        QCOMPARE(dialogs.last().HelpFile, dialog.HelpFile);
        QCOMPARE(dialogs.last().HelpCommand, cdl::HelpFinder);
    }

    // --- the test doubles ---

    void scriptedPromptsAnswerInOrderAndRecord()
    {
        ScriptedPrompts prompts;
        // Buttons and typed text share one queue and are used strictly in the order given, so the
        // calls below must alternate in the same way: box, input, box.
        prompts.expect(Yes);
        prompts.expectInput(QStringLiteral("export"));
        prompts.expect(No);
        QCOMPARE(prompts.pending(), 3);

        QCOMPARE(MsgBox(QStringLiteral("A card file isn't open\rWould you like to create one?"),
                        YesNo | Question),
                 Yes);
        QCOMPARE(qbox::platform::prompts().inputBox(
                     QStringLiteral("Enter the file name to export to."),
                     QStringLiteral("Quillbox Export"), QStringLiteral("FileName")),
                 QStringLiteral("export"));
        QCOMPARE(MsgBox(QStringLiteral("Delete?"), YesNo | Question, QStringLiteral("Other")), No);

        QCOMPARE(prompts.pending(), 0);
        QCOMPARE(prompts.prompts().size(), 3);
        const auto first = prompts.prompts().at(0);
        QCOMPARE(first.text,
                 QStringLiteral("A card file isn't open\rWould you like to create one?"));
        // No title was passed to that box, so it got the program's name; the third box shows that
        // a title given by the caller is kept.
        QCOMPARE(first.title, QStringLiteral("Quillbox"));
        QCOMPARE(first.style, YesNo | Question);
        QVERIFY(!first.input);
        const auto input = prompts.prompts().at(1);
        QVERIFY(input.input);
        QCOMPARE(input.title, QStringLiteral("Quillbox Export"));
        QCOMPARE(input.defaultText, QStringLiteral("FileName"));
        QCOMPARE(prompts.last().title, QStringLiteral("Other"));
    }

    void unexpectedPromptFailsTheTest_data()
    {
        // With no usable answer the double still has to return something, since the calling code
        // goes on. It picks a button that the box really has: No for Yes/No, Cancel where there is
        // one, Abort for Abort/Retry/Ignore and OK for a lone OK.
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("queued"); // 0: nothing queued
        QTest::addColumn<int>("returned");
        QTest::newRow("Yes/No") << int(YesNo | Question) << 0 << int(No);
        QTest::newRow("Yes/No/Cancel") << int(YesNoCancel) << 0 << int(Cancel);
        QTest::newRow("Retry/Cancel") << int(RetryCancel | Exclamation) << 0 << int(Cancel);
        QTest::newRow("OK") << int(OKOnly | Information) << 0 << int(OK);
        QTest::newRow("Abort/Retry/Ignore") << int(AbortRetryIgnore) << 0 << int(Abort);
        // An answer is queued, but Yes is not on a box with only an OK button. It counts as a
        // mistake in the test, just like an empty queue, and OK is returned instead.
        QTest::newRow("answer that is no button") << int(OKOnly) << int(Yes) << int(OK);
    }
    void unexpectedPromptFailsTheTest()
    {
        QFETCH(int, style);
        QFETCH(int, queued);
        QFETCH(int, returned);
        ScriptedPrompts prompts;
        if (queued)
            prompts.expect(MsgResult(queued));
        // This applies to the next check that is run, which is the one inside the double during
        // MsgBox, so it must stay directly before that call. If the double did not fail, the
        // expectation would fall on the comparison below, whose success QTest would then report as
        // a failure.
        QEXPECT_FAIL("", "the double fails the test on a prompt it has no answer for", Continue);
        const MsgResult answer = MsgBox(QStringLiteral("Surprise"), style);
        QCOMPARE(int(answer), returned);
        QCOMPARE(prompts.prompts().size(), 1);
        QCOMPARE(prompts.last().text, QStringLiteral("Surprise"));
    }

    void unexpectedInputBoxFailsTheTest()
    {
        ScriptedPrompts prompts;
        QEXPECT_FAIL("", "no typed text was queued", Continue);
        // The call is evaluated before its result is compared, so the double's own failing check
        // uses up the expectation and the outer comparison counts normally. The result is empty
        // and not the default text 12.
        QCOMPARE(qbox::platform::prompts().inputBox(QStringLiteral("How many?"),
                                                    QStringLiteral("Total Cards To Import"),
                                                    QStringLiteral("12")),
                 QString());
        QVERIFY(prompts.last().input);
    }

    void unexpectedDialogFailsTheTestAndCancels_data()
    {
        QTest::addColumn<bool>("queueColor");
        QTest::newRow("nothing queued") << false;
        QTest::newRow("answer of another kind") << true;
    }
    void unexpectedDialogFailsTheTestAndCancels()
    {
        QFETCH(bool, queueColor);
        ScriptedDialogs dialogs;
        if (queueColor)
            dialogs.chooseColor(0xff);
        CommonDialog dialog;
        dialog.FileName = QStringLiteral("kept");
        QEXPECT_FAIL("", "the double fails the test on a dialog it has no answer for", Continue);
        // CancelError was not switched on, so the forced cancel returns quietly and FileName must
        // be unchanged.
        dialog.ShowOpen();
        QCOMPARE(dialog.FileName, QStringLiteral("kept"));
        QCOMPARE(dialogs.shown().size(), 1);
        // Also holds for the row with a colour queued: the answer of the wrong kind is taken from
        // the queue, so it cannot be handed to a later dialog.
        QCOMPARE(dialogs.pending(), 0);
    }

    void doublesPutBackWhatWasInUse()
    {
        // The Qt boxes are in use because initTestCase put them there; the check also shows that
        // the earlier tests' doubles have all been taken out again.
        QVERIFY(dynamic_cast<QtPrompts*>(&qbox::platform::prompts()));
        DialogProvider* const before = &dialogProvider();
        {
            ScriptedPrompts outer;
            {
                ScriptedPrompts inner;
                // The cast gives both pointers the same type, as QCOMPARE needs, and the
                // comparison then asks whether it is this very object.
                QCOMPARE(&qbox::platform::prompts(), static_cast<Prompts*>(&inner));
            }
            // When the inner double ends, the outer one is back, not the Qt boxes. Each double
            // restores what it found, so they have to end in the reverse order of their making,
            // which scopes ensure.
            QCOMPARE(&qbox::platform::prompts(), static_cast<Prompts*>(&outer));
            ScriptedDialogs dialogs;
            QCOMPARE(&dialogProvider(), static_cast<DialogProvider*>(&dialogs));
        }
        QVERIFY(dynamic_cast<QtPrompts*>(&qbox::platform::prompts()));
        QCOMPARE(&dialogProvider(), before);
    }
};

// The test class with Q_OBJECT is declared in a source file and not in a header, so the generated
// moc code has to be included here, after the class, for the build to find it.
QBOX_TEST_MAIN(PlatformTest)
#include "tst_platform.moc"
