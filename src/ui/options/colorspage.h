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

class ColorsPage : public SamplePage
{
    Q_OBJECT
public:
    explicit ColorsPage(OptionsTab& frame);

    void load() override
    {
        GetParentColors();
        SetupColorsTab();
    }
    void save() override { SaveColors(); }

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

    QFrame* PicWindow = nullptr;
    QLineEdit* txtCardTitleC = nullptr;
    QLineEdit* txtCardContentsC = nullptr;
    QListWidget* List2 = nullptr;
    ClickLabel* imgPaintCan2 = nullptr;

private:
    void chooseBackColor(QWidget* element, QPalette::ColorRole role);
    FontsPage* fontsPage() const;
};
