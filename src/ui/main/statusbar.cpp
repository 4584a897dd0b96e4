/*
 * Makes two sunken labels as children of the bar and places them by hand on each resize, without
 * adding them to QStatusBar's own layout. Text and tool tips live in the labels alone; the
 * accessors reach them through one lookup by panel number.
 */
#include "ui/main/statusbar.h"


#include <QLabel>
#include <QResizeEvent>

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false);
    for (int i = 0; i < 2; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("StatusBar1Panel%1").arg(i + 1));
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        label->setTextFormat(Qt::PlainText);
        label->setIndent(3);
        // A long path must not widen the window.
        label->setMinimumWidth(1);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        m_panels[i] = label;
    }
}

QLabel* StatusBar::panel(int n) const
{
    // Callers pass 1 or 2, which become index 0 or 1; a build without assertions does not check
    // this.
    Q_ASSERT(n == 1 || n == 2);
    return m_panels[n - 1];
}

QString StatusBar::panelText(int n) const
{
    return panel(n)->text();
}
void StatusBar::setPanelText(int n, const QString& text)
{
    panel(n)->setText(text);
}
QString StatusBar::panelToolTip(int n) const
{
    return panel(n)->toolTip();
}
void StatusBar::setPanelToolTip(int n, const QString& tip)
{
    panel(n)->setToolTip(tip);
}
QRect StatusBar::panelRect(int n) const
{
    return panel(n)->geometry();
}

void StatusBar::resizeEvent(QResizeEvent* event)
{
    QStatusBar::resizeEvent(event);
    const int w = width(), h = height();
    // Panel 2 gets its width first and panel 1 the rest: a bar 400 wide gives 150 and 244, at x
    // 248 and 2.
    const int second = qMin(Panel2Width, qMax(0, w - 2));
    const int first = qMax(0, w - second - 6);
    m_panels[0]->setGeometry(2, 2, first, h - 3);
    m_panels[1]->setGeometry(first + 4, 2, second, h - 3);
}

