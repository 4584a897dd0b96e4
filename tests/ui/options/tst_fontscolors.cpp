// The Fonts and Colors tabs of the Properties dialog, opened from the real main window:
// their samples, the font and colour dialogs, the colour slider, and what Apply and OK
// store and show in the main window.

#include "doubles/mainwindowfixture.h"
#include "doubles/testmain.h"
#include "platform/widgets/colorvalue.h"
#include "platform/settingsstore.h"
#include "ui/controls.h"
#include "ui/main/cardboxes.h"
#include "ui/main/qboxmain.h"
#include "ui/main/titlelist.h"
#include "ui/options/backgroundpage.h"
#include "ui/options/clicklabel.h"
#include "ui/options/colorslider.h"
#include "ui/options/colorspage.h"
#include "ui/options/fontspage.h"
#include "ui/options/optionstab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSlider>
#include <QTabWidget>

using namespace qbox::test;
using namespace qbox::platform;
using Color = qboxmain::WindowColor;

namespace
{

// The main window with the Properties dialog opened from its menu.
struct Dialog {
    using Settings = QList<std::pair<const char*, const char*>>;
    // Stores the settings before the main window starts, then opens the dialog through the menu
    // and keeps pointers to its two pages. The member fx is already constructed when this body
    // runs.
    explicit Dialog(const Settings& settings = {})
    {
        for (const auto& [key, value] : settings)
            MainWindowFixture::setSetting(QLatin1String(key), QLatin1String(value));
        main = fx.start();
        fx.trigger("mnuProperties");
        // The dialog is not handed back by the menu command, so it is looked for among the
        // top-level windows. The visibility test passes over an OptionsTab that exists but is not
        // showing.
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<OptionsTab*>(window); shown && shown->isVisible())
                options = shown;
        // A QVERIFY here would only leave the constructor, and the test would go on with null
        // pointers. qFatal ends the whole run instead.
        if (!options || !QTest::qWaitForWindowActive(options))
            qFatal("the Properties dialog did not come up");
        fonts = qobject_cast<FontsPage*>(options->page(OptionsTab::Fonts));
        colors = qobject_cast<ColorsPage*>(options->page(OptionsTab::Colors));
    }
    // Runs before the members are destroyed, so the dialog goes while fx still exists. After a
    // test that closed the dialog with OK the pointer is null, and deleting null does nothing.
    ~Dialog() { delete options.data(); }

    void select(OptionsTab::Tab tab) { ownPart<QTabWidget>(options, "tbsOptions")->setCurrentIndex(tab); }
    // The click is a real mouse event, which a disabled button ignores, so this has an effect only
    // while applyOn() is true.
    void apply() { QTest::mouseClick(ownPart<QPushButton>(options, "cmdApply"), Qt::LeftButton); }
    bool applyOn() const { return ownPart<QPushButton>(options, "cmdApply")->isEnabled(); }

    MainWindowFixture fx;
    qboxmain* main = nullptr;
    // Turns null by itself when the dialog is deleted. The tests that click OK wait for exactly
    // that.
    QPointer<OptionsTab> options;
    FontsPage* fonts = nullptr;
    ColorsPage* colors = nullptr;
};

// Gives the colour as painted, after any system colour has been resolved. The tests use
// sampleColor() where they need the stored number, which can still be a reference to a system
// colour.
QColor shown(const QWidget* control, QPalette::ColorRole role)
{
    return control->palette().color(role);
}

// The keys of the options as the settings file holds them, with their values.
QMap<QString, QString> storedOptions()
{
    // Reads the file through a settings object of its own, so the result is what was stored and
    // not what a page or the main window holds in memory. Only keys directly in the group are
    // listed, each value as text.
    QSettings store(settingsFilePath(QStringLiteral("Marlow")), QSettings::IniFormat);
    store.beginGroup(QStringLiteral("qboxOptions"));
    QMap<QString, QString> options;
    for (const QString& key : store.childKeys())
        options.insert(key, store.value(key).toString());
    return options;
}

