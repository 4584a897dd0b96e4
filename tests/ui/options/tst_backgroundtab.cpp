// The Background tab of the Properties dialog, opened from the real main window: the
// preview, choosing a picture, the check box, and the save that reloads the main window.

#include "cardfile/cardfixtures.h"
#include "platform/widgets/colorvalue.h"
#include "doubles/mainwindowfixture.h"
#include "doubles/testmain.h"
#include "platform/vbconv.h"
#include "ui/controls.h"
#include "ui/drawingsurface.h"
#include "ui/main/titlelist.h"
#include "ui/options/backgroundpage.h"
#include "ui/options/clicklabel.h"
#include "ui/options/colorspage.h"
#include "ui/options/fontspage.h"
#include "ui/options/optionstab.h"
#include "ui/pictures.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

using namespace qbox::test;

namespace
{

// The picture the tests choose: seven by four, no two neighbours alike.
QImage stripes()
{
    QImage image(7, 4, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x * 36, y * 80, 255 - x * 30));
    return image;
}

// The picture as a GIF file, which Qt reads but does not write: a colour table of 128
// and 8-bit codes, a clear code first, so that each pixel is one byte as it stands.
QByteArray gifOf(const QImage& image)
{
    QList<QRgb> colors;
    QByteArray pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb rgb = image.pixel(x, y);
            if (!colors.contains(rgb))
                colors << rgb;
            pixels += char(colors.indexOf(rgb));
        }
    Q_ASSERT(colors.size() <= 128 && pixels.size() < 100); // no code grows past 8 bits
    QByteArray gif("GIF89a");
    const auto bytes = [&gif](std::initializer_list<int> values) {
        for (const int value : values)
            gif += char(value);
    };
    const int w = image.width(), h = image.height();
    bytes({w & 0xff, w >> 8, h & 0xff, h >> 8, 0xf6, 0, 0}); // 128 colours follow
    for (int i = 0; i < 128; ++i)
        bytes({qRed(colors.value(i)), qGreen(colors.value(i)), qBlue(colors.value(i))});
    bytes({0x2c, 0, 0, 0, 0, w & 0xff, w >> 8, h & 0xff, h >> 8, 0});
    bytes({7, int(pixels.size()) + 2, 0x80}); // the code size, one block, a clear code
    gif += pixels;
    bytes({0x81, 0, 0x3b}); // the end code, the blocks' end, the file's end
    return gif;
}

// The main window with its card file open and the Properties dialog on the Background tab.
struct BackgroundTab {
    // Settings made before the program starts; "file" as BmpName is the test's picture.
    void open(const QString& bmpBack = {}, const QString& bmpName = {})
    {
        QVERIFY(stripes().save(picture, "BMP"));
        if (!bmpBack.isNull())
            fx.setSetting("BmpBack", bmpBack);
        if (!bmpName.isNull())
            fx.setSetting("BmpName", bmpName == QLatin1String("file") ? picture : bmpName);
        main = fx.startWith("home.qbox", {"Apple", "Banana"});
        QVERIFY(main);
        dialog = fx.openProperties();
        QVERIFY(dialog);
        page = static_cast<BackgroundPage*>(dialog->page(OptionsTab::Background));
        ownPart<QTabWidget>(dialog, "tbsOptions")->setCurrentIndex(OptionsTab::Background);
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
    }
    ~BackgroundTab() { delete dialog.data(); }

    void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

    // Whether the panel shows the picture tiled from its top-left corner, in its top
    // corners, clear of the samples: the panel as the dialog shows it is covered.
    bool showsTiles(const QPixmap& tile) const
    {
        const QImage shown = part<qbox::ui::DrawingSurface>(page, "Picture1")->grab().toImage();
        const QImage source = tile.toImage();
        for (const int left : {0, shown.width() - 15})
            for (int y = 0; y < 15; ++y)
                for (int x = left; x < left + 15; ++x)
                    if (shown.pixel(x, y) != source.pixel(x % source.width(), y % source.height()))
                        return false;
        return true;
    }
    bool showsGrey() const
    {
        return showsTiles(qbox::ui::builtInPicture(qbox::ui::BuiltInPicture::NoPictureTile));
    }

    MainWindowFixture fx;
    const QString picture = fx.cardPath("stripes.bmp");
    qboxmain* main = nullptr;
    QPointer<OptionsTab> dialog;
    BackgroundPage* page = nullptr;
};

// Watches the main window come up again during a save: whether the dialog is shown and
// above all other windows then.
class ReloadSpy : public QObject
{
public:
    explicit ReloadSpy(QWidget* dialog) : m_dialog(dialog) { qApp->installEventFilter(this); }
    ~ReloadSpy() override { qApp->removeEventFilter(this); }

