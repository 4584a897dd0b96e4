#pragma once
// The Colors tab: a small model of the main window, the window's background with the
// card title, card text and title list inside it, whose background colours the user
// chooses with the colour dialog or the colour slider. The model shows the fonts and
// text colours of the Fonts tab, and saving here saves those text colours as well.

#include "ui/options/samples.h"

class QFrame;
class QLineEdit;
class QListWidget;
class ClickLabel;
class FontsPage;
struct FontOptions;

// What the Colors tab holds: the window's background colour, and the background colour
// of each of its samples by qbox::WindowFont.
struct ColorOptions {
    qint64 window = 0;
    PerSampleArea<qint64> back{};
};

class ColorsPage : public SamplePage
{
    Q_OBJECT
public:
    explicit ColorsPage(OptionsTab& frame);

    // The background colours the model shows now.
    ColorOptions chosen() const;
    std::optional<qint64> targetColor(qboxFormColor::Target target) const override;
    void setTargetColor(qboxFormColor::Target target, qint64 value) override;

    void load() override
    {
        GetParentColors();
        SetupColorsTab();
    }
    void save() override { SaveColors(); }
    void selected() override { ColorsTab(); }

    void GetParentColors();
    void SetupColorsTab();
    void ColorsTab();
    void SaveColors();

    void PicWindow_Click();
    void txtCardTitleC_Click();
    void txtCardContentsC_Click();
    void List2_Click();
    void List2_DblClick();
    void imgPaintCan2_Click();

private:
    QFrame* PicWindow = nullptr;
    QLineEdit* txtCardTitleC = nullptr;
    QLineEdit* txtCardContentsC = nullptr;
    QListWidget* List2 = nullptr;
    ClickLabel* imgPaintCan2 = nullptr;

    void chooseBackColor(qboxFormColor::Target element);
    // The model's element of a background target, and the colour role that is its background.
    QWidget* element(qboxFormColor::Target target) const;
    static QPalette::ColorRole backRole(qboxFormColor::Target target);
    FontsPage* fontsPage() const;
    // The fonts and text colours of the Fonts tab's samples, shown by the model.
    void showFonts(const FontOptions& fonts);
    // The main window's background colours, as the dialog opened.
    ColorOptions m_parentColors;
};
