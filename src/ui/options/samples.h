#pragma once
// What the Fonts and Colors pages share: their samples, controls that stand for the main
// window's card title, card text and title list (and, on the Colors page, the window).
// A sample carries its colours as colour values, so that a system colour taken from the
// main window is saved as the reference it is, and its face name as the settings hold
// it: "System" stays "System" whatever font the desktop shows for it. Both pages open
// the one colour slider over their samples.

#include "app/settings.h"
#include "ui/controls.h"
#include "ui/options/colorslider.h"
#include "ui/options/optionstab.h"

#include <QCoreApplication>
#include <QPalette>

#include <array>
#include <optional>

class QLineEdit;
class QListWidget;
class ClickLabel;

// A sample control at its place (in pixels) with its tool tip, both named with
// QT_TRANSLATE_NOOP("Samples", ...).
template <class T>
T* makeSample(const char* name, const char* accessibleName, const char* toolTip, const QRect& place,
              QWidget* parent)
{
    auto* sample = qbox::ui::makeControl<T>(
        QString::fromLatin1(name), QCoreApplication::translate("Samples", accessibleName), parent);
    sample->setToolTip(QCoreApplication::translate("Samples", toolTip));
    sample->setGeometry(place);
    return sample;
}

// The paint can that opens the colour slider.
ClickLabel* makePaintCan(const char* name, const QRect& place, QWidget* parent);

// Text colours are the Text role; backgrounds are Base (boxes and lists) or Window (the
// window's model).
void setSampleColor(QWidget* sample, QPalette::ColorRole role, qint64 value);
qint64 sampleColor(const QWidget* sample, QPalette::ColorRole role);

using SampleFont = qbox::FontChoice;

// The card title, the card text and the title list, in the order of qbox::WindowFont.
inline constexpr int SampleAreaCount = qbox::WindowFontCount;
template <class T> using PerSampleArea = std::array<T, SampleAreaCount>;

// A face the desktop lacks keeps the font the sample shows, under its own name.
void setSampleFont(QWidget* sample, const SampleFont& font);
SampleFont sampleFont(const QWidget* sample);

// What a tab's samples show once it is selected: "Card Title  n" in the list for n =
// firstTitle ... 20, "Card Title" in the title box and "Card contents" in the text box
// (a line edit or a plain text edit).
void showSampleTexts(QListWidget* list, int firstTitle, QLineEdit* title, QWidget* contents);

// The left clicks and double-clicks on a sample (the controls inside one take their own).
// A double-click is a click and then a double-click, never two clicks. The sample shows
// the pointing hand.
class SampleClicks : public QObject
{
    Q_OBJECT
public:
    explicit SampleClicks(QWidget* sample);

signals:
    void clicked();
    void doubleClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_area;
    bool m_afterDoubleClick = false;
};

// A page whose samples the colour slider colours.
class SamplePage : public OptionsPage
{
    Q_OBJECT
public:
    using OptionsPage::OptionsPage;

    // The colour of this page's sample that the slider names, as a colour value; nothing
    // when the page has no such sample.
    virtual std::optional<qint64> targetColor(qboxFormColor::Target target) const
    {
        Q_UNUSED(target);
        return std::nullopt;
    }
    virtual void setTargetColor(qboxFormColor::Target target, qint64 value)
    {
        Q_UNUSED(target);
        Q_UNUSED(value);
    }

protected:
    // Opens the slider in this mode over the samples of both pages, or brings it forward.
    void showColorSlider(qboxFormColor::Mode mode);
    // A sample coloured another way (a colour dialog): an open slider takes it up.
    void sampleRecolored(qboxFormColor::Target target);
};
