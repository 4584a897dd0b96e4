#pragma once
// The clipboard viewer: what the clipboard holds as text, with Clear and Close. One at a
// time; showing it while it is up only brings it forward.

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

class qboxClipboard : public QWidget
{
    Q_OBJECT
public:
    // The viewer, made and filled when it is not up yet, shown and brought forward.
    static qboxClipboard* Show();

    void Form_Load();
    void cmdClear_Click();
    void cmdClose_Click();

private:
    QPlainTextEdit* txtContents = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdClose = nullptr;

    qboxClipboard();
};
