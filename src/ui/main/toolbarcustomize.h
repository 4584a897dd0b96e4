#pragma once
// The toolbar's customize dialog: two lists, the buttons left off the bar and the
// bar's own buttons in order, with commands to move buttons between and within them.
// Every change is announced at once, so the toolbar follows while the dialog is open.

#include <QDialog>
#include <QIcon>
#include <QList>
#include <QStringList>

class QListWidget;
class QListWidgetItem;
class QPushButton;

class ToolbarCustomizeDialog : public QDialog
{
    Q_OBJECT
public:
    struct Button {
        QString key;
        QString toolTip;
        QIcon icon;
    };

    // all: every button in design order, which is also the arrangement Reset restores.
    // current: the keys on the bar now; unknown keys are ignored, repeats dropped.
    ToolbarCustomizeDialog(const QList<Button>& all, const QStringList& current,
                           QWidget* parent = nullptr);

    // The keys on the toolbar, in order.
    QStringList arrangement() const;

signals:
    // After every add, remove, move or reset.
    void arrangementChanged(const QStringList& keys);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addButton();
    void removeButton();
    void moveButton(int step);
    void resetArrangement();
    void updateCommands();

    QListWidgetItem* makeItem(int designIndex) const;
    void fill(const QStringList& keys);
    // Where a button goes back into the available list so that it stays in design order.
    int availableRowFor(int designIndex) const;
    QStringList designKeys() const;

    QList<Button> m_all;
    QListWidget* lstAvailable;
    QListWidget* lstCurrent;
    QPushButton* cmdAdd;
    QPushButton* cmdRemove;
    QPushButton* cmdMoveUp;
    QPushButton* cmdMoveDown;
    QPushButton* cmdReset;
    QPushButton* cmdClose;
};
