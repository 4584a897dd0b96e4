// Dial: the card text goes to the dialer.

#include "ui/main/qboxmain.h"

#include "dialer/dial.h"
#include "dialer/serial/mscomm.h"
#include "ui/main/cardboxes.h"

void qboxmain::mnuDial_Click()
{
    if (!MSComm1) {
        MSComm1 = new qbox::serial::MSComm(this); // as the control comes: 9600,n,8,1
        MSComm1->setObjectName(QStringLiteral("MSComm1"));
    }
    qbox::dialer::Dial(*MSComm1, commentsText(), txtComments->storedSelection());
}
