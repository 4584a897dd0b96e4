/*
 * Asks for the password and decides whether the start goes on to the main window or ends. The
 * button and the Enter key run the same check; success records acceptance, asks for the main
 * window and closes this one. Closing without that record ends the program.
 */
#include "ui/startup/qboxpwenter.h"

#include "app/commands.h"
#include "app/password.h"
#include "platform/prompts.h"
#include "ui/controls.h"
#include "ui/startup/startup.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace qbox::platform;
using qbox::ui::makeControl;
using qbox::ui::twipsRect;

qboxPWenter::qboxPWenter()
{
    setObjectName(QStringLiteral("qboxPWenter"));
    setWindowTitle(tr("Password Protect"));
    setAttribute(Qt::WA_DeleteOnClose);
    qbox::ui::setFixedBorder(*this, twipsRect(3705, 3900, 4050, 1575));

    Image1 = qbox::ui::makePicture(QStringLiteral("Image1"), QString(),
                                   QStringLiteral(":/pictures/password-key.svg"),
                                   QRect(12, 14, 40, 40), this);
    Label1 = qbox::ui::makeLabel(QStringLiteral("Label1"), tr("Enter your Password"), this);
    QFont bold = Label1->font();
    bold.setBold(true);
    bold.setPointSizeF(9.75);
    Label1->setFont(bold);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setGeometry(60, 8, 200, 20);

    txtBox = makeControl<QLineEdit>(QStringLiteral("txtBox"), Label1->text(), this);
    txtBox->setEchoMode(QLineEdit::Password);
    txtBox->setStyleSheet(QStringLiteral("lineedit-password-character: 42")); // "*"
    txtBox->setGeometry(60, 32, 200, 22);
    Label1->setBuddy(txtBox);

    cmdOkay = qbox::ui::makeButton(QStringLiteral("cmdOkay"), tr("Okay"), this);
    cmdOkay->setGeometry(110, 64, 80, 26);

    // The message box of a wrong password lets window events run.
    const auto okay = [this] { qbox::runCommand([this] { cmdOkay_Click(); }); };
    connect(cmdOkay, &QPushButton::clicked, this, okay);
    // This window is no QDialog, so Enter presses no default button; the field's own signal has to
    // run the check.
    connect(txtBox, &QLineEdit::returnPressed, this, okay);
}

bool qboxPWenter::event(QEvent* event)
{
    if (event->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(event);
}

void qboxPWenter::Form_Activate()
{
    txtBox->setFocus();
}

void qboxPWenter::cmdOkay_Click()
{
    if (Module1::CheckPassword(txtBox->text())) {
        // Set before close(), because closeEvent would otherwise end the program despite the right
        // password.
        m_accepted = true;
        txtBox->clear();
        // If the start is still loading the main window, this only notes the request, and Main
        // shows the window afterwards.
        Module1::ShowMainWindow();
        close();
        return;
    }
    if (MsgBox(tr("Invalid Password"), RetryCancel | Exclamation, QStringLiteral("Quillbox")) ==
        Retry) {
        txtBox->clear();
        txtBox->setFocus();
        return;
    }
    // Reached on any answer but Retry. EndProgram hides this window and deletes it later, so the
    // handler can still return through it.
    Module1::EndProgram();
}

void qboxPWenter::closeEvent(QCloseEvent* event)
{
    if (!m_accepted)
        Module1::EndProgram();
    event->accept();
}