    int reloads = 0;
    bool dialogOnTop = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<qboxmain*>(watched)) {
            ++reloads;
            dialogOnTop = m_dialog && m_dialog->isVisible() &&
                          m_dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        }
        return false;
    }

private:
    QPointer<QWidget> m_dialog;
};

} // namespace

class BackgroundTabTest : public QObject
{
    Q_OBJECT

private slots:
    void opensFromTheStoredBackground_data()
    {
        QTest::addColumn<QString>("bmpBack");
        QTest::addColumn<QString>("bmpName");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<QString>("shown"); // "grey", "file" or "built-in"
        QTest::newRow("nothing stored") << QString() << QString() << false << "grey";
        QTest::newRow("a picture in use") << "True"
                                          << "file" << true << "file";
        QTest::newRow("a picture not in use") << "False"
                                              << "file" << false << "grey";
        QTest::newRow("in use, no name") << "True" << QString() << false << "grey";
        QTest::newRow("in use, Image1") << "True"
                                        << "Image1" << true << "built-in";
    }
    void opensFromTheStoredBackground()
    {
        QFETCH(QString, bmpBack);
        QFETCH(QString, bmpName);
        QFETCH(bool, ticked);
        QFETCH(QString, shown);
        BackgroundTab t;
        t.open(bmpBack, bmpName);
        BackgroundPage* page = t.page;
        QCOMPARE(part<QCheckBox>(page, "chkUseBmp")->isChecked(), ticked);
        QVERIFY(!ownPart<QPushButton>(t.dialog, "cmdApply")->isEnabled());
        const QString stored = bmpName == "file" ? t.picture : bmpName;
        QCOMPARE(part<qbox::ui::DrawingSurface>(page, "Picture1")->toolTip(),
                 stored.isEmpty() ? BackgroundPage::NoGraphicsFile : stored);
        if (shown == "grey") {
            QVERIFY(t.showsGrey());
        } else {
            QCOMPARE(part<QLabel>(page, "Image3")->size(), shown == "file" ? QSize(7, 4) : QSize(640, 12));
            QVERIFY(t.showsTiles(part<QLabel>(page, "Image3")->pixmap()));
        }

        // The samples are filled anew at every selection of the tab.
        for (int round = 0; round < 2; ++round) {
            ownPart<QTabWidget>(t.dialog, "tbsOptions")->setCurrentIndex(OptionsTab::General);
            ownPart<QTabWidget>(t.dialog, "tbsOptions")->setCurrentIndex(OptionsTab::Background);
            QCOMPARE(part<QListWidget>(page, "ListB")->count(), 20);
        }
        QCOMPARE(part<QListWidget>(page, "ListB")->item(0)->text(), QStringLiteral("Card Title 1"));
        QCOMPARE(part<QListWidget>(page, "ListB")->item(19)->text(), QStringLiteral("Card Title 20"));
        QCOMPARE(part<QLineEdit>(page, "txtCardTitleB")->text(), QStringLiteral("Card Title"));
        QCOMPARE(part<QPlainTextEdit>(page, "txtCardContentsB")->toPlainText(), QStringLiteral("Card Contents"));
    }

