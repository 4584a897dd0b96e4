#include "ui/options/samples.h"

#include "platform/widgets/colorvalue.h"
#include "platform/widgets/fontface.h"
#include "platform/vbconv.h"
#include "ui/options/clicklabel.h"
#include "ui/options/colorspage.h"
#include "ui/options/fontspage.h"

#include <QAbstractScrollArea>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>

using namespace qbox::platform;

namespace
{

const char* const FaceProperty = "faceName";

QByteArray colorProperty(QPalette::ColorRole role)
{
    return "colorValue" + QByteArray::number(int(role));
}

// A sample of a page of the dialog; nullptr while no tab has that page.
template <class Page, auto Sample> QWidget* sampleOf(const OptionsTab& frame)
{
    const Page* page = frame.pageOf<Page>();
    return page ? page->*Sample : nullptr;
}

struct SliderTarget {
    QWidget* (*sample)(const OptionsTab& frame);
    QPalette::ColorRole role;
};
// In the order of qboxFormColor::Target.
const SliderTarget SliderTargets[qboxFormColor::TargetCount] = {
    {sampleOf<ColorsPage, &ColorsPage::txtCardContentsC>, QPalette::Base},
    {sampleOf<ColorsPage, &ColorsPage::List2>, QPalette::Base},
    {sampleOf<ColorsPage, &ColorsPage::txtCardTitleC>, QPalette::Base},
    {sampleOf<ColorsPage, &ColorsPage::PicWindow>, QPalette::Window},
    {sampleOf<FontsPage, &FontsPage::txtCardContents>, QPalette::Text},
    {sampleOf<FontsPage, &FontsPage::List1>, QPalette::Text},
    {sampleOf<FontsPage, &FontsPage::txtCardTitle>, QPalette::Text},
};

QWidget* targetSample(const OptionsTab& frame, int target)
{
    return SliderTargets[target].sample(frame);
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
    auto* can = makeSample<ClickLabel>(name, "Red-green-blue slider", "Click to show RGB slider",
                                       place, parent);
    can->setPixmap(QIcon(QStringLiteral(":/icons/paintcan.svg")).pixmap(place.size()));
    return can;
}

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
    return value.isValid() ? value.toLongLong() : valueFromColor(sample->palette().color(role));
}

void showSampleTexts(QListWidget* list, int firstTitle, QLineEdit* title, QWidget* contents)
{
    list->clear();
    for (int n = firstTitle; n <= 20; ++n)
        list->addItem(QStringLiteral("Card Title ") + withSignPlace(n));
    title->setText(QStringLiteral("Card Title"));
    const QString text = QStringLiteral("Card contents");
    if (auto* box = qobject_cast<QLineEdit*>(contents))
        box->setText(text);
    else if (auto* box = qobject_cast<QPlainTextEdit*>(contents))
        box->setPlainText(text);
}

void setSampleFont(QWidget* sample, const SampleFont& font)
{
    QFont shown = sample->font();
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
    if (type == QEvent::MouseButtonDblClick) {
        m_afterDoubleClick = true;
        emit doubleClicked();
    } else if (m_afterDoubleClick) {
        m_afterDoubleClick = false;
    } else {
        emit clicked();
    }
    return QObject::eventFilter(watched, event);
}

void SamplePage::showColorSlider(qboxFormColor::Mode mode)
{
    qboxFormColor* slider = openSlider(m_frame);
    if (!slider) {
        qboxFormColor::TargetColors colors{};
        for (int target = 0; target < qboxFormColor::TargetCount; ++target)
            if (const QWidget* sample = targetSample(m_frame, target))
                colors[target] = sampleColor(sample, SliderTargets[target].role);
        slider = new qboxFormColor(colors, &m_frame);
        OptionsTab& frame = m_frame;
        connect(slider, &qboxFormColor::targetColorChanged, &frame,
                [&frame](qboxFormColor::Target target, qint64 value) {
                    if (QWidget* sample = targetSample(frame, target))
                        setSampleColor(sample, SliderTargets[target].role, value);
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

void SamplePage::sampleRecolored(const QWidget* sample)
{
    qboxFormColor* slider = openSlider(m_frame);
    if (!slider)
        return;
    for (int target = 0; target < qboxFormColor::TargetCount; ++target)
        if (targetSample(m_frame, target) == sample) {
            const QPalette::ColorRole role = SliderTargets[target].role;
            slider->setTargetColor(qboxFormColor::Target(target), sampleColor(sample, role));
        }
}
