// The colour slider, driven through its own sliders, boxes, lists and buttons.

#include "doubles/modalwindows.h"
#include "doubles/testmain.h"
#include "platform/widgets/colorvalue.h"
#include "ui/controls.h"
#include "ui/options/colorslider.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>

using namespace qbox::test;
using qbox::ui::findControl;
using Mode = qboxFormColor::Mode;

namespace
{

using qbox::platform::valueFromColor;

// The window's background as the design has it: the system colour of window backgrounds.
constexpr qint64 SystemWindowColor = -2147483643; // &H80000005

qboxFormColor::TargetColors sampleColors()
{
    qboxFormColor::TargetColors colors;
    for (int i = 0; i < qboxFormColor::TargetCount; ++i)
        colors[i] = valueFromColor(QColor(10 * i, 20 * i, 30 * i));
    colors[qboxFormColor::ListBox] = 0x0000FF80;
    colors[qboxFormColor::Window] = SystemWindowColor;
    return colors;
}

// The slider, shown in a mode, with its parts looked up.
struct Harness {
    explicit Harness(Mode mode) : slider(new qboxFormColor(sampleColors()))
    {
        for (const char* colour : {"Red", "Green", "Blue"}) {
            boxes.append(findControl<QLineEdit>(slider, QStringLiteral("txt") + colour));
            sliders.append(findControl<QSlider>(slider, QStringLiteral("scr") + colour));
        }
        preview = findControl<QLabel>(slider, QStringLiteral("picColor"));
        cboColors = findControl<QComboBox>(slider, QStringLiteral("cboColors"));
        cboFonts = findControl<QComboBox>(slider, QStringLiteral("cboFonts"));
        apply = findControl<QPushButton>(slider, QStringLiteral("cmdApply"));
        undo = findControl<QPushButton>(slider, QStringLiteral("cmdUndo"));
        slider->showFor(mode);
    }
    ~Harness() { delete slider.data(); }

    bool ready() { return QTest::qWaitForWindowActive(slider); }

    QList<int> components() const
    {
        return {sliders[0]->value(), sliders[1]->value(), sliders[2]->value()};
    }
    QStringList texts() const { return {boxes[0]->text(), boxes[1]->text(), boxes[2]->text()}; }
    QColor shown() const { return preview->palette().color(QPalette::Window); }
    void mix(int red, int green, int blue)
    {
        sliders[0]->setValue(red);
        sliders[1]->setValue(green);
        sliders[2]->setValue(blue);
    }

    QPointer<qboxFormColor> slider;
    QList<QLineEdit*> boxes;
    QList<QSlider*> sliders;
    QLabel* preview;
    QComboBox* cboColors;
    QComboBox* cboFonts;
    QPushButton* apply;
    QPushButton* undo;
};

using Change = QPair<int, qint64>;

QList<Change> changes(const QSignalSpy& spy)
{
    QList<Change> result;
    for (const QList<QVariant>& call : spy)
        result.append({call.at(0).value<int>(), call.at(1).value<qint64>()});
    return result;
}

qint64 plain(int red, int green, int blue)
{
    return red + 256 * green + 65536 * blue;
}

} // namespace

class ColorSliderTest : public QObject
{
    Q_OBJECT

private slots:
    // Coming up, the slider loads its sliders from the sample its list names; choosing
    // another entry loads that one.
    void slidersComeFromTheTarget()
    {
        QList<int> loaded;
        QStringList lists;
        auto answer = whenShown<qboxFormColor>([&](qboxFormColor* slider) {
            for (const char* colour : {"Red", "Green", "Blue"})
                loaded << findControl<QSlider>(slider, QStringLiteral("scr") + colour)->value();
            for (const char* list : {"cboColors", "cboFonts"})
                if (!findControl<QComboBox>(slider, QString::fromLatin1(list))->isHidden())
                    lists << QString::fromLatin1(list);
        });
        Harness h(Mode::Font);
        QVERIFY(h.ready());
        QTRY_VERIFY(!loaded.isEmpty());
        QCOMPARE(lists, QStringList{"cboFonts"});
        QCOMPARE(h.cboFonts->currentText(), QStringLiteral("Contents font"));
        QCOMPARE(loaded, (QList<int>{40, 80, 120})); // the contents font's colour
        QCOMPARE(h.texts(), (QStringList{"40", "80", "120"}));
        QCOMPARE(h.shown(), QColor(40, 80, 120));

        // The list's own entries in the other mode: &H0000FF80 splits into 128, 255, 0.
        h.slider->showFor(Mode::Background);
        h.cboColors->setFocus();
        QTest::keyClick(h.cboColors, Qt::Key_Down);
        QCOMPARE(h.cboColors->currentText(), QStringLiteral("List box"));
        QCOMPARE(h.components(), (QList<int>{128, 255, 0}));
        QCOMPARE(h.shown(), QColor(128, 255, 0));

        // Typing a font target's name loads it; a name of no target changes nothing.
        h.cboFonts->setEditText(QStringLiteral("Title font"));
        QCOMPARE(h.components(), (QList<int>{60, 120, 180}));
        h.cboFonts->setEditText(QStringLiteral("Title"));
        QCOMPARE(h.components(), (QList<int>{60, 120, 180}));
    }