    // Ticked with no picture ever chosen, the save stores "Image1", and the main window is
    // loaded again behind the dialog, its card file still open.
    void tickingWithoutAPictureStoresImage1()
    {
        BackgroundTab t;
        t.open();
        BackgroundPage* page = t.page;
        QPointer<qboxmain> first = t.main;
        const QString file = session().CurrentFile();
        ReloadSpy spy(t.dialog);

        t.click(part<QCheckBox>(page, "chkUseBmp"));
        QVERIFY(ownPart<QPushButton>(t.dialog, "cmdApply")->isEnabled());
        QVERIFY(t.dialog->changes(OptionsTab::Background));
        t.click(ownPart<QPushButton>(t.dialog, "cmdApply"));
        QCOMPARE(t.fx.setting("BmpName"), QStringLiteral("Image1"));
        QCOMPARE(t.fx.setting("BmpBack"), QStringLiteral("True"));
        QCOMPARE(spy.reloads, 1);
        QVERIFY(spy.dialogOnTop);
        QTRY_VERIFY(!first);
        qboxmain* second = t.fx.window();
        QVERIFY(second && second->isVisible());
        QCOMPARE(session().CurrentFile(), file);
        QCOMPARE(part<TitleList>(second, "List1")->count(), 2);
        QVERIFY(showsTiledBackground(second));

        // The dialog is still up, among the other windows again; the main window just
        // loaded has the focus.
        QVERIFY(t.dialog && t.dialog->isVisible());
        QVERIFY(!t.dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(second));
        QTest::qWait(100);
        QCOMPARE(QApplication::activeWindow(), static_cast<QWidget*>(second));
        QVERIFY(!ownPart<QPushButton>(t.dialog, "cmdApply")->isEnabled());
        QVERIFY(!t.dialog->changes(OptionsTab::Background));
        QCOMPARE(part<qbox::ui::DrawingSurface>(page, "Picture1")->toolTip(), QStringLiteral("Image1"));

        // Cleared again, the next save leaves the window plain; the box at its saved state
        // turns Apply off, but the tab still counts as changed.
        t.click(part<QCheckBox>(page, "chkUseBmp"));
        QVERIFY(ownPart<QPushButton>(t.dialog, "cmdApply")->isEnabled());
        t.click(part<QCheckBox>(page, "chkUseBmp"));
        QVERIFY(!ownPart<QPushButton>(t.dialog, "cmdApply")->isEnabled());
        QVERIFY(t.dialog->changes(OptionsTab::Background));
        t.click(part<QCheckBox>(page, "chkUseBmp"));
        t.click(ownPart<QPushButton>(t.dialog, "cmdApply"));
        QCOMPARE(t.fx.setting("BmpBack"), QStringLiteral("False"));
        QCOMPARE(spy.reloads, 2);
        QVERIFY(spy.dialogOnTop);
        QVERIFY(!showsTiledBackground(t.fx.window()));
        QVERIFY(t.showsGrey());
        QCOMPARE(part<TitleList>(t.fx.window(), "List1")->count(), 2);
        QCOMPARE(t.fx.prompts.prompts().size(), 0);
    }

