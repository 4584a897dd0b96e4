#pragma once
// The splash window: three pictures, the platform line and the version. It opens centred
// with its growing-rectangles effect, stays five seconds or until it is clicked, and on
// closing hands over to the password window or the main window.

#include <QFrame>

class QLabel;
class QTimer;

class qboxIntro : public QFrame
{
    Q_OBJECT
public:
    qboxIntro();

    // Set before the splash shows: the password window must come before the main window.
    bool PasswordProtect = false;

    // Centres the window, draws the effect over its place and lets it start; run before
    // the window is shown.
    void Form_Load();
    void Timer1_Timer();
    void Frame1_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QFrame* Frame1 = nullptr;
    QTimer* Timer1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* lblPlatform = nullptr;
    QLabel* lblVersion = nullptr;

    bool m_unloading = false;
};