// What the second map holds that the first does not, or holds otherwise.
QMap<QString, QString> written(const QMap<QString, QString>& before,
                               const QMap<QString, QString>& after)
{
    // A key that is rewritten with the value it already had does not appear, and neither does one
    // that is gone from the second map. Expected results therefore list only new keys and changed
    // values.
    QMap<QString, QString> changed;
    for (auto it = after.begin(); it != after.end(); ++it)
        if (!before.contains(it.key()) || before[it.key()] != it.value())
            changed.insert(it.key(), it.value());
    return changed;
}

// A double-click as the desktop delivers it: press, release, double-click, release.
void doubleClick(QWidget* control)
{
    // The leading click is a full one, so a control that answers single clicks answers it before
    // the double-click arrives. The test of the model list depends on this.
    QTest::mouseClick(control, Qt::LeftButton);
    QTest::mouseDClick(control, Qt::LeftButton);
    QTest::mouseRelease(control, Qt::LeftButton);
}

// A family the desktop has, other than the one "System" gives.
QString otherFamily()
{
    // With no second family installed the system's own family comes back, so the result is still a
    // usable name.
    const QString system = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    for (const QString& family : QFontDatabase::families())
        if (family != system)
            return family;
    return system;
}

} // namespace

// Each test starts its own main window and dialog, and queues the answers to modal dialogs before
// the click that opens them. Three stages are told apart: what a sample shows, whether a tab
// counts as changed, and what Apply or OK puts into the settings file and the main window.
class FontsColorsTest : public QObject
{
    Q_OBJECT

private slots:
    void samplesOpenFromTheSettingsAndTheMainWindow()
    {
        // Mixes readable values with two that cannot be read: "maybe" is no truth value and "big"
        // is no size. The title sample should thus come up bold at 12 points, while the list and
        // contents samples keep the default font.
        Dialog d({{"FontNameFontSize", "12"},
                  {"FontNameBold", "True"},
                  {"FontListItalic", "maybe"},
                  {"FontCommentsFontSize", "big"},
                  {"ListFontColor", "255"}});
        QVERIFY(d.fonts && d.colors);
        QVERIFY(!d.applyOn());
        // With this option on, a double-click on a sample opens the font dialog. The next test
        // relies on it being the initial choice and does not click it.
        QVERIFY(part<QRadioButton>(d.fonts, "OptStyle")->isChecked());

        const SampleFont title = sampleFont(part<QLineEdit>(d.fonts, "txtCardTitle"));
        QCOMPARE(title, (SampleFont{"System", true, false, 12}));
        // Unreadable values count as their defaults.
        QCOMPARE(sampleFont(part<QPlainTextEdit>(d.fonts, "txtCardContents")), SampleFont());
        QCOMPARE(sampleFont(part<QListWidget>(d.fonts, "List1")), SampleFont());
        // "System" stands for the desktop's general font. The sample keeps that name as its
        // setting while the widget itself is drawn with the real family.
        QCOMPARE(part<QLineEdit>(d.fonts, "txtCardTitle")->font().family(),
                 QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());

        // The colours are the main window's as it shows them; a system colour stays one.
        QCOMPARE(sampleColor(part<QListWidget>(d.fonts, "List1"), QPalette::Text), 255);
        // Colour numbers hold red in the lowest byte, then green, then blue, so 255 is pure red.
        QCOMPARE(shown(part<QListWidget>(d.fonts, "List1"), QPalette::Text), QColor(Qt::red));
        QCOMPARE(sampleColor(part<QLineEdit>(d.fonts, "txtCardTitle"), QPalette::Base),
                 d.main->colorValue(Color::Title));
        // Equal numbers alone would not show that the value is still a reference. Had it been
        // resolved to plain red, green and blue, saving would fix the desktop's present colour in
        // the settings.
        QVERIFY(isSystemColorValue(sampleColor(part<QLineEdit>(d.fonts, "txtCardTitle"), QPalette::Base)));
        QCOMPARE(sampleColor(part<QFrame>(d.colors, "PicWindow"), QPalette::Window),
                 d.main->colorValue(Color::Form));
        QCOMPARE(sampleFont(part<QLineEdit>(d.colors, "txtCardTitleC")), title);
        QCOMPARE(sampleColor(part<QListWidget>(d.colors, "List2"), QPalette::Text), 255);

        // Selected twice, each tab lists its titles once.
        for (int round = 0; round < 2; ++round) {
            // The second round would double the entries if selecting a tab added its titles
            // without regard to those already there.
            d.select(OptionsTab::Fonts);
            d.select(OptionsTab::Colors);
        }
        QCOMPARE(part<QListWidget>(d.fonts, "List1")->count(), 20);
        QCOMPARE(part<QListWidget>(d.fonts, "List1")->item(0)->text(), QStringLiteral("Card Title  1"));
        QCOMPARE(part<QLineEdit>(d.fonts, "txtCardTitle")->text(), QStringLiteral("Card Title"));
        QCOMPARE(part<QPlainTextEdit>(d.fonts, "txtCardContents")->toPlainText(), QStringLiteral("Card contents"));
        // This list starts at title 2 and ends at title 20, which makes 19 entries, the last at
        // index 18.
        QCOMPARE(part<QListWidget>(d.colors, "List2")->count(), 19);
        QCOMPARE(part<QListWidget>(d.colors, "List2")->item(0)->text(), QStringLiteral("Card Title  2"));
        QCOMPARE(part<QListWidget>(d.colors, "List2")->item(18)->text(), QStringLiteral("Card Title  20"));
        QCOMPARE(part<QLineEdit>(d.colors, "txtCardContentsC")->text(), QStringLiteral("Card contents"));
        // Turning to a tab fills its samples, and that must not count as a change by the user.
        QVERIFY(!d.applyOn());
    }