    void aChosenPictureIsTiledAndStored_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("a bitmap, ticked, OK") << "bmp" << true;
        QTest::newRow("a JPEG, not ticked, Apply") << "jpg" << false;
        QTest::newRow("a GIF, ticked, OK") << "gif" << true;
    }
    void aChosenPictureIsTiledAndStored()
    {
        QFETCH(QString, format);
        QFETCH(bool, ticked);
        BackgroundTab t;
        t.open();
        BackgroundPage* page = t.page;
        const QString path = t.fx.cardPath("stripes." + format);
        if (format == "gif")
            writeAll(path, gifOf(stripes()));
        else
            QVERIFY(stripes().save(path));

        t.fx.dialogs.chooseFile(path);
        t.click(part<ClickLabel>(page, "Image2"));
        const auto shown = t.fx.dialogs.last();
        QCOMPARE(shown.kind, QStringLiteral("open"));
        QCOMPARE(shown.DialogTitle, QStringLiteral("Select Image File as Tiled Background"));
        QVERIFY(shown.Filter.contains(QStringLiteral("|*.jpg|CompuServe files (*.GIF)|*.gif|")));
        QCOMPARE(shown.Flags, qbox::platform::cdl::HideReadOnly);
        QCOMPARE(page->BitmapName, path);
        QCOMPARE(part<qbox::ui::DrawingSurface>(page, "Picture1")->toolTip(), path);
        QCOMPARE(part<QLabel>(page, "Image3")->size(), QSize(7, 4));
        QVERIFY(t.showsTiles(part<QLabel>(page, "Image3")->pixmap()));
        QVERIFY(ownPart<QPushButton>(t.dialog, "cmdApply")->isEnabled());
        QVERIFY(t.dialog->changes(OptionsTab::Background));
        QVERIFY(!part<QCheckBox>(page, "chkUseBmp")->isChecked()); // choosing does not tick the box

        if (ticked) {
            t.click(part<QCheckBox>(page, "chkUseBmp"));
            t.click(ownPart<QPushButton>(t.dialog, "cmdOK"));
            QTRY_VERIFY(!t.dialog);
            QCOMPARE(part<QLabel>(t.fx.window(), "Image1")->size(), QSize(7, 4));
        } else {
            t.click(ownPart<QPushButton>(t.dialog, "cmdApply"));
            QVERIFY(t.showsGrey());
        }
        QCOMPARE(t.fx.setting("BmpName"), path);
        QCOMPARE(t.fx.setting("BmpBack"), qbox::platform::textFromBool(ticked));
        QCOMPARE(showsTiledBackground(t.fx.window()), ticked);
        QCOMPARE(part<TitleList>(t.fx.window(), "List1")->count(), 2);
    }

    // Neither a cancelled dialog nor a file that is no picture it can read marks a change;
    // the file's name is kept all the same, and saved when the tab is saved.
    void aFileThatCannotBeLoadedChangesNothing_data()
    {
        QTest::addColumn<bool>("cancel");
        QTest::newRow("cancelled") << true;
        QTest::newRow("a metafile") << false;
    }
    void aFileThatCannotBeLoadedChangesNothing()
    {
        QFETCH(bool, cancel);
        BackgroundTab t;
        t.open();
        BackgroundPage* page = t.page;
        // A placeable metafile's header, then nothing a picture reader takes.
        const QString path = t.fx.cardPath("drawing.wmf");
        writeAll(path, QByteArray::fromHex("d7cdc69a0000") + QByteArray(40, '\0'));
        if (cancel)
            t.fx.dialogs.cancel();
        else
            t.fx.dialogs.chooseFile(path);
        t.click(part<ClickLabel>(page, "Image2"));
        QCOMPARE(t.fx.dialogs.pending(), 0);
        QCOMPARE(page->BitmapName, cancel ? QString() : path);
        QCOMPARE(part<qbox::ui::DrawingSurface>(page, "Picture1")->toolTip(), cancel ? BackgroundPage::NoGraphicsFile : path);
        QVERIFY(!ownPart<QPushButton>(t.dialog, "cmdApply")->isEnabled());
        QVERIFY(!t.dialog->changes(OptionsTab::Background));
        QCOMPARE(part<QLabel>(page, "Image3")->size(), QSize(640, 12));
        QVERIFY(t.showsGrey());
        QCOMPARE(t.fx.prompts.prompts().size(), 0);

        t.click(part<QCheckBox>(page, "chkUseBmp"));
        t.click(ownPart<QPushButton>(t.dialog, "cmdApply"));
        QCOMPARE(t.fx.setting("BmpName"), cancel ? QStringLiteral("Image1") : path);
        QCOMPARE(t.fx.setting("BmpBack"), QStringLiteral("True"));
        // The main window tiles its own picture in place of one it cannot read.
        QVERIFY(showsTiledBackground(t.fx.window()));
        QCOMPARE(part<QLabel>(t.fx.window(), "Image1")->size(), QSize(233, 25));
    }

    // The samples take the look the Fonts and Colors tabs give their own samples; a tab
    // with another page gives nothing.
    void samplesTakeTheLookOfTheOtherTabs()
    {
        BackgroundTab t;
        t.open();
        QLineEdit* title = part<QLineEdit>(t.dialog.data(), "txtCardTitle");
        QFont font = title->font();
        font.setBold(true);
        font.setItalic(true);
        font.setPointSizeF(14.25);
        title->setFont(font);
        // As the colour dialog and the slider colour a sample.
        setSampleColor(title, QPalette::Text, qbox::platform::valueFromColor(QColor(0, 0, 200)));
        setSampleColor(part<QListWidget>(t.dialog.data(), "List2"), QPalette::Base,
                       qbox::platform::valueFromColor(QColor(250, 10, 10)));

        const auto showBackgroundTab = [&] {
            ownPart<QTabWidget>(t.dialog, "tbsOptions")->setCurrentIndex(OptionsTab::General);
            ownPart<QTabWidget>(t.dialog, "tbsOptions")->setCurrentIndex(OptionsTab::Background);
        };
        showBackgroundTab();
        BackgroundPage* page = t.page;
        QCOMPARE(part<QLineEdit>(page, "txtCardTitleB")->font().pointSizeF(), 14.25);
        QVERIFY(part<QLineEdit>(page, "txtCardTitleB")->font().bold() && part<QLineEdit>(page, "txtCardTitleB")->font().italic());
        QCOMPARE(part<QLineEdit>(page, "txtCardTitleB")->palette().color(QPalette::Text), QColor(0, 0, 200));
        QCOMPARE(part<QListWidget>(page, "ListB")->palette().color(QPalette::Base), QColor(250, 10, 10));

        t.dialog->setPage(OptionsTab::Fonts, new OptionsPage(*t.dialog, OptionsTab::Fonts));
        t.dialog->setPage(OptionsTab::Colors, new OptionsPage(*t.dialog, OptionsTab::Colors));
        QFont plain = part<QLineEdit>(page, "txtCardTitleB")->font();
        plain.setPointSizeF(8.25);
        part<QLineEdit>(page, "txtCardTitleB")->setFont(plain);
        showBackgroundTab();
        QCOMPARE(part<QLineEdit>(page, "txtCardTitleB")->font(), plain);
        QCOMPARE(part<QListWidget>(page, "ListB")->palette().color(QPalette::Base), QColor(250, 10, 10));
    }
};

QBOX_TEST_MAIN(BackgroundTabTest)
#include "tst_backgroundtab.moc"
