/*
 * Mixes a colour from red, green and blue sliders and gives it to the sample named in a target
 * list. The sliders lead: a number typed in a box moves its slider, and a moved slider rewrites
 * the boxes, the stored components and the colour patch. Colours come in from m_colors when the
 * dialog becomes active or a target is picked, and go out through setSample, which stores the
 * value and emits it. Which target list is unhidden decides what activation, Apply and Undo work
 * on, so showFor has to unhide one before it shows the dialog.
 */
#include "ui/options/colorslider.h"

#include "platform/widgets/colorvalue.h"
#include "platform/vbconv.h"
#include "ui/controls.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <algorithm>

using namespace qbox::platform;
using qbox::ui::makeButton;
using qbox::ui::makeControl;
using qbox::ui::makeLabel;
using qbox::ui::place;
using qbox::ui::twipsRect;

namespace
{

// The targets of the lists, in the order of qboxFormColor::Target.
QStringList backgroundEntries()
{
    return {qboxFormColor::tr("Contents box"), qboxFormColor::tr("List box"),
            qboxFormColor::tr("Title box"), qboxFormColor::tr("Window")};
}
QStringList fontEntries()
{
    return {qboxFormColor::tr("Contents font"), qboxFormColor::tr("List font"),
            qboxFormColor::tr("Title font")};
}

QSlider* makeSlider(const QString& name, const QString& accessibleName, QWidget* parent)
{
    auto* slider = makeControl<QSlider>(name, accessibleName, parent, Qt::Horizontal);
    // The range of a colour component, so the three values can go into QColor without a check.
    slider->setRange(0, 255);
    slider->setSingleStep(1);
    slider->setPageStep(5);
    return slider;
}

QComboBox* makeTargetList(const QString& name, const QString& accessibleName,
                          const QStringList& entries, QWidget* parent)
{
    auto* list = makeControl<QComboBox>(name, accessibleName, parent);
    // The text can be edited, so it need not name an entry; targetOf copes with that. NoInsert
    // keeps typed text from becoming an entry of its own.
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->addItems(entries);
    QPalette palette = list->palette();
    palette.setColor(QPalette::Text, QColor(0x00, 0x00, 0x80));
    palette.setColor(QPalette::ButtonText, QColor(0x00, 0x00, 0x80));
    list->setPalette(palette);
    QFont font = list->font();
    font.setBold(true);
    list->setFont(font);
    list->setGeometry(twipsRect(2880, 1680, 1575, 315));
    // Hidden until showFor asks for it. This explicit state is what isHidden() reports later,
    // whether or not the dialog itself is on screen.
    list->hide();
    return list;
}

} // namespace

