// The main window's look from the settings: fonts, colours, the tiled background and
// the reload that takes up a new one, driven through the real main window.

#include "app/commands.h"
#include "app/settings.h"
#include "cardfile/cardfixtures.h"
#include "doubles/mainwindowfixture.h"
#include "doubles/testmain.h"
#include "platform/widgets/colorvalue.h"
#include "ui/main/cardboxes.h"
#include "ui/main/qboxmain.h"
#include "ui/main/titlelist.h"
#include "ui/options/optionstab.h"
#include "ui/pictures.h"

#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QToolBar>

#include <sys/stat.h>

using namespace qbox::test;
using namespace qbox::platform;
using Color = qboxmain::WindowColor;

namespace
{

// Numbers the three controls 0 for the title box, 1 for the text box and 2 for the title list, so
// a loop can put the same checks to each. Any other number also gives the list. The casts are
// needed because the branches of a conditional must agree on one pointer type.
QWidget* areaControl(qboxmain* main, int n)
{
    return n == 0   ? static_cast<QWidget*>(part<QLineEdit>(main, "txtName"))
           : n == 1 ? static_cast<QWidget*>(part<CardTextEdit>(main, "txtComments"))
                    : part<TitleList>(main, "List1");
}

// The answer comes from the palette's current colour group, so it is the colour for the state the
// control is in now.
QColor roleColor(const QWidget* control, QPalette::ColorRole role)
{
    return control->palette().color(role);
}

// A strip of the left margin, clear of every control, between the toolbar and the
// status bar (where showsTiles looks).
const QRect Margin(5, 90, 10, 150);

// This is not the opposite of showsTiles: a margin that shows the wrong picture, or tiles starting
// from another corner, fails both. Tests that call the two therefore learn more than from either
// alone.
bool showsPlain(qboxmain* main, const QColor& color)
{
    const QImage shown = part<qbox::ui::DrawingSurface>(main, "clientArea")->grab().toImage();
    for (int y = Margin.top(); y <= Margin.bottom(); ++y)
        for (int x = Margin.left(); x <= Margin.right(); ++x)
            if (shown.pixelColor(x, y) != color)
                return false;
    return true;
}

// A picture file of stripes, so that where each tile starts shows.
QPixmap stripes()
{
    // The later fill wins where two overlap: (0, 0) is red, (6, 0) green, and the whole bottom row
    // blue, its red columns included. Neither 7 nor 4 divides the margin's corner (5, 90), so
    // tiling that started at the margin would not pass for tiling from the window's corner.
    QPixmap picture(7, 4);
    picture.fill(QColor(0, 96, 0));
    QPainter painter(&picture);
    painter.fillRect(0, 0, 2, 4, QColor(200, 40, 40));
    painter.fillRect(0, 3, 7, 1, QColor(20, 20, 160));
    return picture;
}

} // namespace

class AppearanceTest : public QObject
{
    Q_OBJECT

private slots:
    void noSettingsGiveTheDesignLook()
    {
        MainWindowFixture fx;
        qboxmain* main = fx.start();
        const QString system = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        for (int n = 0; n < 3; ++n) {
            const QFont font = areaControl(main, n)->font();
            QCOMPARE(font.family(), system);
            QCOMPARE(font.pointSizeF(), 9.75);
            if (n > 0) // the title box is bold while it has the focus
                QVERIFY(!font.bold());
            QVERIFY(!font.italic());
        }
        QCOMPARE(roleColor(part<QLineEdit>(main, "txtName"), QPalette::Text),
                 colorFromValue(0x80000008));
        QCOMPARE(roleColor(part<CardTextEdit>(main, "txtComments"), QPalette::Base),
                 colorFromValue(0x80000005));
        QCOMPARE(roleColor(part<TitleList>(main, "List1"), QPalette::Text), QColor(0, 0, 128));
        QCOMPARE(roleColor(part<TitleList>(main, "List1"), QPalette::Base), QColor(255, 255, 255));
        QCOMPARE(part<qbox::ui::DrawingSurface>(main, "clientArea")->backColor(),
                 colorFromValue(0x8000000A));
        // What the Properties dialog reads: system colours stay references.
        QCOMPARE(main->colorValue(Color::Form), qint64(-2147483638));
        QCOMPARE(main->colorValue(Color::Title), qint64(-2147483643));
        QCOMPARE(main->colorValue(Color::ListFont), qint64(0x800000));
        QVERIFY(!showsTiledBackground(main));
        // The window's strip at its top-left corner, under the toolbar and beyond.
        const QImage shown = part<qbox::ui::DrawingSurface>(main, "clientArea")->grab().toImage();
        QCOMPARE(shown.pixelColor(0, 100), QColor(0xBF, 0xBF, 0xBF));
        QCOMPARE(shown.pixelColor(3, 100), QColor(0xBF, 0xBF, 0xBF));
        QCOMPARE(shown.pixelColor(4, 100), QColor(Qt::black));
        QVERIFY(showsPlain(main, colorFromValue(0x8000000A)));
    }

