#pragma once
// The window of a dialled call: it shows the number and, three seconds on, the button
// the user clicks after picking up the handset, which hangs the modem's port up. The
// port is closed however the window goes, so that the next Dial finds it free.

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;
namespace qbox::serial
{
class MSComm;
}

class Dialing : public QWidget
{
    Q_OBJECT
public:
    // The caption shows the number dialled, DialNumber. The window deletes itself on closing.
    Dialing(qbox::serial::MSComm* port, const QString& DialNumber, QWidget* parent = nullptr);

    void Form_Load();
    void ClosePortButtonTimer_Timer();
    void cmdClosePort_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* lblDialing;
    QPushButton* cmdClosePort;
    QTimer* ClosePortButtonTimer;

    QPointer<qbox::serial::MSComm> m_port;
    const QString DialNumber;
};