qboxFormColor::qboxFormColor(const TargetColors& colors, QWidget* parent)
    : QDialog(parent), m_colors(colors)
{
    setObjectName(QStringLiteral("qboxFormColor"));
    setWindowTitle(tr("Red-Green-Blue Color Slider"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);
    // The controls keep the places and sizes of the window's design, which were made for
    // a narrower system font than today's desktops use: "255" in a component box and the
    // bold target names ("Contents font") are wider than their boxes and scroll in them.
    setFixedSize(twipsToPixels(7845), twipsToPixels(2235));

    // The box and slider columns are references to the members, so the loop below fills txtRed,
    // scrRed and the others through this table. Until it has run, those pointers hold nothing
    // usable.
    const struct {
        const char* caption;
        QLineEdit*& box;
        QSlider*& slider;
        int labelTop, boxTop, sliderTop;
    } rows[] = {
        {QT_TR_NOOP("Red"), txtRed, scrRed, 420, 360, 300},
        {QT_TR_NOOP("Green"), txtGreen, scrGreen, 720, 720, 720},
        {QT_TR_NOOP("Blue"), txtBlue, scrBlue, 1140, 1080, 1140},
    };
    int labelNumber = 1;
    int widestLabel = 0;
    for (const auto& row : rows) {
        // Object names are built from the untranslated caption, so they stay the same in every
        // language; tr() supplies only the text shown.
        const QString name = QString::fromLatin1(row.caption);
        const QString caption = tr(row.caption);
        auto* label = makeLabel(QStringLiteral("Label%1").arg(labelNumber++), caption, this);
        place(label, 180, row.labelTop);
        // Measures where the caption's text ends in the dialog's coordinates, not how wide the
        // label is, so that it can be compared with the boxes' left edge.
        widestLabel = std::max(widestLabel, label->x() + label->contentsRect().left() +
                                                label->fontMetrics().horizontalAdvance(caption));
        row.box = makeControl<QLineEdit>(QStringLiteral("txt") + name, caption, this);
        row.box->setGeometry(twipsRect(720, row.boxTop, 375, 285));
        label->setBuddy(row.box);
        row.slider = makeSlider(QStringLiteral("scr") + name, caption, this);
        row.slider->setGeometry(twipsRect(1200, row.sliderTop, 6195, 375));
    }
    // A caption longer than the design's room before its box (a language's "Red") moves the
    // boxes and the sliders right, the sliders keeping their right end.
    if (const int excess = widestLabel - txtRed->x(); excess > 0) {
        // If the widest caption ends at 60 and the boxes start at 48, the boxes move 12 pixels
        // right and each slider becomes 12 pixels shorter at its left.
        for (const auto& row : rows) {
            row.box->move(row.box->x() + excess, row.box->y());
            row.slider->setGeometry(row.slider->geometry().adjusted(excess, 0, 0, 0));
        }
    }
    for (const auto& [name, caption, left] :
         {std::tuple{"Label4", "0", 1140}, std::tuple{"Label5", "255", 7080}}) {
        auto* end = makeLabel(QString::fromLatin1(name), QString::fromLatin1(caption), this);
        QFont font = end->font();
        font.setBold(true);
        end->setFont(font);
        place(end, left, 60);
    }

    picColor = makeControl<QLabel>(QStringLiteral("picColor"), tr("Mixed color"), this);
    picColor->setFrameShape(QFrame::Panel);
    picColor->setFrameShadow(QFrame::Sunken);
    // Without this the label would not paint the Window colour that scrColor_Change puts in its
    // palette.
    picColor->setAutoFillBackground(true);
    picColor->setGeometry(twipsRect(240, 1620, 2295, 375));

    cboColors = makeTargetList(QStringLiteral("cboColors"), tr("Background to color"),
                               backgroundEntries(), this);
    cboFonts = makeTargetList(QStringLiteral("cboFonts"), tr("Font to color"), fontEntries(), this);

    cmdApply = makeButton(QStringLiteral("cmdApply"), tr("&Apply"), this);
    cmdApply->setGeometry(twipsRect(4740, 1680, 1155, 375));
    cmdUndo = makeButton(QStringLiteral("cmdUndo"), tr("&Undo"), this);
    cmdUndo->setGeometry(twipsRect(6120, 1680, 1155, 375));

    // Comes before the connections, so that choosing the first entries cannot call the slots.
    Form_Load();

    for (QSlider* slider : {scrRed, scrGreen, scrBlue})
        connect(slider, &QSlider::valueChanged, this, &qboxFormColor::scrColor_Change);
    for (const auto& row : rows) {
        connect(row.box, &QLineEdit::textChanged, this,
                [this, box = row.box, slider = row.slider] { txtColor_Change(box, slider); });
    }
    connect(cboColors, &QComboBox::activated, this, &qboxFormColor::SetFormColors);
    connect(cboFonts, &QComboBox::activated, this, &qboxFormColor::SetFontColors);
    // Typed text loads the sliders as soon as it spells a whole entry; until then there is no
    // target and they stay where they are.
    connect(cboFonts, &QComboBox::editTextChanged, this, &qboxFormColor::SetFontColors);
    connect(cmdApply, &QPushButton::clicked, this, &qboxFormColor::cmdApply_Click);
    connect(cmdUndo, &QPushButton::clicked, this, &qboxFormColor::cmdUndo_Click);
    // No slider has moved yet, so no signal has filled the boxes and the patch. This call makes
    // them show the starting 0, 0, 0.
    scrColor_Change();
}

void qboxFormColor::Form_Load()
{
    cboColors->setCurrentIndex(0);
    cboFonts->setCurrentIndex(0);
    // A copy taken once. Later changes go to m_colors alone, so Undo can be used repeatedly and
    // still gives back the first colours.
    m_undo = m_colors;
}

// Unhides one list and leaves the other as it is, which is how both can be on offer after two
// calls. The list comes first because showing the dialog can activate it, and Form_Activate then
// asks which list is hidden.
void qboxFormColor::showFor(Mode mode)
{
    (mode == Mode::Background ? cboColors : cboFonts)->show();
    show();
    raise();
    activateWindow();
}

// Emits nothing and leaves both the sliders and m_undo alone, so Undo still returns to the colour
// the dialog was opened with.
void qboxFormColor::setTargetColor(Target target, qint64 value)
{
    m_colors[target] = value;
}

void qboxFormColor::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    // The event comes when the window loses activation as well as when it gains it; only the gain
    // reloads. A mix that was not applied therefore gives way to the target's colour when the user
    // comes back from another window.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Form_Activate();
}

