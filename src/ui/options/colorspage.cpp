#include "ui/options/colorspage.h"

#include "app/commands.h"
#include "app/failures.h"
#include "app/mainview.h"
#include "app/module1.h"
#include "platform/widgets/colorvalue.h"
#include "platform/prompts.h"
#include "ui/controls.h"
#include "ui/options/backgroundpage.h"
#include "ui/options/clicklabel.h"
#include "ui/options/fontspage.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

using namespace Module1;
using namespace qbox::platform;
using qbox::ui::twipsRect;
using Color = qbox::WindowColor;

namespace
{

// The model's font and text colour are the Fonts sample's.
void copyFontAndTextColor(const QWidget* from, QWidget* to)
{
    setSampleColor(to, QPalette::Text, sampleColor(from, QPalette::Text));
    setSampleFont(to, sampleFont(from));
}

} // namespace

ColorsPage::ColorsPage(OptionsTab& frame) : SamplePage(frame, OptionsTab::Colors)
{
    PicWindow = makeSample<QFrame>("PicWindow", "Window", "Click to change window background",
                                   twipsRect(200, 180, 5445, 3255), this);
    PicWindow->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    PicWindow->setAutoFillBackground(true);
    txtCardTitleC =
        makeSample<QLineEdit>("txtCardTitleC", "Title box", "Click to change title backgroung",
                              twipsRect(270, 360, 2895, 375), PicWindow);
    txtCardContentsC = makeSample<QLineEdit>("txtCardContentsC", "Contents box",
                                             "Click to change contents background",
                                             twipsRect(270, 855, 2895, 1900), PicWindow);
    // One line, at the top of the box as the card text starts.
    txtCardContentsC->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    List2 = makeSample<QListWidget>("List2", "List box", "Click to change list background",
                                    twipsRect(3300, 360, 1800, 2400), PicWindow);
    imgPaintCan2 = makePaintCan("imgPaintCan2", twipsRect(1500, 2880, 540, 255), PicWindow);

    const std::pair<QWidget*, void (ColorsPage::*)()> clicks[] = {
        {PicWindow, &ColorsPage::PicWindow_Click},
        {txtCardTitleC, &ColorsPage::txtCardTitleC_Click},
        {txtCardContentsC, &ColorsPage::txtCardContentsC_Click},
        {List2, &ColorsPage::List2_Click},
    };
    for (const auto& [control, handler] : clicks) {
        auto* watch = new SampleClicks(control);
        connect(watch, &SampleClicks::clicked, this, handler);
        if (control == List2)
            connect(watch, &SampleClicks::doubleClicked, this, &ColorsPage::List2_DblClick);
    }
    connect(imgPaintCan2, &ClickLabel::clicked, this, &ColorsPage::imgPaintCan2_Click);
    connect(m_frame.tbsOptions, &QTabWidget::currentChanged, this, [this](int tab) {
        if (tab == m_tab)
            ColorsTab();
    });
}

FontsPage* ColorsPage::fontsPage() const
{
    return m_frame.pageOf<FontsPage>();
}

void ColorsPage::GetParentColors()
{
    FontsPage* fonts = fontsPage();
    const qbox::MainView& main = m_frame.mainView();
    if (!fonts || !main.window())
        return;
    setSampleColor(fonts->List1, QPalette::Base, main.colorValue(Color::List));
    setSampleColor(fonts->txtCardTitle, QPalette::Base, main.colorValue(Color::Title));
    setSampleColor(fonts->txtCardContents, QPalette::Base, main.colorValue(Color::Contents));
}

void ColorsPage::SetupColorsTab()
{
    if (const qbox::MainView& main = m_frame.mainView(); main.window())
        setSampleColor(PicWindow, QPalette::Window, main.colorValue(Color::Form));
    const FontsPage* fonts = fontsPage();
    if (!fonts)
        return;
    const std::pair<const QWidget*, QWidget*> copies[] = {
        {fonts->List1, List2},
        {fonts->txtCardTitle, txtCardTitleC},
        {fonts->txtCardContents, txtCardContentsC},
    };
    for (const auto& [from, to] : copies) {
        setSampleColor(to, QPalette::Base, sampleColor(from, QPalette::Base));
        copyFontAndTextColor(from, to);
    }
}

void ColorsPage::ColorsTab()
{
    // ActiveTab and Apply are the frame's, as for every tab.
    showSampleTexts(List2, 2, txtCardTitleC, txtCardContentsC);
    // The backgrounds are this tab's own; the rest follows the Fonts tab.
    if (const FontsPage* fonts = fontsPage()) {
        copyFontAndTextColor(fonts->List1, List2);
        copyFontAndTextColor(fonts->txtCardContents, txtCardContentsC);
        copyFontAndTextColor(fonts->txtCardTitle, txtCardTitleC);
    }
}

void ColorsPage::PicWindow_Click()
{
    chooseBackColor(PicWindow, QPalette::Window);
}

void ColorsPage::txtCardTitleC_Click()
{
    chooseBackColor(txtCardTitleC, QPalette::Base);
}

void ColorsPage::txtCardContentsC_Click()
{
    chooseBackColor(txtCardContentsC, QPalette::Base);
}

void ColorsPage::List2_Click()
{
    chooseBackColor(List2, QPalette::Base);
}

void ColorsPage::chooseBackColor(QWidget* element, QPalette::ColorRole role)
{
    qbox::runCommand([=, this] {
        CommonDialog& dialog = m_frame.CommonDialog1;
        // A cancel, or a dialog that fails, leaves the element as it was.
        if (!qbox::skipOnFailure([&] {
                dialog.Flags = cdl::RGBInit;
                dialog.CancelError = true;
                dialog.ShowColor();
            }))
            return;
        // Any colour chosen is a change, the one the element had included.
        setSampleColor(element, role, dialog.Color);
        sampleRecolored(element);
        recordChange();
    });
}

void ColorsPage::List2_DblClick()
{
    qbox::runCommand([] { MsgBox(QStringLiteral("dblclick"), OKOnly); });
}

void ColorsPage::imgPaintCan2_Click()
{
    showColorSlider(qboxFormColor::Mode::Background);
}

void ColorsPage::SaveColors()
{
    // A tiled picture covers the window: its colour stays as it was saved.
    const BackgroundPage* background = m_frame.pageOf<BackgroundPage>();
    if (!background || !background->chkUseBmp->isChecked())
        SaveSetting(qbox::colorKey(Color::Form),
                    colorValueText(sampleColor(PicWindow, QPalette::Window)));
    const std::pair<Color, const QWidget*> backgrounds[] = {
        {Color::Title, txtCardTitleC},
        {Color::Contents, txtCardContentsC},
        {Color::List, List2},
    };
    for (const auto& [color, element] : backgrounds)
        SaveSetting(qbox::colorKey(color),
                    colorValueText(sampleColor(element, QPalette::Base)));
    if (FontsPage* fonts = fontsPage())
        fonts->saveTextColors();
    m_frame.mainView().SetColor();
}
