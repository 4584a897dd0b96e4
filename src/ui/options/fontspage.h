#pragma once
// The Fonts tab: samples of the main window's card title, card text and title list,
// whose fonts and text colours the user chooses with the font and colour dialogs or
// the colour slider. Their backgrounds mirror the Colors tab and are saved there.

#include "ui/options/samples.h"

#include <QPalette>

#include <array>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class ClickLabel;

// What the Fonts tab holds: the font and the text colour of each sample, by
// qbox::WindowFont.
struct FontOptions {
    PerSampleArea<SampleFont> font;
    PerSampleArea<qint64> text{};
};

class FontsPage : public SamplePage
{
    Q_OBJECT
public:
    explicit FontsPage(OptionsTab& frame);

    // The fonts and text colours the samples show now.
    FontOptions chosen() const;
    // The three text colours, saved (and so shown in the main window); the Colors tab
    // saves them too.
    static void saveTextColors(const FontOptions& options);
    std::optional<qint64> targetColor(qboxFormColor::Target target) const override;
    void setTargetColor(qboxFormColor::Target target, qint64 value) override;

    void load() override;
    void save() override { SaveFonts(); }
    void selected() override { FontsTab(); }

    void GetListFont();
    void GetContentsFont();
    void GetTitleFont();
    void FontsTab();
    void SaveFonts();

    void txtCardTitle_DblClick();
    void txtCardContents_DblClick();
    void List1_DblClick();
    void txtCardContents_KeyDown(int KeyCode, int Shift);
    void imgPaintCan1_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* txtCardTitle = nullptr;
    QPlainTextEdit* txtCardContents = nullptr;
    QListWidget* List1 = nullptr;
    QRadioButton* OptColor = nullptr;
    ClickLabel* imgPaintCan1 = nullptr;
    QRadioButton* OptStyle = nullptr;

    enum Sample { Title, Contents, List, SampleCount };
    QWidget* sample(Sample which) const;
    void loadSample(Sample which);
    void sample_DblClick(Sample which);
    void chooseTextColor(Sample which);
    void chooseFont(Sample which);
    // The slider's font target of a sample, and the sample of one.
    static qboxFormColor::Target fontTarget(Sample which);
};