    void fontDialogChangesTheSampleAndApplyShowsItInTheMainWindow()
    {
        Dialog d;
        d.select(OptionsTab::Fonts);
        ScriptedDialogs& dialogs = d.fx.dialogs;

        // Cancelled: nothing changes, but the text sample takes its shorter height.
        dialogs.cancel();
        // A scrolling widget gets its mouse events through its viewport, so the click has to go
        // there and not to the text box itself.
        doubleClick(part<QPlainTextEdit>(d.fonts, "txtCardContents")->viewport());
        const ScriptedDialogs::Shown preset = dialogs.last();
        QCOMPARE(preset.kind, QStringLiteral("font"));
        QCOMPARE(preset.FontName, QStringLiteral("System"));
        QCOMPARE(preset.FontSize, 9.75);
        QCOMPARE(preset.Flags, cdl::ScreenFonts);
        QCOMPARE(sampleFont(part<QPlainTextEdit>(d.fonts, "txtCardContents")), SampleFont());
        // At 15 twips a pixel this is 121 pixels. The colour dialog leaves the height at 2205
        // twips, or 147 pixels, as the next test checks.
        QCOMPARE(part<QPlainTextEdit>(d.fonts, "txtCardContents")->height(), twipsToPixels(1815));
        QVERIFY(!d.options->changes(OptionsTab::Fonts));
        QVERIFY(!d.applyOn());

        // The same font chosen again is no change either.
        dialogs.chooseFont("System", false, false, 9.75);
        // The answer equals the sample's present font in name, style and size, so the tab has to
        // compare the two and not just note that the dialog was accepted.
        doubleClick(part<QLineEdit>(d.fonts, "txtCardTitle"));
        QVERIFY(!d.applyOn());

        const QString family = otherFamily();
        dialogs.chooseFont(family, true, false, 12.5);
        doubleClick(part<QListWidget>(d.fonts, "List1")->viewport());
        // 12.5 and 9.75 can be held exactly in binary, so passing between float and double does
        // not disturb these comparisons.
        QCOMPARE(sampleFont(part<QListWidget>(d.fonts, "List1")), (SampleFont{family, true, false, 12.5f}));
        QVERIFY(d.options->changes(OptionsTab::Fonts));
        QVERIFY(d.applyOn());
        // No scripted answer is left over, so the double-clicks did open the dialogs meant for
        // them.
        QCOMPARE(dialogs.pending(), 0);

        // The Colors tab's model shows the new font before anything is saved.
        d.select(OptionsTab::Colors);
        QCOMPARE(part<QListWidget>(d.colors, "List2")->font().family(), family);
        QVERIFY(part<QListWidget>(d.colors, "List2")->font().bold());
        d.select(OptionsTab::Fonts);

        // Taken right before Apply, so that the difference shows only what Apply wrote.
        const auto before = storedOptions();
        d.apply();
        // Only the list's font was changed, yet all three fonts and the three text colours are
        // stored. 8388608 is 0x800000, a blue of 128 with no red or green. No background colour is
        // among the changes.
        QCOMPARE(written(before, storedOptions()),
                 (QMap<QString, QString>{
                     {"FontList", family},
                     {"FontListBold", "True"},
                     {"FontListItalic", "False"},
                     {"FontListFontSize", "12.5"},
                     {"FontName", "System"},
                     {"FontNameBold", "False"},
                     {"FontNameItalic", "False"},
                     {"FontNameFontSize", "9.75"},
                     {"FontComments", "System"},
                     {"FontCommentsBold", "False"},
                     {"FontCommentsItalic", "False"},
                     {"FontCommentsFontSize", "9.75"},
                     // The design's text colours are system colours, saved as such.
                     {"TitleFontColor", colorValueText(d.main->colorValue(Color::TitleFont))},
                     {"TextFontColor", colorValueText(d.main->colorValue(Color::TextFont))},
                     {"ListFontColor", "8388608"},
                 }));
        // The cast through qint32 keeps the sign: 0x80000008 becomes -2147483640, the form in
        // which system colours are held. Widened directly it would be 2147483656 and never match.
        QCOMPARE(d.main->colorValue(Color::TitleFont), qint64(qint32(0x80000008)));
        const QFont list = part<TitleList>(d.main, "List1")->font();
        QCOMPARE(list.family(), family);
        QVERIFY(list.bold());
        QCOMPARE(list.pointSizeF(), 12.5);
        QVERIFY(!d.options->changes(OptionsTab::Fonts));
        QVERIFY(!d.applyOn());
        // Coming back to the tab refreshes its samples, which must not mark it again after the
        // save.
        d.select(OptionsTab::General);
        d.select(OptionsTab::Fonts);
        QVERIFY(!d.applyOn());
    }

