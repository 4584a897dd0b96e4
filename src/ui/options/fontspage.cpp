/*
 * Lets the user change the font and text colour of three samples and saves the result. The sample
 * widgets hold the choices: loadSample fills them, chosen() reads them back, and saving and the
 * Colors page work from that reading. A double click passes through sample_DblClick, where the
 * option buttons decide between the colour dialog and the font dialog. The Sample value is the
 * common index, in the order title, contents, list, for the design table, the widgets and the
 * arrays in FontOptions, so these have to be changed together.
 */
#include "ui/options/fontspage.h"

#include "app/commands.h"
#include "app/failures.h"
#include "app/mainview.h"
#include "app/settings.h"
#include "platform/widgets/colorvalue.h"
#include "platform/events.h"
#include "platform/storedvalues.h"
#include "platform/widgets/keycodes.h"
#include "platform/vbconv.h"
#include "ui/controls.h"
#include "ui/options/clicklabel.h"
#include "ui/options/colorspage.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>


using namespace qbox::platform;
using qbox::ui::place;
using qbox::ui::makeControl;
using qbox::ui::twipsRect;
using Color = qbox::WindowColor;

namespace
{

// Ties a sample to the two main window colours it is loaded from, text and background. The text
// entry is also the one its colour is saved under.
struct SampleDesign {
    Color text;
    Color back;
    int heightAfterFontDialog; // twips
};
// In the order of FontsPage::Sample, which is that of qbox::WindowFont.
const SampleDesign Samples[] = {
    {Color::TitleFont, Color::Title, 375},
    {Color::TextFont, Color::Contents, 1815},
    {Color::ListFont, Color::List, 2790},
};

} // namespace

FontsPage::FontsPage(OptionsTab& frame) : SamplePage(frame, OptionsTab::Fonts)
{
    txtCardTitle =
        makeSample<QLineEdit>("txtCardTitle", QT_TRANSLATE_NOOP("Samples", "Title"),
                              QT_TRANSLATE_NOOP("Samples", "Dbl Click to change title font"),
                              twipsRect(225, 300, 3200, 375), this);
    txtCardContents = makeSample<QPlainTextEdit>(
        "txtCardContents", QT_TRANSLATE_NOOP("Samples", "Contents"),
        QT_TRANSLATE_NOOP("Samples", "Dbl click to change contents font"),
        twipsRect(240, 855, 3200, 2205), this);
    txtCardContents->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Both bars stay on, so the text area keeps its size whatever font the sample is given.
    txtCardContents->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtCardContents->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Key events reach the edit itself rather than its viewport, so the filter belongs here.
    txtCardContents->installEventFilter(this);
    List1 = makeSample<QListWidget>("List1", QT_TRANSLATE_NOOP("Samples", "Title list"),
                                    QT_TRANSLATE_NOOP("Samples", "Dbl Click to change list font"),
                                    twipsRect(3600, 300, 1800, 2790), this);

    OptColor =
        makeControl<QRadioButton>(QStringLiteral("OptColor"), QString(), this, tr("Font colors"));
    place(OptColor, 300, 3180, 1095, 255);
    imgPaintCan1 = makePaintCan("imgPaintCan1", twipsRect(1500, 3180, 540, 255), this);
    OptStyle =
        makeControl<QRadioButton>(QStringLiteral("OptStyle"), QString(), this, tr("Font style"));
    place(OptStyle, 2220, 3180, 1035, 255);
    // Radio buttons with the same parent exclude each other, so with this one set exactly one is
    // on and testing OptColor alone is enough.
    OptStyle->setChecked(true);
    // The row keeps its order where the desktop's font widens the captions.
    imgPaintCan1->move(std::max(imgPaintCan1->x(), OptColor->geometry().right() + 4),
                       imgPaintCan1->y());
    // Moved last, because it is measured from the paint can's final place. If OptColor's right
    // edge is at 110, the can starts at 114 or further right, and this button at least 8 beyond
    // the can's right edge.
    OptStyle->move(std::max(OptStyle->x(), imgPaintCan1->geometry().right() + 8), OptStyle->y());

    const std::pair<QWidget*, void (FontsPage::*)()> doubleClicks[] = {
        {txtCardTitle, &FontsPage::txtCardTitle_DblClick},
        {txtCardContents, &FontsPage::txtCardContents_DblClick},
        {List1, &FontsPage::List1_DblClick},
    };
    for (const auto& [control, handler] : doubleClicks)
        connect(new SampleClicks(control), &SampleClicks::doubleClicked, this, handler);
    connect(imgPaintCan1, &ClickLabel::clicked, this, &FontsPage::imgPaintCan1_Click);
}

