/*
 * Shows a small model of the main window, lets the user recolour its backgrounds and writes them
 * to the settings. The model's widgets hold the choices in their palettes: chosen() reads them,
 * while loading, the colour dialog and setTargetColor write them. On loading, GetParentColors must
 * run before SetupColorsTab, which paints from the colours it stored. Fonts and text colours are
 * borrowed from the Fonts page at loading and again whenever the tab is selected, and that page
 * takes its backgrounds from here.
 */
#include "ui/options/colorspage.h"

#include "app/commands.h"
#include "app/failures.h"
#include "app/mainview.h"
#include "app/settings.h"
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

using namespace qbox::platform;
using qbox::ui::twipsRect;
using Color = qbox::WindowColor;

using Target = qboxFormColor::Target;

ColorsPage::ColorsPage(OptionsTab& frame) : SamplePage(frame, OptionsTab::Colors)
{
    PicWindow =
        makeSample<QFrame>("PicWindow", QT_TRANSLATE_NOOP("Samples", "Window"),
                           QT_TRANSLATE_NOOP("Samples", "Click to change window background"),
                           twipsRect(200, 180, 5445, 3255), this);
    PicWindow->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    // A plain frame inside a parent does not paint its own Window colour without this, and the
    // window's background would not show in the model.
    PicWindow->setAutoFillBackground(true);
    txtCardTitleC =
        makeSample<QLineEdit>("txtCardTitleC", QT_TRANSLATE_NOOP("Samples", "Title box"),
                              QT_TRANSLATE_NOOP("Samples", "Click to change title backgroung"),
                              twipsRect(270, 360, 2895, 375), PicWindow);
    txtCardContentsC =
        makeSample<QLineEdit>("txtCardContentsC", QT_TRANSLATE_NOOP("Samples", "Contents box"),
                              QT_TRANSLATE_NOOP("Samples", "Click to change contents background"),
                              twipsRect(270, 855, 2895, 1900), PicWindow);
    // One line, at the top of the box as the card text starts.
    txtCardContentsC->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    List2 = makeSample<QListWidget>("List2", QT_TRANSLATE_NOOP("Samples", "List box"),
                                    QT_TRANSLATE_NOOP("Samples", "Click to change list background"),
                                    twipsRect(3300, 360, 1800, 2400), PicWindow);
    imgPaintCan2 = makePaintCan("imgPaintCan2", twipsRect(1500, 2880, 540, 255), PicWindow);

    const std::pair<QWidget*, void (ColorsPage::*)()> clicks[] = {
        {PicWindow, &ColorsPage::PicWindow_Click},
        {txtCardTitleC, &ColorsPage::txtCardTitleC_Click},
        {txtCardContentsC, &ColorsPage::txtCardContentsC_Click},
        {List2, &ColorsPage::List2_Click},
    };
    // QFrame and QLineEdit have no clicked signal, so a SampleClicks on each control reports the
    // mouse in the same way for all four.
    for (const auto& [control, handler] : clicks) {
        auto* watch = new SampleClicks(control);
        connect(watch, &SampleClicks::clicked, this, handler);
        if (control == List2)
            connect(watch, &SampleClicks::doubleClicked, this, &ColorsPage::List2_DblClick);
    }
    connect(imgPaintCan2, &ClickLabel::clicked, this, &ColorsPage::imgPaintCan2_Click);
}

FontsPage* ColorsPage::fontsPage() const
{
    // Can be null, and the callers test for it: without a Fonts page the model simply keeps its
    // own fonts and text colours.
    return m_frame.pageOf<FontsPage>();
}

QWidget* ColorsPage::element(Target target) const
{
    switch (target) {
    case qboxFormColor::ContentsBox:
        return txtCardContentsC;
    case qboxFormColor::ListBox:
        return List2;
    case qboxFormColor::TitleBox:
        return txtCardTitleC;
    case qboxFormColor::Window:
        return PicWindow;
    // The font targets belong to the Fonts page. The null makes targetColor answer with no value
    // and setTargetColor do nothing.
    default:
        return nullptr;
    }
}

QPalette::ColorRole ColorsPage::backRole(Target target)
{
    // The frame paints its background from Window, the edit boxes and the list from Base. Reading
    // or writing the other role would miss the colour on screen.
    return target == qboxFormColor::Window ? QPalette::Window : QPalette::Base;
}

std::optional<qint64> ColorsPage::targetColor(Target target) const
{
    if (const QWidget* shown = element(target))
        return sampleColor(shown, backRole(target));
    return std::nullopt;
}

// Paints the element and no more. chooseBackColor calls sampleRecolored and recordChange itself,
// so a new caller has to see to those too.
void ColorsPage::setTargetColor(Target target, qint64 value)
{
    if (QWidget* shown = element(target))
        setSampleColor(shown, backRole(target), value);
}