    void fontColorDialogMarksOnlyAnotherColour()
    {
        Dialog d(Dialog::Settings{{"TitleFontColor", "255"}});
        d.select(OptionsTab::Fonts);
        // From here on a double-click on a sample asks for a text colour instead of a font.
        QTest::mouseClick(part<QRadioButton>(d.fonts, "OptColor"), Qt::LeftButton);
        QVERIFY(part<QRadioButton>(d.fonts, "OptColor")->isChecked());
        ScriptedDialogs& dialogs = d.fx.dialogs;

        // The first round cancels and the second picks the colour already there. Both must leave
        // the sample at 255 and the tab unmarked.
        for (const auto answer : {0, 1}) {
            if (answer)
                dialogs.chooseColor(255); // the colour it has
            else
                dialogs.cancel();
            doubleClick(part<QLineEdit>(d.fonts, "txtCardTitle"));
            QCOMPARE(dialogs.last().kind, QStringLiteral("color"));
            QCOMPARE(dialogs.last().Flags, cdl::RGBInit);
            QVERIFY(dialogs.last().CancelError);
            QCOMPARE(sampleColor(part<QLineEdit>(d.fonts, "txtCardTitle"), QPalette::Text), 255);
            QVERIFY(!d.options->changes(OptionsTab::Fonts));
            QVERIFY(!d.applyOn());
        }
        // The height is the font dialog's business only.
        dialogs.cancel();
        doubleClick(part<QPlainTextEdit>(d.fonts, "txtCardContents")->viewport());
        QCOMPARE(part<QPlainTextEdit>(d.fonts, "txtCardContents")->height(), twipsToPixels(2205));
        QCOMPARE(dialogs.last().kind, QStringLiteral("color"));

        // Green is the middle byte, 255 * 256 = 65280, which is the number expected in the
        // settings below.
        dialogs.chooseColor(0x00FF00);
        doubleClick(part<QLineEdit>(d.fonts, "txtCardTitle"));
        QCOMPARE(shown(part<QLineEdit>(d.fonts, "txtCardTitle"), QPalette::Text), QColor(Qt::green));
        QVERIFY(d.applyOn());
        QCOMPARE(dialogs.pending(), 0);

        // OK saves the tab and shows the colour in the main window.
        QTest::mouseClick(ownPart<QPushButton>(d.options, "cmdOK"), Qt::LeftButton);
        // The dialog need not be gone as soon as the click returns, so this keeps the event loop
        // running until the pointer is null.
        QTRY_VERIFY(!d.options);
        QCOMPARE(d.fx.setting("TitleFontColor"), QStringLiteral("65280"));
        QCOMPARE(shown(part<QLineEdit>(d.main, "txtName"), QPalette::Text), QColor(Qt::green));
    }