QWidget* FontsPage::sample(Sample which) const
{
    const std::array<QWidget*, SampleCount> samples{txtCardTitle, txtCardContents, List1};
    return samples[which];
}

qboxFormColor::Target FontsPage::fontTarget(Sample which)
{
    // The two orders differ: title comes first among the samples but last among the font targets.
    // A cast or an offset would give a sample its neighbour's colour, hence the table.
    const qboxFormColor::Target targets[] = {qboxFormColor::TitleFont, qboxFormColor::ContentsFont,
                                             qboxFormColor::ListFont};
    return targets[which];
}

FontOptions FontsPage::chosen() const
{
    FontOptions options;
    for (int which = 0; which < SampleCount; ++which) {
        options.font[size_t(which)] = sampleFont(sample(Sample(which)));
        options.text[size_t(which)] = sampleColor(sample(Sample(which)), QPalette::Text);
    }
    return options;
}

std::optional<qint64> FontsPage::targetColor(qboxFormColor::Target target) const
{
    for (int which = 0; which < SampleCount; ++which)
        if (fontTarget(Sample(which)) == target)
            return sampleColor(sample(Sample(which)), QPalette::Text);
    // A background target matches no sample and gets no value; setTargetColor passes over it in
    // the same way.
    return std::nullopt;
}

void FontsPage::setTargetColor(qboxFormColor::Target target, qint64 value)
{
    for (int which = 0; which < SampleCount; ++which)
        if (fontTarget(Sample(which)) == target)
            setSampleColor(sample(Sample(which)), QPalette::Text, value);
}

void FontsPage::load()
{
    GetListFont();
    GetContentsFont();
    GetTitleFont();
}

void FontsPage::GetListFont()
{
    loadSample(List);
}

void FontsPage::GetContentsFont()
{
    loadSample(Contents);
}

void FontsPage::GetTitleFont()
{
    loadSample(Title);
}

void FontsPage::loadSample(Sample which)
{
    QWidget* control = sample(which);
    // Colours come from the main window and are skipped without one, but the font below comes from
    // the settings and is set in either case.
    if (const qbox::MainView& main = m_frame.mainView(); main.window()) {
        setSampleColor(control, QPalette::Text, main.colorValue(Samples[which].text));
        setSampleColor(control, QPalette::Base, main.colorValue(Samples[which].back));
    }
    // What is missing, or cannot be read in its form, counts as the default.
    const qbox::StoredFont stored = qbox::settings().font(qbox::WindowFont(which));
    const SampleFont defaults;
    // Each part falls back by itself: with a face stored but no size, the sample gets the stored
    // face in the default size.
    setSampleFont(control, {stored.face.value_or(defaults.face), stored.bold.value_or(defaults.bold),
                            stored.italic.value_or(defaults.italic),
                            stored.size.value_or(defaults.size)});
}

void FontsPage::FontsTab()
{
    // ActiveTab and Apply are the frame's, as for every tab.
    showSampleTexts(List1, 1, txtCardTitle, txtCardContents);
    List1->resize(List1->width(), twipsToPixels(2790));
    // Backgrounds chosen on the Colors tab show here before they are saved.
    if (const ColorsPage* colors = m_frame.pageOf<ColorsPage>()) {
        // Read from the model on the other tab, not from the settings. Its back array has the same
        // title, contents, list order, so a Sample indexes it directly.
        const ColorOptions backgrounds = colors->chosen();
        for (const Sample which : {List, Contents, Title})
            setSampleColor(sample(which), QPalette::Base, backgrounds.back[which]);
    }
}

void FontsPage::txtCardTitle_DblClick()
{
    sample_DblClick(Title);
}

void FontsPage::txtCardContents_DblClick()
{
    sample_DblClick(Contents);
}

void FontsPage::List1_DblClick()
{
    sample_DblClick(List);
}

void FontsPage::sample_DblClick(Sample which)
{
    qbox::runCommand([this, which] {
        if (OptColor->isChecked())
            chooseTextColor(which);
        else
            chooseFont(which);
    });
}

