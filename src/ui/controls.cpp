#include "ui/controls.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPointer>

namespace qbox::ui
{

namespace
{

class EscapeCloses : public QObject
{
public:
    EscapeCloses(QWidget* control, QWidget* window) : QObject(control), m_window(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && m_window) {
            m_window->close();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_window;
};

// A caption as spoken: "&" marks the access key, "&&" stands for "&".
QString withoutAccessKey(const QString& caption)
{
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && ++i == caption.size())
            break;
        text += caption[i];
    }
    return text;
}

// What assistive technology sees of our check boxes: the check box Qt would show it, but
// its Toggle and Press actions click the box (Qt's own toggle it without a click, so a
// handler of clicks would miss the change).
class ClickingCheckBox : public QAccessibleWidget
{
public:
    explicit ClickingCheckBox(QCheckBox* box) : QAccessibleWidget(box, QAccessible::CheckBox) {}

    QCheckBox* box() const { return static_cast<QCheckBox*>(widget()); }

    QString text(QAccessible::Text t) const override
    {
        QString text = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && text.isEmpty())
            text = withoutAccessKey(box()->text());
        return text;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = box()->checkState() == Qt::Checked;
        state.checkStateMixed = box()->checkState() == Qt::PartiallyChecked;
        return state;
    }
    QStringList actionNames() const override
    {
        QStringList names;
        if (box()->isEnabled())
            names << toggleAction() << pressAction();
        return names + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override
    {
        if (action == toggleAction() || action == pressAction()) {
            if (box()->isEnabled())
                box()->click();
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

// Every check box, ours and those of Qt's dialogs alike: a click is what each of them
// expects.
QAccessibleInterface* clickingCheckBoxes(const QString&, QObject* object)
{
    auto* box = qobject_cast<QCheckBox*>(object);
    return box ? new ClickingCheckBox(box) : nullptr;
}

} // namespace

void place(QWidget* control, int left, int top, int width, int height)
{
    const QRect design = twipsRect(left, top, width, height);
    control->setGeometry(QRect(design.topLeft(), design.size().expandedTo(control->sizeHint())));
}

QCheckBox* makeCheckBox(const QString& name, const QString& caption, QWidget* parent,
                        const QString& accessibleName)
{
    // Before the first box: an interface once made for a box is kept for it.
    static const bool installed = [] {
        QAccessible::installFactory(clickingCheckBoxes);
        return true;
    }();
    Q_UNUSED(installed);
    return makeControl<QCheckBox>(name, accessibleName, parent, caption);
}

void closeOnEscape(QWidget* control, QWidget* window)
{
    control->installEventFilter(new EscapeCloses(control, window));
}

} // namespace qbox::ui