ColorOptions ColorsPage::chosen() const
{
    ColorOptions options;
    options.window = sampleColor(PicWindow, QPalette::Window);
    // The order is title, contents, list, unlike Target, which has contents, list, title.
    // SetupColorsTab, SaveColors and the Fonts page index this array by position, so a changed
    // order would swap colours between samples.
    options.back = {sampleColor(txtCardTitleC, QPalette::Base),
                    sampleColor(txtCardContentsC, QPalette::Base),
                    sampleColor(List2, QPalette::Base)};
    return options;
}

void ColorsPage::GetParentColors()
{
    const qbox::MainView& main = m_frame.mainView();
    // Without a main window m_parentColors keeps its zeros, which would paint the model black;
    // SetupColorsTab makes the same test and leaves the model alone.
    if (!main.window())
        return;
    m_parentColors.window = main.colorValue(Color::Form);
    m_parentColors.back = {main.colorValue(Color::Title), main.colorValue(Color::Contents),
                           main.colorValue(Color::List)};
}

void ColorsPage::SetupColorsTab()
{
    if (!m_frame.mainView().window())
        return;
    setSampleColor(PicWindow, QPalette::Window, m_parentColors.window);
    QWidget* const samples[] = {txtCardTitleC, txtCardContentsC, List2};
    for (size_t which = 0; which < std::size(samples); ++which)
        setSampleColor(samples[which], QPalette::Base, m_parentColors.back[which]);
    // Takes the Fonts page's samples as they are at this moment. ColorsTab repeats it on
    // selection, so later changes there are picked up.
    if (const FontsPage* fonts = fontsPage())
        showFonts(fonts->chosen());
}

void ColorsPage::showFonts(const FontOptions& fonts)
{
    // In the order of the Fonts tab's samples: title, contents, list.
    QWidget* const samples[] = {txtCardTitleC, txtCardContentsC, List2};
    for (size_t which = 0; which < std::size(samples); ++which) {
        // Only text colour and font are set here; the backgrounds, which may hold choices not yet
        // saved, stay untouched.
        setSampleColor(samples[which], QPalette::Text, fonts.text[which]);
        setSampleFont(samples[which], fonts.font[which]);
    }
}

void ColorsPage::ColorsTab()
{
    // ActiveTab and Apply are the frame's, as for every tab.
    showSampleTexts(List2, 2, txtCardTitleC, txtCardContentsC);
    // The backgrounds are this tab's own; the rest follows the Fonts tab.
    if (const FontsPage* fonts = fontsPage())
        showFonts(fonts->chosen());
}

void ColorsPage::PicWindow_Click()
{
    chooseBackColor(qboxFormColor::Window);
}

void ColorsPage::txtCardTitleC_Click()
{
    chooseBackColor(qboxFormColor::TitleBox);
}

void ColorsPage::txtCardContentsC_Click()
{
    chooseBackColor(qboxFormColor::ContentsBox);
}

void ColorsPage::List2_Click()
{
    chooseBackColor(qboxFormColor::ListBox);
}

void ColorsPage::chooseBackColor(Target target)
{
    qbox::runCommand([=, this] {
        CommonDialog& dialog = commonDialog();
        // A cancel, or a dialog that fails, leaves the element as it was.
        if (!qbox::skipOnFailure([&] {
                dialog.Flags = cdl::RGBInit;
                // Makes a cancel count as a failure, so skipOnFailure returns false and the
                // function ends. Otherwise a cancelled dialog would go on to paint dialog.Color
                // and record a change.
                dialog.CancelError = true;
                dialog.ShowColor();
            }))
            return;
        // Any colour chosen is a change, the one the element had included.
        setTargetColor(target, dialog.Color);
        // Comes after the element has its new colour, so asking this page for the target's colour
        // now gives the chosen one.
        sampleRecolored(target);
        recordChange();
    });
}

void ColorsPage::List2_DblClick()
{
    qbox::runCommand([] { MsgBox(tr("dblclick"), OKOnly); });
}

void ColorsPage::imgPaintCan2_Click()
{
    showColorSlider(qboxFormColor::Mode::Background);
}

void ColorsPage::SaveColors()
{
    // Each colour shows in the main window as it is saved. A tiled picture covers the
    // window: its colour stays as it was saved.
    const ColorOptions options = chosen();
    const BackgroundPage* background = m_frame.pageOf<BackgroundPage>();
    // Only the window's own colour depends on tiling. With a picture tiled, the title, contents
    // and list backgrounds below are still saved; with no Background page, all four are.
    if (!background || !background->chosen().tiled)
        qbox::settings().setColor(Color::Form, options.window);
    // Has to match the order in which chosen() fills options.back, since the loop pairs the two by
    // position.
    const Color backgrounds[] = {Color::Title, Color::Contents, Color::List};
    for (size_t which = 0; which < std::size(backgrounds); ++which)
        qbox::settings().setColor(backgrounds[which], options.back[which]);
    // Saves the text colours alone; the fonts shown in the model are left to the Fonts page's own
    // saving.
    if (const FontsPage* fonts = fontsPage())
        FontsPage::saveTextColors(fonts->chosen());
}