    void typedComponents_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("component");
        QTest::addColumn<QString>("shown");
        QTest::newRow("above 255") << 100 << "300" << 255 << "255";
        QTest::newRow("above 255 at the end already") << 255 << "300" << 255 << "255";
        QTest::newRow("fraction rounds") << 100 << "12.7" << 13 << "13";
        QTest::newRow("number first") << 100 << "7 apples" << 7 << "7";
        QTest::newRow("no number") << 100 << "abc" << 0 << "0";
        QTest::newRow("below 0") << 100 << "-5" << 0 << "0";
    }
    void typedComponents()
    {
        QFETCH(int, before);
        QFETCH(QString, typed);
        QFETCH(int, component);
        QFETCH(QString, shown);
        Harness h(Mode::Background);
        QVERIFY(h.ready());
        h.mix(1, before, 3);
        h.boxes[1]->setText(typed);
        QCOMPARE(h.sliders[1]->value(), component);
        QCOMPARE(h.boxes[1]->text(), shown);
        QCOMPARE(h.shown(), QColor(1, component, 3));
    }

    // Typed key by key, the value is corrected as the slider takes it.
    void typingAboveTheRange()
    {
        Harness h(Mode::Background);
        QVERIFY(h.ready());
        h.boxes[1]->selectAll();
        QTest::keyClicks(h.boxes[1], QStringLiteral("300"));
        QCOMPARE(h.boxes[1]->text(), QStringLiteral("255"));
        QCOMPARE(h.sliders[1]->value(), h.sliders[1]->maximum());
    }

    // Apply gives the named sample the mixed colour and marks its page changed; Undo
    // goes back to the colour from when the slider came up, however often it applied.
    void applyAndUndo()
    {
        Harness h(Mode::Font);
        QVERIFY(h.ready());
        QSignalSpy colored(h.slider.data(), &qboxFormColor::targetColorChanged);
        QSignalSpy applied(h.slider.data(), &qboxFormColor::applied);
        h.cboFonts->setEditText(QStringLiteral("List font"));
        h.mix(1, 2, 3);
        h.apply->click();
        h.mix(4, 5, 6);
        h.apply->click();
        QCOMPARE(applied.count(), 2);
        QCOMPARE(applied.first().at(0).value<Mode>(), Mode::Font);
        h.undo->click();
        QCOMPARE(applied.count(), 2); // Undo marks nothing
        QCOMPARE(changes(colored),
                 (QList<Change>{{qboxFormColor::ListFont, plain(1, 2, 3)},
                                {qboxFormColor::ListFont, plain(4, 5, 6)},
                                {qboxFormColor::ListFont, plain(50, 100, 150)}}));
        QCOMPARE(h.components(), (QList<int>{4, 5, 6})); // nor moves the sliders

        // A name of no target: Apply still marks the page, and nothing is coloured.
        colored.clear();
        h.cboFonts->setEditText(QStringLiteral("Everything"));
        h.apply->click();
        h.undo->click();
        QCOMPARE(applied.count(), 3);
        QCOMPARE(colored.count(), 0);
    }

    // A sample that held a system colour gets the reference itself back from Undo, not
    // the colour the desktop shows for it, so a save stores what was there before.
    void undoGivesBackASystemColour()
    {
        Harness h(Mode::Background);
        QVERIFY(h.ready());
        QSignalSpy colored(h.slider.data(), &qboxFormColor::targetColorChanged);
        h.cboColors->setCurrentIndex(3);
        h.cboColors->activated(3); // "Window"
        const QColor system = qbox::platform::colorFromValue(SystemWindowColor).toRgb();
        QCOMPARE(h.components(), (QList<int>{system.red(), system.green(), system.blue()}));
        h.mix(1, 2, 3);
        h.apply->click();
        h.undo->click();
        QCOMPARE(changes(colored), (QList<Change>{{qboxFormColor::Window, plain(1, 2, 3)},
                                                  {qboxFormColor::Window, SystemWindowColor}}));
    }

    // The controls stand where the window's design has them (left, top, width, height in
    // twips); the window itself is 7845 x 2235.
    void controlsAtTheirDesignPlaces_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("place");
        const struct {
            const char* name;
            QRect place;
        } design[] = {
            {"txtRed", {720, 360, 375, 285}},      {"txtGreen", {720, 720, 375, 285}},
            {"txtBlue", {720, 1080, 375, 285}},    {"scrRed", {1200, 300, 6195, 375}},
            {"scrGreen", {1200, 720, 6195, 375}},  {"scrBlue", {1200, 1140, 6195, 375}},
            {"picColor", {240, 1620, 2295, 375}},  {"cboColors", {2880, 1680, 1575, 315}},
            {"cboFonts", {2880, 1680, 1575, 315}}, {"cmdApply", {4740, 1680, 1155, 375}},
            {"cmdUndo", {6120, 1680, 1155, 375}},
        };
        for (const auto& [name, place] : design)
            QTest::newRow(name) << QString::fromLatin1(name) << place;
        // The labels keep their corner; they are as large as their captions.
        for (const auto& [name, left, top] :
             {std::tuple{"Label1", 180, 420}, std::tuple{"Label2", 180, 720},
              std::tuple{"Label3", 180, 1140}, std::tuple{"Label4", 1140, 60},
              std::tuple{"Label5", 7080, 60}})
            QTest::newRow(name) << QString::fromLatin1(name) << QRect(left, top, 0, 0);
    }
    void controlsAtTheirDesignPlaces()
    {
        QFETCH(QString, name);
        QFETCH(QRect, place);
        Harness h(Mode::Background);
        QCOMPARE(h.slider->size(), QSize(523, 149));
        const QWidget* control = findControl<QWidget>(h.slider, name);
        const QRect pixels = qbox::ui::twipsRect(place.x(), place.y(), place.width(),
                                                 place.height());
        if (place.width() == 0)
            QCOMPARE(control->pos(), pixels.topLeft());
        else
            QCOMPARE(control->geometry(), pixels);
    }

    // Opened from both pages, both lists show and Apply and Undo act on both targets.
    void openedFromBothPages()
    {
        Harness h(Mode::Background);
        QVERIFY(h.ready());
        h.slider->showFor(Mode::Font);
        QVERIFY(!h.cboColors->isHidden());
        QVERIFY(!h.cboFonts->isHidden());
        QSignalSpy colored(h.slider.data(), &qboxFormColor::targetColorChanged);
        QSignalSpy applied(h.slider.data(), &qboxFormColor::applied);
        h.mix(7, 8, 9);
        h.apply->click();
        QCOMPARE(applied.count(), 2);
        QCOMPARE(applied.at(0).at(0).value<Mode>(), Mode::Background);
        QCOMPARE(applied.at(1).at(0).value<Mode>(), Mode::Font);
        QCOMPARE(changes(colored), (QList<Change>{{qboxFormColor::ContentsBox, plain(7, 8, 9)},
                                                  {qboxFormColor::ContentsFont, plain(7, 8, 9)}}));
    }

    // A sample coloured elsewhere is what the sliders load the next time; closing the
    // slider ends it.
    void followsTheSamplesAndEndsWhenClosed()
    {
        Harness h(Mode::Background);
        QVERIFY(h.ready());
        h.slider->setTargetColor(qboxFormColor::ContentsBox, plain(9, 99, 199));
        QCOMPARE(h.components(), (QList<int>{0, 0, 0})); // not at once
        QTest::keyClick(h.cboColors, Qt::Key_Up);        // still "Contents box": no entry chosen
        h.cboColors->activated(0);
        QCOMPARE(h.components(), (QList<int>{9, 99, 199}));
        h.slider->close();
        QTRY_VERIFY(!h.slider);
    }
};

QBOX_TEST_MAIN(ColorSliderTest)
#include "tst_colorslider.moc"