void FontsPage::chooseTextColor(Sample which)
{
    QWidget* control = sample(which);
    // Kept for the comparison below: picking the colour the sample had already is no change here,
    // whereas on the Colors tab it counts as one.
    const qint64 before = sampleColor(control, QPalette::Text);
    qint64 after = before;
    CommonDialog& dialog = commonDialog();
    // A cancel, or a dialog that fails, leaves the colour as it was.
    if (qbox::skipOnFailure([&] {
            dialog.Flags = cdl::RGBInit;
            // Turns a cancel into a failure, so dialog.Color is not read and after stays equal to
            // before.
            dialog.CancelError = true;
            dialog.ShowColor();
        }))
        after = dialog.Color;
    setSampleColor(control, QPalette::Text, after);
    sampleRecolored(fontTarget(which));
    if (after != before)
        recordChange();
    // Follows the page's whole state, not just this dialog: after a cancel, Apply stays enabled if
    // an earlier change is still waiting.
    setApplyEnabled(changed());
}

void FontsPage::chooseFont(Sample which)
{
    QWidget* control = sample(which);
    const SampleFont before = sampleFont(control);
    SampleFont after = before;
    CommonDialog& dialog = commonDialog();
    qbox::skipOnFailure([&] {
        // All four parts are preset because all four are read back afterwards. One left out would
        // return whatever the dialog held and look like the user's change.
        dialog.FontName = before.face;
        dialog.FontBold = before.bold;
        dialog.FontItalic = before.italic;
        dialog.FontSize = before.size;
        dialog.Flags = cdl::ScreenFonts;
        // A cancel hands back the presets.
        dialog.CancelError = false;
        dialog.ShowFont();
        // The last step, so a failure anywhere above leaves after as the old font and nothing is
        // recorded.
        after = {dialog.FontName, dialog.FontBold, dialog.FontItalic, float(dialog.FontSize)};
    });
    setSampleFont(control, after);
    if (after != before)
        recordChange();
    setApplyEnabled(changed());
    // Done after a cancel as well. The contents sample, laid out 2205 twips high, is 1815 high
    // from here on, while the title and the list get their laid-out heights again.
    control->resize(control->width(), twipsToPixels(Samples[which].heightAfterFontDialog));
}

bool FontsPage::eventFilter(QObject* watched, QEvent* event)
{
    // Of the keys only F1 has a use here. It is the sample's own, before any shortcut of
    // the program's (F1 opens the help elsewhere).
    if (watched == txtCardContents && event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        // Qt asks the focused widget with this event before it runs a shortcut. Accepting it makes
        // F1 arrive as an ordinary key press, which the next test picks up.
        event->accept();
        return true;
    }
    if (watched == txtCardContents && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1)
            txtCardContents_KeyDown(KeyF1, shiftState(*key));
    }
    // The key press goes on to the base class and is not swallowed here, F1 included.
    return SamplePage::eventFilter(watched, event);
}

void FontsPage::txtCardContents_KeyDown(int KeyCode, int Shift)
{
    Q_UNUSED(Shift);
    // F1 opens the slider only while font colours are being chosen. With OptStyle on it does
    // nothing here, though the filter has still claimed it from the shortcuts.
    if (KeyCode == KeyF1 && OptColor->isChecked())
        imgPaintCan1_Click();
}

void FontsPage::imgPaintCan1_Click()
{
    showColorSlider(qboxFormColor::Mode::Font);
}

void FontsPage::saveTextColors(const FontOptions& options)
{
    // Works from the options it is given and reads no widget, which lets the Colors page save the
    // same colours through it.
    for (int which = 0; which < SampleCount; ++which)
        qbox::settings().setColor(Samples[which].text, options.text[size_t(which)]);
}

void FontsPage::SaveFonts()
{
    // Each font and colour shows in the main window as it is saved.
    const FontOptions options = chosen();
    // The choices were read once, before any saving. DoEvents below lets other code run between
    // the fonts, and a single reading keeps the saved set consistent.
    saveTextColors(options);
    for (const Sample which : {List, Title, Contents}) {
        qbox::settings().setFont(qbox::WindowFont(which), options.font[which]);
        // Handles waiting events after each font, so the main window can repaint before the next
        // one is saved.
        DoEvents();
    }
    // Comes last, so a failure thrown while saving leaves the page marked as changed.
    setChanged(false);
}
