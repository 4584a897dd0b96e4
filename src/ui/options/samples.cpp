#include "ui/options/samples.h"

#include "platform/widgets/colorvalue.h"
#include "platform/widgets/fontface.h"
#include "platform/vbconv.h"
#include "ui/options/clicklabel.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>

using namespace qbox::platform;

namespace
{

const char* const FaceProperty = "faceName";

// One property for each role, so a sample can hold a text and a background value side by side:
// Text is role 6 and gives "colorValue6", Base is role 9 and gives "colorValue9".
QByteArray colorProperty(QPalette::ColorRole role)
{
    return "colorValue" + QByteArray::number(int(role));
}

// The sample pages of the dialog.
QList<SamplePage*> samplePages(const OptionsTab& frame)
{
    QList<SamplePage*> pages;
    for (int tab = 0; tab < OptionsTab::TabCount; ++tab)
        if (auto* page = qobject_cast<SamplePage*>(frame.page(tab)))
            pages << page;
    return pages;
}

std::optional<qint64> colorOfTarget(const OptionsTab& frame, qboxFormColor::Target target)
{
    for (const SamplePage* page : samplePages(frame))
        if (const auto value = page->targetColor(target))
            return value;
    return std::nullopt;
}

// The slider up beside the dialog; one closed is on its way out.
qboxFormColor* openSlider(const OptionsTab& frame)
{
    for (qboxFormColor* slider : frame.findChildren<qboxFormColor*>(Qt::FindDirectChildrenOnly))
        if (slider->isVisible())
            return slider;
    return nullptr;
}

} // namespace

ClickLabel* makePaintCan(const char* name, const QRect& place, QWidget* parent)
{
    auto* can = makeSample<ClickLabel>(name, QT_TRANSLATE_NOOP("Samples", "Red-green-blue slider"),
                                       QT_TRANSLATE_NOOP("Samples", "Click to show RGB slider"),
                                       place, parent);
    can->setPixmap(QIcon(QStringLiteral(":/icons/paintcan.svg")).pixmap(place.size()));
    return can;
}

// Palette and property must change together: sampleColor reads the property first, so a palette
// set alone would show one colour and save another.
void setSampleColor(QWidget* sample, QPalette::ColorRole role, qint64 value)
{
    QPalette palette = sample->palette();
    palette.setColor(role, colorFromValue(value));
    sample->setPalette(palette);
    sample->setProperty(colorProperty(role), value);
}

qint64 sampleColor(const QWidget* sample, QPalette::ColorRole role)
{
    const QVariant value = sample->property(colorProperty(role));
    // A sample never given a value through setSampleColor answers with the colour its palette
    // shows.
    return value.isValid() ? value.toLongLong() : valueFromColor(sample->palette().color(role));
}

void showSampleTexts(QListWidget* list, int firstTitle, QLineEdit* title, QWidget* contents)
{
    list->clear();
    for (int n = firstTitle; n <= 20; ++n)
        list->addItem(
            QCoreApplication::translate("Samples", "Card Title %1").arg(withSignPlace(n)));
    title->setText(QCoreApplication::translate("Samples", "Card Title"));
    const QString text = QCoreApplication::translate("Samples", "Card contents");
    if (auto* box = qobject_cast<QLineEdit*>(contents))
        box->setText(text);
    else if (auto* box = qobject_cast<QPlainTextEdit*>(contents))
        box->setPlainText(text);
}

void setSampleFont(QWidget* sample, const SampleFont& font)
{
    QFont shown = sample->font();
    // Only the family depends on the desktop having the face. Style and size apply either way, and
    // the name asked for is kept below, so sampleFont returns it and not the substitute's family.
    if (const auto family = fontFamilyFor(font.face))
        shown.setFamily(*family);
    shown.setBold(font.bold);
    shown.setItalic(font.italic);
    shown.setPointSizeF(font.size);
    sample->setFont(shown);
    sample->setProperty(FaceProperty, font.face);
}

SampleFont sampleFont(const QWidget* sample)
{
    const QFont shown = sample->font();
    const QVariant face = sample->property(FaceProperty);
    return {face.isValid() ? face.toString() : shown.family(), shown.bold(), shown.italic(),
            float(shown.pointSizeF())};
}

// The sample is the parent, so the filter lives as long as the control it watches and needs no
// other owner.
SampleClicks::SampleClicks(QWidget* sample) : QObject(sample), m_area(sample)
{
    // A box or list takes the mouse in its viewport.
    if (auto* scrollArea = qobject_cast<QAbstractScrollArea*>(sample))
        m_area = scrollArea->viewport();
    m_area->setCursor(Qt::PointingHandCursor);
    m_area->installEventFilter(this);
}

bool SampleClicks::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
        return QObject::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint at = mouse->position().toPoint();
    if (mouse->button() != Qt::LeftButton || !m_area->rect().contains(at))
        return QObject::eventFilter(watched, event);
    // Qt reports a double-click as press, release, double-click, release. The first release emits
    // clicked, the double-click emits doubleClicked and sets the flag, and the last release only
    // clears the flag, so it does not count as a second click.
    if (type == QEvent::MouseButtonDblClick) {
        m_afterDoubleClick = true;
        emit doubleClicked();
    } else if (m_afterDoubleClick) {
        m_afterDoubleClick = false;
    } else {
        emit clicked();
    }
    // The event is passed on in every case, so the sample still handles the mouse itself.
    return QObject::eventFilter(watched, event);
}

void SamplePage::showColorSlider(qboxFormColor::Mode mode)
{
    qboxFormColor* slider = openSlider(m_frame);
    if (!slider) {
        qboxFormColor::TargetColors colors{};
        for (int target = 0; target < qboxFormColor::TargetCount; ++target)
            if (const auto value = colorOfTarget(m_frame, qboxFormColor::Target(target)))
                colors[target] = *value;
        slider = new qboxFormColor(colors, &m_frame);
        OptionsTab& frame = m_frame;
        connect(slider, &qboxFormColor::targetColorChanged, &frame,
                [&frame](qboxFormColor::Target target, qint64 value) {
                    for (SamplePage* page : samplePages(frame))
                        page->setTargetColor(target, value);
                });
        connect(slider, &qboxFormColor::applied, &frame, [&frame](qboxFormColor::Mode applied) {
            const auto tab =
                applied == qboxFormColor::Mode::Font ? OptionsTab::Fonts : OptionsTab::Colors;
            if (auto* page = qobject_cast<SamplePage*>(frame.page(tab)))
                page->recordChange();
        });
    }
    slider->showFor(mode);
}

void SamplePage::sampleRecolored(qboxFormColor::Target target)
{
    qboxFormColor* slider = openSlider(m_frame);
    if (!slider)
        return;
    if (const auto value = colorOfTarget(m_frame, target))
        slider->setTargetColor(target, *value);
}
