#pragma once
// The red-green-blue colour slider: mixes a colour from its three components and gives
// it to one of the Properties dialog's samples, a background (of the Colors page's
// model) or a font colour (of the Fonts page's samples). Its opener says which by the
// mode it shows it in; opened in both modes, it offers both target lists and Apply and
// Undo act on both.
//
// It holds no settings and no samples: it is given the samples' colours as colour values
// (a system colour stays the reference it is, so Undo gives it back as such) and announces
// what it does to them. Its opener keeps one slider at a time, made on demand:
//
//     if (!m_slider) {
//         m_slider = new qboxFormColor(sampleColors(), this); // a QPointer
//         connect(m_slider, &qboxFormColor::targetColorChanged, ...); // colour the sample
//         connect(m_slider, &qboxFormColor::applied, ...); // mark the page changed, enable Apply
//     }
//     m_slider->showFor(qboxFormColor::Mode::Font);
//
// Closing the slider ends it (it is deleted), so the next opening records the colours
// to undo to afresh and starts with only its opener's list.

#include <QColor>
#include <QDialog>

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

class qboxFormColor : public QDialog
{
    Q_OBJECT
public:
    enum class Mode { Background, Font };
    // The samples, in the order of the two lists: backgrounds, then font colours.
    enum Target { ContentsBox, ListBox, TitleBox, Window, ContentsFont, ListFont, TitleFont };
    static constexpr int TargetCount = 7;
    // Colour values: 32 bits, red in the low byte, or a system colour reference.
    using TargetColors = std::array<qint64, TargetCount>;

    // The samples' colours as they are now, by Target; Undo goes back to these.
    explicit qboxFormColor(const TargetColors& colors, QWidget* parent = nullptr);

    // Makes this mode's list visible and shows the slider, or only brings it forward
    // when it is up already.
    void showFor(Mode mode);
    // A sample coloured by other means (its page's colour dialog); the sliders take it
    // up when they are next loaded from that sample.
    void setTargetColor(Target target, qint64 value);

signals:
    // Apply or Undo gives the sample this colour value.
    void targetColorChanged(qboxFormColor::Target target, qint64 value);
    // Apply in this mode: its page counts as changed, and the dialog's Apply is enabled.
    void applied(qboxFormColor::Mode mode);

protected:
    void changeEvent(QEvent* event) override;

private:
    void Form_Load();
    void Form_Activate();
    void SetFormColors();
    void SetFontColors();
    void loadSlidersFrom(std::optional<Target> target);
    void scrColor_Change();
    void txtColor_Change(QLineEdit* box, QSlider* slider);
    void cmdApply_Click();
    void cmdUndo_Click();
    // The target a list's text names, if it names one.
    std::optional<Target> targetOf(const QComboBox* list) const;
    void setSample(Target target, qint64 value);
    QColor mixedColor() const;

    QLineEdit* txtRed;
    QLineEdit* txtGreen;
    QLineEdit* txtBlue;
    QSlider* scrRed;
    QSlider* scrGreen;
    QSlider* scrBlue;
    QLabel* picColor;
    QComboBox* cboColors;
    QComboBox* cboFonts;
    QPushButton* cmdApply;
    QPushButton* cmdUndo;

    int Red = 0;
    int Green = 0;
    int Blue = 0;
    TargetColors m_colors;
    TargetColors m_undo; // recorded when the slider is loaded
};
