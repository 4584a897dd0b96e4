// Dial: the card text goes to the dialer. The modem's port belongs to the main window,
// made by the first Dial, and is named as the control was.

#include "dialer/dial.h"

#include "app/commands.h"
#include "app/mainview.h"
#include "dialer/modempage.h"
#include "dialer/serial/mscomm.h"

#include <QWidget>

namespace qbox::dialer
{

namespace
{
void dialFromCard(CardSession&, MainView& view)
{
    QWidget* owner = view.window();
    if (!owner)
        return;
    auto* port = owner->findChild<serial::MSComm*>(QStringLiteral("MSComm1"),
                                                   Qt::FindDirectChildrenOnly);
    if (!port) {
        port = new serial::MSComm(owner); // as the control comes: 9600,n,8,1
        port->setObjectName(QStringLiteral("MSComm1"));
    }
    Dial(*port, view.textOnShow(), view.selectedText(), owner);
}
} // namespace

void plugIn()
{
    plugInModemPage();
    plugInCommand(PluggedCommand::Dial, dialFromCard);
}

} // namespace qbox::dialer