    // Each stored value is applied on its own; one that cannot be is skipped and the
    // property keeps what it had.
    void storedLookIsApplied()
    {
        MainWindowFixture fx;
        const QString system = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
        QString family;
        // Takes the first installed face that isn't the system one; with the system face, a
        // setting that was ignored would look applied. A machine with no second face fails the
        // check below.
        for (const QString& candidate : QFontDatabase::families())
            if (candidate != system && family.isEmpty())
                family = candidate;
        QVERIFY(!family.isEmpty());
        fx.setSetting("FontName", family);
        fx.setSetting("FontNameItalic", "True");
        fx.setSetting("FontNameFontSize", "12");
        fx.setSetting("FontCommentsBold", "true");
        // All three list values are unusable, each in its own way: a face that isn't installed, a
        // size that isn't a number, and a word that is no truth value.
        fx.setSetting("FontList", "No Such Face Anywhere");
        fx.setSetting("FontListFontSize", "large");
        fx.setSetting("FontListItalic", "perhaps");
        // 255 fills only the low byte, which is red, so the title box's background becomes (255,
        // 0, 0).
        fx.setSetting("TitleColor", "255");
        fx.setSetting("ListFontColor", "-2147483640"); // the window text colour
        fx.setSetting("FormColor", "grey");
        // 16777216 is 0x1000000, one more than the largest three-byte colour, and it has no top
        // bit to make it a system colour.
        fx.setSetting("TextFontColor", "16777216"); // no colour at all
        // Read from the high byte down this is blue 0x33, green 0x66, red 0x99, which is why the
        // check below has the bytes the other way round.
        fx.setSetting("ContentsColor", "&H00336699");
        qboxmain* main = fx.start();

        const QFont title = part<QLineEdit>(main, "txtName")->font();
        QCOMPARE(title.family(), family);
        QVERIFY(title.italic());
        QCOMPARE(title.pointSizeF(), 12.0);
        QVERIFY(part<CardTextEdit>(main, "txtComments")->font().bold());
        const QFont list = part<TitleList>(main, "List1")->font();
        // With no settings at all the list has the system face at 9.75 points, but here it keeps
        // its designed face and 8.25. family() returns the name that was asked for, so this holds
        // even where that face isn't installed.
        QCOMPARE(list.family(), QStringLiteral("MS Sans Serif")); // as designed
        QCOMPARE(list.pointSizeF(), 8.25);
        QVERIFY(!list.italic());

        QCOMPARE(roleColor(part<QLineEdit>(main, "txtName"), QPalette::Base), QColor(255, 0, 0));
        QCOMPARE(roleColor(part<CardTextEdit>(main, "txtComments"), QPalette::Base),
                 QColor(0x99, 0x66, 0x33));
        QCOMPARE(roleColor(part<TitleList>(main, "List1"), QPalette::Text),
                 colorFromValue(0x80000008));
        // The reference comes back as the number that was stored, while the palette above holds
        // the real colour it stands for.
        QCOMPARE(main->colorValue(Color::ListFont), qint64(-2147483640));
        QCOMPARE(main->colorValue(Color::Title), qint64(255));
        QCOMPARE(part<qbox::ui::DrawingSurface>(main, "clientArea")->backColor(),
                 colorFromValue(0x8000000A));
        QCOMPARE(roleColor(part<CardTextEdit>(main, "txtComments"), QPalette::Text),
                 colorFromValue(0x80000008));
    }