    void colorsTabMarksEveryChosenColour()
    {
        Dialog d;
        d.select(OptionsTab::Colors);
        ScriptedDialogs& dialogs = d.fx.dialogs;

        dialogs.cancel();
        // On this tab a single click is enough to open the colour dialog, and there is no choice
        // between font and colour.
        QTest::mouseClick(part<QLineEdit>(d.colors, "txtCardTitleC"), Qt::LeftButton);
        QCOMPARE(dialogs.last().kind, QStringLiteral("color"));
        QVERIFY(!d.options->changes(OptionsTab::Colors));
        QVERIFY(!d.applyOn());

        // The list's own white, chosen again, is a change all the same.
        dialogs.chooseColor(0xFFFFFF);
        // This differs from the Fonts tab, where choosing the present colour again leaves the tab
        // unmarked.
        QTest::mouseClick(part<QListWidget>(d.colors, "List2")->viewport(), Qt::LeftButton);
        QVERIFY(d.options->changes(OptionsTab::Colors));
        QVERIFY(d.applyOn());

        // Blue 0x80, green 0xFF and red 0xFF: the later checks see it as QColor(0xFF, 0xFF, 0x80)
        // and as 8454143 in the settings.
        dialogs.chooseColor(0x80FFFF);
        QTest::mouseClick(part<QLineEdit>(d.colors, "txtCardContentsC"), Qt::LeftButton);
        // A click on the window's bare area is the window's.
        dialogs.chooseColor(0x404040);
        // Without a position the click would land in the middle of the frame, where one of the
        // sample controls may lie. A point near the corner reaches the frame itself.
        QTest::mouseClick(part<QFrame>(d.colors, "PicWindow"), Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(dialogs.pending(), 0);
        // One cancelled dialog and three answered ones, so no click opened a second dialog.
        QCOMPARE(dialogs.shown().size(), 4);

        // The Fonts samples show the backgrounds chosen here before they are saved.
        d.select(OptionsTab::Fonts);
        QCOMPARE(shown(part<QPlainTextEdit>(d.fonts, "txtCardContents"), QPalette::Base), QColor(0xFF, 0xFF, 0x80));
        d.select(OptionsTab::Colors);

        const auto before = storedOptions();
        d.apply();
        // The four backgrounds are stored together with the three text colours, but no font. The
        // title's dialog was cancelled, so its background goes out unchanged, still as a system
        // colour. 4210752 is 0x404040.
        QCOMPARE(written(before, storedOptions()),
                 (QMap<QString, QString>{
                     {"FormColor", "4210752"},
                     {"TitleColor", colorValueText(d.main->colorValue(Color::Title))},
                     {"ContentsColor", "8454143"},
                     {"ListColor", "16777215"},
                     {"TitleFontColor", colorValueText(d.main->colorValue(Color::TitleFont))},
                     {"TextFontColor", colorValueText(d.main->colorValue(Color::TextFont))},
                     {"ListFontColor", "8388608"},
                 }));
        QCOMPARE(d.main->colorValue(Color::Title), qint64(qint32(0x80000005)));
        QCOMPARE(part<qbox::ui::DrawingSurface>(d.main, "clientArea")->backColor(),
                 QColor(0x40, 0x40, 0x40));
        QCOMPARE(shown(part<CardTextEdit>(d.main, "txtComments"), QPalette::Base),
                 QColor(0xFF, 0xFF, 0x80));
        // Saved, the tab still counts as changed.
        QVERIFY(d.options->changes(OptionsTab::Colors));
        // Going away and back shows that the mark outlasts the tab change too, unlike on the Fonts
        // tab, where Apply stays off after a save.
        d.select(OptionsTab::General);
        d.select(OptionsTab::Colors);
        QVERIFY(d.applyOn());
    }

    void tiledBackgroundKeepsTheWindowColour()
    {
        Dialog d(Dialog::Settings{{"FormColor", "255"}});
        // The Background tab with its box ticked.
        part<QCheckBox>(d.options, "chkUseBmp")->setChecked(true);
        d.select(OptionsTab::Colors);
        d.fx.dialogs.chooseColor(0x00FF00);
        QTest::mouseClick(part<QFrame>(d.colors, "PicWindow"), Qt::LeftButton, {}, QPoint(4, 4));
        d.fx.dialogs.chooseColor(0xFF0000);
        QTest::mouseClick(part<QLineEdit>(d.colors, "txtCardTitleC"), Qt::LeftButton);
        d.apply();
        // Green was chosen for the window, but with the box ticked it is neither stored nor shown:
        // the setting stays 255 and the main window stays red. The title's colour, chosen in the
        // same session, is saved as usual (0xFF0000 is 16711680, blue).
        QCOMPARE(d.fx.setting("FormColor"), QStringLiteral("255"));
        QCOMPARE(part<qbox::ui::DrawingSurface>(d.main, "clientArea")->backColor(),
                 QColor(Qt::red));
        QCOMPARE(d.fx.setting("TitleColor"), QStringLiteral("16711680"));
        QCOMPARE(shown(part<QLineEdit>(d.main, "txtName"), QPalette::Base), QColor(Qt::blue));
    }

    void doubleClickOnTheModelListIsOneClickAndTheMessage()
    {
        Dialog d;
        d.select(OptionsTab::Colors);
        // Both answers are queued first because the one gesture opens both windows: the leading
        // click asks for a colour and the double-click event brings the message.
        d.fx.dialogs.cancel();
        d.fx.prompts.expect(OK);
        doubleClick(part<QListWidget>(d.colors, "List2")->viewport());
        // The release that ends the double-click must not count as another click, which would open
        // a second colour dialog.
        QCOMPARE(d.fx.dialogs.shown().size(), 1);
        QCOMPARE(d.fx.prompts.prompts().size(), 1);
        QCOMPARE(d.fx.prompts.last().text, QStringLiteral("dblclick"));
        QCOMPARE(d.fx.prompts.last().style, int(OKOnly));
        QVERIFY(!d.applyOn());
    }

    void sliderColoursTheSamplesOfBothTabs()
    {
        Dialog d;
        d.select(OptionsTab::Fonts);
        // F1 in the text sample opens it under "Font colors" only.
        QTest::keyClick(part<QPlainTextEdit>(d.fonts, "txtCardContents"), Qt::Key_F1);
        // The slider is found as a child of the dialog, and none exists until it is first asked
        // for.
        QVERIFY(!d.options->findChild<qboxFormColor*>());
        QTest::mouseClick(part<QRadioButton>(d.fonts, "OptColor"), Qt::LeftButton);
        QTest::keyClick(part<QPlainTextEdit>(d.fonts, "txtCardContents"), Qt::Key_F1);
        auto* slider = d.options->findChild<qboxFormColor*>();
        QVERIFY(slider && slider->isVisible());
        auto* cboFonts = qbox::ui::findControl<QComboBox>(slider, "cboFonts");
        auto* cboColors = qbox::ui::findControl<QComboBox>(slider, "cboColors");
        QVERIFY(!cboFonts->isHidden());
        QVERIFY(cboColors->isHidden());

        // The paint can of the Colors tab brings the same slider forward with its list.
        d.select(OptionsTab::Colors);
        QTest::mouseClick(part<ClickLabel>(d.colors, "imgPaintCan2"), Qt::LeftButton);
        // Opening it from the second tab reuses the existing window, so the list pointers fetched
        // above remain good and both lists now show.
        QCOMPARE(d.options->findChildren<qboxFormColor*>().size(), 1);
        QVERIFY(!cboColors->isHidden());
        QVERIFY(QTest::qWaitForWindowActive(slider));

        // A colour the colour dialog gives a sample is the slider's to start from.
        d.fx.dialogs.chooseColor(0x0000FF80);
        // The colour reaches the slider as the new value of its "List box" target, and choosing
        // that entry then loads it: 0x80 gives red 128 and 0xFF gives green 255.
        QTest::mouseClick(part<QListWidget>(d.colors, "List2")->viewport(), Qt::LeftButton);
        QTest::keyClick(cboColors, Qt::Key_Down); // "List box"
        auto* scrRed = qbox::ui::findControl<QSlider>(slider, "scrRed");
        auto* scrGreen = qbox::ui::findControl<QSlider>(slider, "scrGreen");
        QCOMPARE((QList<int>{scrRed->value(), scrGreen->value()}), (QList<int>{128, 255}));

        d.select(OptionsTab::General);
        // Apply is off here although the colour just chosen marked the Colors tab. Finding it on
        // further down is therefore the work of the slider's own Apply.
        QVERIFY(!d.applyOn());
        // The entry is chosen before the sliders are moved, since choosing one loads its target's
        // colour and would overwrite the mix.
        QTest::keyClick(cboFonts, Qt::Key_Down); // "List font"
        scrRed->setValue(10);
        scrGreen->setValue(20);
        qbox::ui::findControl<QSlider>(slider, "scrBlue")->setValue(30);
        // With both lists showing, one click colours two targets: the text of the list on the
        // Fonts tab and the background of the list on the Colors tab.
        QTest::mouseClick(qbox::ui::findControl<QPushButton>(slider, "cmdApply"), Qt::LeftButton);
        QVERIFY(d.options->changes(OptionsTab::Fonts));
        QVERIFY(d.options->changes(OptionsTab::Colors));
        QVERIFY(d.applyOn());
        QCOMPARE(shown(part<QListWidget>(d.fonts, "List1"), QPalette::Text), QColor(10, 20, 30));
        QCOMPARE(shown(part<QListWidget>(d.colors, "List2"), QPalette::Base), QColor(10, 20, 30));

        // OK is clicked while the General tab is in front, so it has to save the other changed
        // tabs as well.
        QTest::mouseClick(ownPart<QPushButton>(d.options, "cmdOK"), Qt::LeftButton);
        QTRY_VERIFY(!d.options);
        // 10 + 5120 + 1966080 = 1971210, stored for the text and the background alike.
        QCOMPARE(d.fx.setting("ListFontColor"), QString::number(10 + 256 * 20 + 65536 * 30));
        QCOMPARE(d.fx.setting("ListColor"), QString::number(10 + 256 * 20 + 65536 * 30));
        QCOMPARE(shown(part<TitleList>(d.main, "List1"), QPalette::Text), QColor(10, 20, 30));
    }
};

// The class uses Q_OBJECT inside a source file, so its generated moc code has to be included after
// the class definition.
QBOX_TEST_MAIN(FontsColorsTest)
#include "tst_fontscolors.moc"
