#pragma once
// The Modem tab: the modem's port and the numbers dialled before a number, and a test
// panel that finds the port the modem is on. A box holding the value saved in the
// settings store shows it in red.

#include "ui/options/optionstab.h"

class ClickLabel;
class QFrame;
class QLabel;
class QLineEdit;
namespace qbox::dialer
{
class ComPortTest;
}

class ModemPage : public OptionsPage
{
    Q_OBJECT
public:
    explicit ModemPage(OptionsTab& frame);

    void load() override { GetRegistryModem(); }
    void save() override { SaveModem(); }
    void unload() override;

    void GetRegistryModem();
    void SaveModem();

    void txtComPort_Change();
    void txtOutLine_Change();
    void txtLongAccess_Change();
    void Image1_Click();
    // A click on lblcom1test to lblcom4test: tests port 1 to 4.
    void lblcomtest_Click(int port);

    // The settings as they were read when the dialog opened; saving leaves them be.
    QString Comport;
    QString OutLine;
    QString LongAccess;

private:
    QLabel* Label4 = nullptr;
    ClickLabel* Image1 = nullptr;
    QFrame* picComTest = nullptr;
    ClickLabel* lblcom1test = nullptr;
    ClickLabel* lblcom2test = nullptr;
    ClickLabel* lblcom3test = nullptr;
    ClickLabel* lblcom4test = nullptr;
    QLabel* Label6 = nullptr;
    QFrame* Shape1 = nullptr;
    QFrame* Shape2 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* txtComPort = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label8 = nullptr;
    QLineEdit* txtOutLine = nullptr;
    QLabel* Label7 = nullptr;
    QLineEdit* txtLongAccess = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label11 = nullptr;
    // The port test, with MSCommTest and ComPortNum.
    qbox::dialer::ComPortTest* comPortTest = nullptr;

    // What a change of a box does: it counts as a change while it differs from the saved
    // value, and it is red while it equals it.
    void compareWithSaved(QLineEdit* box, const QString& saved);
    void ShowModemFound(const QString& message, const QString& portNumber);
    void ShowModemNotFound(const QString& message);
    // The result line's colours, then its text, sized to it and centred below the panel.
    void colourResult(const QColor& text, const QColor& back);
    void showResult(const QString& message);
};

namespace qbox::dialer
{
// Makes the Modem page the one the Properties dialog puts on its Modem tab.
void plugInModemPage();
} // namespace qbox::dialer