    // On a dark desktop the colours still at the design's values follow its palette, and
    // so does the design's blue of a label; a colour the user chose shows as chosen, and
    // nothing stored changes. Back on a light desktop the design's colours come back.
    void aDarkDesktop()
    {
        const QPalette light = QApplication::palette();
        const auto restore = qScopeGuard([&] { QApplication::setPalette(light); });
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(45, 45, 48));
        dark.setColor(QPalette::WindowText, QColor(220, 220, 220));
        dark.setColor(QPalette::Base, QColor(30, 30, 32));
        dark.setColor(QPalette::Text, QColor(235, 235, 235));
        dark.setColor(QPalette::Link, QColor(120, 170, 255));
        QApplication::setPalette(dark);

        MainWindowFixture fx;
        fx.setSetting("ListFontColor", "8388608"); // the design's navy, as Properties stores it
        fx.setSetting("TitleColor", "255");        // red, chosen
        qboxmain* main = fx.start();
        auto* list = part<TitleList>(main, "List1");
        QCOMPARE(roleColor(list, QPalette::Text), dark.color(QPalette::Text));
        QCOMPARE(roleColor(list, QPalette::Base), dark.color(QPalette::Base));
        QCOMPARE(roleColor(part<QLineEdit>(main, "txtName"), QPalette::Base), QColor(255, 0, 0));
        QCOMPARE(roleColor(part<CardTextEdit>(main, "txtComments"), QPalette::Base),
                 dark.color(QPalette::Base));
        QCOMPARE(main->colorValue(Color::ListFont), qint64(0x800000));
        QCOMPARE(main->colorValue(Color::List), qint64(0xFFFFFF));
        OptionsTab* options = fx.openProperties();
        QVERIFY(options);
        QCOMPARE(roleColor(part<QLabel>(options, "lblDefaultFile"), QPalette::WindowText),
                 dark.color(QPalette::Link));
        delete options;

