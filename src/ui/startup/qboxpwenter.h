#pragma once
// The start-up password window. The main window is shown only after the right password;
// a wrong one may be tried again as often as the user likes, and giving up, or closing
// the window in any way, ends the program.

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

class qboxPWenter : public QWidget
{
    Q_OBJECT
public:
    qboxPWenter();

    void Form_Activate();
    void cmdOkay_Click();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* txtBox = nullptr;
    QPushButton* cmdOkay = nullptr;

    bool m_accepted = false;
};