void qboxFormColor::Form_Activate()
{
    // With both lists unhidden, the background list decides what the sliders show.
    if (!cboColors->isHidden())
        SetFormColors();
    else
        SetFontColors();
}

std::optional<qboxFormColor::Target> qboxFormColor::targetOf(const QComboBox* list) const
{
    const QStringList entries = list == cboColors ? backgroundEntries() : fontEntries();
    const qsizetype index = entries.indexOf(list->currentText());
    if (index < 0)
        return std::nullopt;
    // A list's position is added to the first target of its group: "Title box" is at 2, giving 0 +
    // 2 = TitleBox, and "List font" is at 1, giving 4 + 1 = ListFont. Reordering the entries or
    // the enum alone would colour the wrong sample.
    return Target((list == cboColors ? ContentsBox : ContentsFont) + int(index));
}

void qboxFormColor::SetFormColors()
{
    loadSlidersFrom(targetOf(cboColors));
}

void qboxFormColor::SetFontColors()
{
    loadSlidersFrom(targetOf(cboFonts));
}

void qboxFormColor::loadSlidersFrom(std::optional<Target> target)
{
    if (!target)
        return;
    // The samples hold colours as shown: a system colour is split as the colour it is.
    const QColor color = colorFromValue(m_colors[*target]).toRgb();
    // Each setValue that moves its slider runs scrColor_Change at once, so the patch can pass
    // through in-between colours before the third call settles it.
    scrRed->setValue(color.red());
    scrGreen->setValue(color.green());
    scrBlue->setValue(color.blue());
}

QColor qboxFormColor::mixedColor() const
{
    return QColor(Red, Green, Blue);
}

void qboxFormColor::scrColor_Change()
{
    Red = scrRed->value();
    Green = scrGreen->value();
    Blue = scrBlue->value();
    for (const auto& [box, value] : {std::pair{txtRed, Red}, {txtGreen, Green}, {txtBlue, Blue}}) {
        const QString text = QString::number(value);
        // Text that is right already is left alone, because setText would move the cursor to the
        // end while the user types. A rewritten box calls txtColor_Change, which finds its slider
        // at that value and stops there.
        if (box->text() != text)
            box->setText(text);
    }
    QPalette palette = picColor->palette();
    palette.setColor(QPalette::Window, mixedColor());
    picColor->setPalette(palette);
}

void qboxFormColor::txtColor_Change(QLineEdit* box, QSlider* slider)
{
    const double typed = roundHalfEven(leadingNumberFromText(box->text()));
    // Limited while still a double, since a huge number would not fit an int. Typing 300 with the
    // slider at 100 gives 255: the slider moves and the box is rewritten as "255". With the slider
    // at 255 already no signal would come, so the last branch rewrites the box itself.
    const int value = int(qBound(0.0, typed, 255.0));
    if (slider->value() != value)
        slider->setValue(value); // which writes the value back into the box
    else if (typed != value)
        box->setText(QString::number(value)); // the slider stands at that end already
}

void qboxFormColor::setSample(Target target, qint64 value)
{
    // Stored before the signal goes out, so the next load from this target shows the new colour.
    m_colors[target] = value;
    emit targetColorChanged(target, value);
}

void qboxFormColor::cmdApply_Click()
{
    if (!cboColors->isHidden()) {
        // Emitted before the target is looked up, so it goes out even when the list's text names
        // none. With both lists unhidden, both chosen targets get a colour.
        emit applied(Mode::Background);
        if (const auto target = targetOf(cboColors))
            setSample(*target, valueFromColor(mixedColor()));
    }
    if (!cboFonts->isHidden()) {
        emit applied(Mode::Font);
        if (const auto target = targetOf(cboFonts))
            setSample(*target, valueFromColor(mixedColor()));
    }
}

void qboxFormColor::cmdUndo_Click()
{
    for (const QComboBox* list : {cboColors, cboFonts}) {
        if (list->isHidden())
            continue;
        // Only the target named in an unhidden list goes back; other samples keep their colours.
        // The sliders keep their mix until they are next loaded.
        if (const auto target = targetOf(list))
            setSample(*target, m_undo[*target]);
    }
}