        QApplication::setPalette(light);
        // What the running program's loop tells each control then (a test runs no such loop).
        QEvent changed(QEvent::ApplicationPaletteChange);
        QApplication::sendEvent(part<QWidget>(main, "clientArea"), &changed);
        QCOMPARE(roleColor(list, QPalette::Text), QColor(0, 0, 128));
        QCOMPARE(roleColor(list, QPalette::Base), QColor(255, 255, 255));
        QCOMPARE(roleColor(part<QLineEdit>(main, "txtName"), QPalette::Base), QColor(255, 0, 0));
        QCOMPARE(fx.setting("ListFontColor"), QStringLiteral("8388608"));
        QCOMPARE(fx.setting("ListColor"), QString());
        QCOMPARE(fx.setting("TitleColor"), QStringLiteral("255"));
    }

    // What the Properties dialog saves shows in the window at once, from the settings
    // object's signal: the window reads nothing back from the store.
    void followsTheOptionsAsTheyAreSaved()
    {
        MainWindowFixture fx;
        fx.setSetting("FontListBold", "True");
        qboxmain* main = fx.start();
        auto* list = part<TitleList>(main, "List1");
        QVERIFY(list->font().bold());
        // Written behind the window's back, a value shows only at the next load.
        fx.setSetting("TitleColor", "255");

        QSignalSpy colors(&qbox::settings(), &qbox::Settings::colorChanged);
        qbox::settings().setColor(Color::List, 65280);
        QCOMPARE(colors.size(), 1);
        QCOMPARE(fx.setting("ListColor"), QStringLiteral("65280"));
        QCOMPARE(roleColor(list, QPalette::Base), QColor(0, 255, 0));
        QCOMPARE(main->colorValue(Color::List), qint64(65280));
        QCOMPARE(main->colorValue(Color::Title), qint64(-2147483643));

        qbox::settings().setFont(qbox::WindowFont::List, {QStringLiteral("System"), false, true, 12});
        QCOMPARE(fx.setting("FontListItalic"), QStringLiteral("True"));
        QVERIFY(!list->font().bold());
        QVERIFY(list->font().italic());
        QCOMPARE(list->font().pointSizeF(), 12.0);

        qbox::settings().setToolbar(false);
        QCOMPARE(fx.setting("Toolbar"), QStringLiteral("False"));
        QVERIFY(part<QToolBar>(main, "Toolbar2")->isHidden());
        QCOMPARE(part<QLineEdit>(main, "txtName")->y(), 14);
        qbox::settings().setToolbar(true);
        QCOMPARE(part<QLineEdit>(main, "txtName")->y(), 44);
    }

    void backgroundSettings_data()
    {
        QTest::addColumn<QString>("bmpBack");
        QTest::addColumn<QString>("bmpName"); // "file": a picture file of the test's
        QTest::addColumn<bool>("tiled");
        QTest::addColumn<bool>("builtIn");
        QTest::newRow("none") << QString() << QString() << false << false;
        QTest::newRow("True without a name") << "True" << QString() << false << false;
        QTest::newRow("True, Image1") << "True"
                                      << "Image1" << true << true;
        QTest::newRow("False, Image1") << "False"
                                       << "Image1" << false << false;
        QTest::newRow("no truth value") << "maybe"
                                        << "Image1" << false << false;
        QTest::newRow("true, a picture file") << "true"
                                              << "file" << true << false;
        // Read as a picture that cannot be read, at once, never waited on for a writer.
        QTest::newRow("true, a named pipe") << "true"
                                            << "pipe" << true << true;
    }
    void backgroundSettings()
    {
        QFETCH(QString, bmpBack);
        QFETCH(QString, bmpName);
        QFETCH(bool, tiled);
        QFETCH(bool, builtIn);
        MainWindowFixture fx;
        const QString file = fx.cardPath("stripes.bmp");
        QVERIFY(stripes().save(file, "BMP"));
        if (bmpName == "text") {
            bmpName = fx.cardPath("notes.wmf");
            writeAll(bmpName, "not a picture");
        } else if (bmpName == "file") {
            bmpName = file;
        } else if (bmpName == "pipe") {
            bmpName = fx.cardPath("picture.bmp");
            QCOMPARE(::mkfifo(QFile::encodeName(bmpName).constData(), 0600), 0);
        }
        if (!bmpBack.isNull())
            fx.setSetting("BmpBack", bmpBack);
        if (!bmpName.isNull())
            fx.setSetting("BmpName", bmpName);
        qboxmain* main = fx.start();
        QCOMPARE(showsTiledBackground(main), tiled);
        const QPixmap tile =
            builtIn ? qbox::ui::builtInPicture(qbox::ui::BuiltInPicture::BackgroundTile)
                    : stripes();
        if (builtIn)
            QCOMPARE(tile.size(), QSize(233, 25));
        QCOMPARE(part<QLabel>(main, "Image1")->size(),
                 builtIn || !tiled ? QSize(233, 25) : QSize(7, 4));
        // The tiles are kept, not drawn once: a later repaint still shows them.
        part<qbox::ui::DrawingSurface>(main, "clientArea")->update();
        QCoreApplication::processEvents();
        QCOMPARE(showsTiles(main, tile), tiled);
        QCOMPARE(showsPlain(main, part<qbox::ui::DrawingSurface>(main, "clientArea")->backColor()),
                 !tiled);
        // A resize tiles the new area as well.
        if (tiled) {
            main->resize(main->width() + 40, main->height() + 30);
            QTRY_VERIFY(
                part<qbox::ui::DrawingSurface>(main, "clientArea")
                    ->grab()
                    .toImage()
                    .pixel(part<qbox::ui::DrawingSurface>(main, "clientArea")->width() - 2,
                           part<qbox::ui::DrawingSurface>(main, "clientArea")->height() - 30) !=
                part<qbox::ui::DrawingSurface>(main, "clientArea")->backColor().rgb());
        }
    }

    // The picture file replaced on disk is what the next layout pass tiles.
    void aReplacedPictureIsTakenUp()
    {
        MainWindowFixture fx;
        const QString file = fx.cardPath("stripes.bmp");
        QVERIFY(stripes().save(file, "BMP"));
        fx.setSetting("BmpBack", "True");
        fx.setSetting("BmpName", file);
        qboxmain* main = fx.start();
        QVERIFY(showsTiles(main, stripes()));

        QPixmap other(5, 3);
        other.fill(QColor(250, 200, 0));
        QPainter(&other).fillRect(0, 0, 1, 3, QColor(10, 10, 10));
        QVERIFY(other.save(file, "BMP"));
        QFile changed(file);
        QVERIFY(changed.open(QIODevice::ReadWrite));
        QVERIFY(changed.setFileTime(QDateTime::currentDateTime().addSecs(5),
                                    QFileDevice::FileModificationTime));
        changed.close();
        runLayoutPass(main);
        QCOMPARE(part<QLabel>(main, "Image1")->size(), QSize(5, 3));
        QVERIFY(showsTiles(main, other));
    }

    void builtInPictures_data()
    {
        using qbox::ui::BuiltInPicture;
        QTest::addColumn<BuiltInPicture>("picture");
        QTest::addColumn<QSize>("size");
        QTest::newRow("tile") << BuiltInPicture::BackgroundTile << QSize(233, 25);
        // Five columns wide, which matches the columns 0 to 4 that the strip takes at the window's
        // left edge.
        QTest::newRow("strip") << BuiltInPicture::WindowStrip << QSize(5, 488);
        QTest::newRow("preview") << BuiltInPicture::BackgroundPreview << QSize(640, 12);
        QTest::newRow("no picture") << BuiltInPicture::NoPictureTile << QSize(22, 22);
    }
    void builtInPictures()
    {
        QFETCH(qbox::ui::BuiltInPicture, picture);
        QFETCH(QSize, size);
        const QImage image = qbox::ui::builtInPicture(picture).toImage();
        QCOMPARE(image.size(), size);
        // Opaque edge to edge, so that tiles meet without gaps.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QCOMPARE(image.pixelColor(x, y).alpha(), 255);
        if (picture == qbox::ui::BuiltInPicture::NoPictureTile)
            QCOMPARE(image.pixelColor(21, 0), QColor(128, 128, 128));
    }

    // The Background page's Apply: the window is unloaded and loaded again, tiled now,
    // with the same card file open, from inside the page's command.
    void aReloadTakesUpTheNewBackground()
    {
        MainWindowFixture fx;
        QPointer<qboxmain> first = fx.startWith("home.qbox", {"Apple", "Banana"});
        const QString path = session().CurrentFile();
        QVERIFY(!showsTiledBackground(first));
        fx.setSetting("BmpBack", "True");
        fx.setSetting("BmpName", "Image1");
        qboxmain* second = nullptr;
        QVERIFY(qbox::runCommand([&] { second = Module1::ReloadMainWindow(); }));
        QVERIFY(second && second != first);
        QTRY_VERIFY(!first);
        QCOMPARE(Module1::mainWindow(), second);
        QVERIFY(second->isVisible());
        QCOMPARE(session().CurrentFile(), path);
        QCOMPARE(part<TitleList>(second, "List1")->count(), 2);
        QVERIFY(showsTiledBackground(second));
        QVERIFY(
            showsTiles(second, qbox::ui::builtInPicture(qbox::ui::BuiltInPicture::BackgroundTile)));
        QCOMPARE(fx.prompts.prompts().size(), 0);
    }
};

QBOX_TEST_MAIN(AppearanceTest)
#include "tst_appearance.moc"
