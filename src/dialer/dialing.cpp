/*
 * Shows a call under way and gives the modem's port back when the window closes. The constructor
 * builds the controls and ends in Form_Load, which writes the caption and starts the timer; the
 * timer's tick reveals the button, and the button merely closes the window. The port is closed in
 * closeEvent, so the button and the title bar's close box end the call the same way.
 */
#include "dialer/dialing.h"

#include "dialer/serial/mscomm.h"
#include "platform/vbconv.h"
#include "ui/controls.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>


Dialing::Dialing(qbox::serial::MSComm* port, const QString& DialNumber, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_port(port), DialNumber(DialNumber)
{
    setObjectName(QStringLiteral("Dialing"));
    setWindowTitle(tr("Dialing"));
    setAttribute(Qt::WA_DeleteOnClose);
    setGeometry(qbox::ui::twipsRect(2760, 3255, 3945, 1560));
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);

    lblDialing = qbox::ui::makeLabel(QStringLiteral("lblDialing"), tr("Dialing"), this);
    lblDialing->setAlignment(Qt::AlignCenter);
    lblDialing->setGeometry(8, 12, width() - 16, 24);
    {
        QPalette palette = lblDialing->palette();
        palette.setColor(QPalette::WindowText, Qt::red);
        lblDialing->setPalette(palette);
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setStyleHint(QFont::SansSerif);
        font.setPointSizeF(9.75);
        font.setBold(true);
        lblDialing->setFont(font);
    }

    cmdClosePort = qbox::ui::makeButton(QStringLiteral("cmdClosePort"),
                                        tr("Pick up your phone THEN click here"), this);
    cmdClosePort->setGeometry(16, 52, width() - 32, 30);
    cmdClosePort->hide();
    connect(cmdClosePort, &QPushButton::clicked, this, &Dialing::cmdClosePort_Click);

    ClosePortButtonTimer = new QTimer(this);
    ClosePortButtonTimer->setObjectName(QStringLiteral("ClosePortButtonTimer"));
    ClosePortButtonTimer->setInterval(3000);
    connect(ClosePortButtonTimer, &QTimer::timeout, this, &Dialing::ClosePortButtonTimer_Timer);

    // Comes last, because Form_Load uses the label and the timer made above.
    Form_Load();
}

void Dialing::Form_Load()
{
    // 10 digits read 3-3-4, 7 or 8 digits 3-4 (the fourth of eight is left out).
    const QString& number = DialNumber;
    // "1234567890" gives "123-456-7890" and "12345678" gives "123-5678"; a number of another
    // length, 5 or 11 digits say, leaves the bare word.
    QString caption = tr("Dialing");
    if (number.size() == 10)
        caption +=
            QStringLiteral("  %1-%2-%3").arg(number.left(3), number.mid(3, 3), number.mid(6));
    else if (number.size() == 7 || number.size() == 8)
        caption += QStringLiteral("  %1-%2").arg(number.left(3), number.right(4));
    lblDialing->setText(caption);
    ClosePortButtonTimer->start();
}

void Dialing::ClosePortButtonTimer_Timer()
{
    // The timer is not single-shot, so this runs again every three seconds; showing a button
    // already shown changes nothing.
    cmdClosePort->show();
}

void Dialing::cmdClosePort_Click()
{
    close();
}

void Dialing::closeEvent(QCloseEvent* event)
{
    // The pointer turns null by itself if the port object is destroyed before the window closes.
    if (m_port)
        m_port->setPortOpen(false);
    event->accept();
}
