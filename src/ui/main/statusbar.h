#pragma once
// The main window's status bar: two text panels, each with its own tool tip.
// Panel 1 stretches, panel 2 keeps its width at the right. The window places the bar
// itself and the bar places its panels, so it has no size grip and no layout of items;
// being a status bar, it is announced as one. A screen reader hears each panel's text
// as its name and its tool tip as its description.

#include <QStatusBar>

class QLabel;

class StatusBar : public QStatusBar
{
    Q_OBJECT
public:
    explicit StatusBar(QWidget* parent = nullptr);

    // Panels are numbered from 1.
    QString panelText(int panel) const;
    void setPanelText(int panel, const QString& text);
    QString panelToolTip(int panel) const;
    void setPanelToolTip(int panel, const QString& tip);
    // Panel geometry inside the status bar.
    QRect panelRect(int panel) const;

    static constexpr int DesignHeight = 24;
    static constexpr int Panel2Width = 150;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* panel(int n) const;
    QLabel* m_panels[2];
};

