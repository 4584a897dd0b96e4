/*
 * Builds the Modem page of the options dialog and ties its three boxes to the saved settings and
 * to the port test. GetRegistryModem puts the saved values into members and boxes; from then on
 * each change of a box is compared with its member, which sets the changed flag and the text
 * colour. A click on a port label starts a test, and the test's signals come back to write the
 * result line and switch the lamps. A port found goes into its box as if typed, and is stored only
 * by SaveModem.
 */
#include "dialer/modempage.h"

#include "dialer/comporttest.h"
#include "dialer/modemsettings.h"
#include "platform/vbconv.h"
#include "ui/controls.h"
#include "ui/options/clicklabel.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <utility>

using qbox::platform::twipsToPixels;
using qbox::ui::makeControl;
using qbox::ui::place;
using qbox::ui::makeLabel;

namespace
{

// A box's text colour while it holds the saved value, and otherwise.
const QColor Saved(255, 0, 0);
const QColor Edited(0, 0, 0);

void setColour(QWidget* control, QPalette::ColorRole role, const QColor& colour)
{
    // A widget hands out its palette read-only, so a copy is changed and set back; the other
    // colour roles stay as they were.
    QPalette palette = control->palette();
    palette.setColor(role, colour);
    control->setPalette(palette);
}

// Italic and underline are switched off when not asked for, not kept from the font passed in.
QFont styled(QFont font, bool bold, bool italic = false, bool underline = false)
{
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    return font;
}

ClickLabel* makeClickLabel(const QString& name, const QString& caption, const QString& tip,
                           QWidget* parent)
{
    auto* label = makeControl<ClickLabel>(name, caption, parent);
    label->setText(caption);
    label->setToolTip(tip);
    return label;
}

// Where the desktop's font makes the controls on the left wider than designed, the
// control moves right to keep clear of them.
void keepRightOf(QWidget* control, std::initializer_list<const QWidget*> left)
{
    // Starting from the control's present place means it can move right but not left. right() is
    // the last pixel inside a widget, hence the + 1: a neighbour at x = 16 and 209 wide has
    // right() = 224, and the gap is counted from 225.
    int x = control->x();
    for (const QWidget* other : left)
        x = std::max(x, other->geometry().right() + 1 + twipsToPixels(120));
    control->move(x, control->y());
}

QFrame* makeLamp(const QString& name, QWidget* parent)
{
    // This is a free function, so tr is called through ModemPage to keep the text in that class's
    // translation context.
    auto* lamp = makeControl<QFrame>(name, ModemPage::tr("Modem found"), parent);
    lamp->setFrameShape(QFrame::Box);
    setColour(lamp, QPalette::Window, QColor(0, 255, 0));
    // A child frame does not paint its own background unless told to, and the lamp's green would
    // not show.
    lamp->setAutoFillBackground(true);
    lamp->hide();
    return lamp;
}

} // namespace

// The order of building matters: keepRightOf reads the geometry of its neighbours, so these must
// have been placed before it is called.
ModemPage::ModemPage(OptionsTab& frame) : OptionsPage(frame, OptionsTab::Modem)
{
    Label4 = makeLabel(QStringLiteral("Label4"), tr("Search for your modem's com port"), this);
    place(Label4, 240, 165, 3135, 210);
    Image1 = makeClickLabel(QStringLiteral("Image1"), QString(), tr("Click here to test com ports"),
                            this);
    Image1->setAccessibleName(tr("Test com ports"));
    Image1->setFrameShape(QFrame::Box);
    Image1->setAlignment(Qt::AlignCenter);
    place(Image1, 3480, 60, 420, 420);
    keepRightOf(Image1, {Label4});
    Image1->setPixmap(QIcon(QStringLiteral(":/icons/toolbar/Modem.svg")).pixmap(20, 20));

    picComTest = makeControl<QFrame>(QStringLiteral("picComTest"), tr("Com port test"), this);
    picComTest->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    place(picComTest, 240, 540, 3480, 405);
    // The addresses of the four members let the loop fill each pointer by its port number, port 1
    // at index 0.
    ClickLabel** labels[] = {&lblcom1test, &lblcom2test, &lblcom3test, &lblcom4test};
    for (int port = 1; port <= 4; ++port) {
        ClickLabel* label =
            makeClickLabel(QStringLiteral("lblcom%1test").arg(port), tr("com%1").arg(port),
                           tr("Click to test com port %1").arg(port), picComTest);
        QFont font = styled(label->font(), true);
        font.setPointSize(12);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        // Port 3 starts at 60 + 2 * 840 = 1740 twips; labels 720 wide in steps of 840 leave 120
        // between them.
        place(label, 60 + (port - 1) * 840, 45, 720, 300);
        // The port is captured by value, so each label keeps its own number after the loop has
        // moved on.
        connect(label, &ClickLabel::clicked, this, [this, port] { lblcomtest_Click(port); });
        *labels[port - 1] = label;
    }
    picComTest->hide();
    Shape1 = makeLamp(QStringLiteral("Shape1"), this);
    place(Shape1, 3840, 645, 180, 180);
    Shape2 = makeLamp(QStringLiteral("Shape2"), this);
    place(Shape2, 4080, 645, 180, 180);
    // Shape1 is settled first, since Shape2 is then measured from where Shape1 ends up.
    keepRightOf(Shape1, {picComTest});
    keepRightOf(Shape2, {Shape1});

    Label6 = makeLabel(QStringLiteral("Label6"), QString(), this);
    Label6->setAlignment(Qt::AlignCenter);
    Label6->setFont(styled(Label6->font(), true));
    place(Label6, 240, 990, 3480, 210);

    Label5 = makeLabel(QStringLiteral("Label5"),
                       tr("Enter your com port number (if you already know it)"), this);
    place(Label5, 240, 1320, 4740, 210);
    Label10 = makeLabel(QStringLiteral("Label10"), tr("Dialer Options"), this);
    Label10->setFont(styled(Label10->font(), true, false, true));
    place(Label10, 240, 1665, 1455, 210);
    Label8 = makeLabel(QStringLiteral("Label8"), tr("What number do you dial for an outside line?"),
                       this);
    place(Label8, 240, 1980, 4740, 210);
    Label7 = makeLabel(QStringLiteral("Label7"),
                       tr("What number do you dial to access long distance?"), this);
    place(Label7, 240, 2355, 4740, 210);
    // The narrow boxes line up beside the longest of their labels.
    auto makeBox = [this](const char* name, const char* accessibleName, int top) {
        auto* box = makeControl<QLineEdit>(QString::fromLatin1(name), tr(accessibleName), this);
        place(box, 5100, top, 600, 330);
        box->resize(twipsToPixels(600), box->height());
        keepRightOf(box, {Label5, Label8, Label7});
        return box;
    };
    // QT_TR_NOOP marks the literals for the translation tools, which cannot see them through the
    // variable that makeBox passes to tr.
    txtComPort = makeBox("txtComPort", QT_TR_NOOP("Com port number"), 1260);
    txtOutLine = makeBox("txtOutLine", QT_TR_NOOP("Outside line number"), 1920);
    txtLongAccess = makeBox("txtLongAccess", QT_TR_NOOP("Long distance number"), 2295);

    Label9 = makeLabel(QStringLiteral("Label9"),
                       tr("Leave the input boxes blank if you do not want long "
                          "distance or outside line automatically added when dialing."),
                       this);
    Label9->setFont(styled(Label9->font(), false, true));
    Label9->setAlignment(Qt::AlignCenter);
    Label9->setWordWrap(true);
    place(Label9, 120, 2685, 5505, 630);
    Label11 =
        makeLabel(QStringLiteral("Label11"), tr("* Red values indicate saved settings"), this);
    setColour(Label11, QPalette::WindowText, QColor(128, 0, 0));
    place(Label11, 240, 3360, 5265, 210);

    comPortTest = new qbox::dialer::ComPortTest(this);
    comPortTest->setObjectName(QStringLiteral("comPortTest"));

    // Like the boxes' Change events, these run for every new text, the program's own too.
    connect(txtComPort, &QLineEdit::textChanged, this, &ModemPage::txtComPort_Change);
    connect(txtOutLine, &QLineEdit::textChanged, this, &ModemPage::txtOutLine_Change);
    connect(txtLongAccess, &QLineEdit::textChanged, this, &ModemPage::txtLongAccess_Change);
    connect(Image1, &ClickLabel::clicked, this, &ModemPage::Image1_Click);
    connect(comPortTest, &qbox::dialer::ComPortTest::found, this, &ModemPage::ShowModemFound);
    connect(comPortTest, &qbox::dialer::ComPortTest::notFound, this, &ModemPage::ShowModemNotFound);
}

void ModemPage::unload()
{
    comPortTest->closePort();
}

void ModemPage::GetRegistryModem()
{
    const qbox::dialer::ModemSettings saved = qbox::dialer::readModemSettings();
    // The members are set before the boxes: setText runs the Change handlers, which compare with
    // these, and a value just loaded would otherwise count as an edit.
    Comport = saved.ComPort;
    OutLine = saved.OutLine;
    LongAccess = saved.LongAccess;
    const std::pair<QLineEdit*, const QString&> boxes[] = {
        {txtComPort, Comport}, {txtOutLine, OutLine}, {txtLongAccess, LongAccess}};
    for (const auto& [box, value] : boxes) {
        // An empty setting leaves its box untouched, so on a new page the box stays blank.
        if (value.isEmpty())
            continue;
        // Not left to the Change handler, because setText sends no textChanged when the box
        // already holds the same text.
        setColour(box, QPalette::Text, Saved);
        box->setText(value);
    }
}

void ModemPage::SaveModem()
{
    // The texts are passed by position: port, outside line, long distance.
    qbox::dialer::saveModemSettings(
        {txtComPort->text(), txtOutLine->text(), txtLongAccess->text()});
    setChanged(false);
}

void ModemPage::compareWithSaved(QLineEdit* box, const QString& saved)
{
    // One flag for the three boxes: the box edited last decides it.
    if (box->text() != saved)
        recordChange();
    else
        setChanged(false);
    // Unlike the flag, the colour belongs to each box: one brought back to its saved text turns
    // red again. The comparison is exact, blanks included.
    setColour(box, QPalette::Text, box->text() == saved ? Saved : Edited);
}

void ModemPage::txtComPort_Change()
{
    compareWithSaved(txtComPort, Comport);
}

void ModemPage::txtOutLine_Change()
{
    compareWithSaved(txtOutLine, OutLine);
}

void ModemPage::txtLongAccess_Change()
{
    compareWithSaved(txtLongAccess, LongAccess);
}

void ModemPage::Image1_Click()
{
    // isHidden gives the panel's own state, whereas isVisible would also be false while a parent
    // is hidden. Label6 follows the panel, so both open and close together.
    const bool shown = !picComTest->isHidden();
    picComTest->setHidden(shown);
    Label6->setHidden(shown);
}

void ModemPage::lblcomtest_Click(int port)
{
    comPortTest->testPort(port);
}

void ModemPage::ShowModemFound(const QString& message, const QString& portNumber)
{
    // The Modem tab's own, shown whatever command runs meanwhile (a Dial, say). The
    // colour is painted before the caption changes; nothing else runs in between.
    colourResult(QColor(0, 255, 0), Qt::black);
    Label6->repaint();
    showResult(message);
    // This runs txtComPort_Change, so a port that differs from the saved text is marked as an
    // unsaved edit.
    txtComPort->setText(portNumber);
    Shape1->show();
    Shape2->show();
}

void ModemPage::ShowModemNotFound(const QString& message)
{
    colourResult(QColor(255, 0, 0), Qt::white);
    showResult(message);
    // An earlier test may have left the lamps lit.
    Shape1->hide();
    Shape2->hide();
}

void ModemPage::colourResult(const QColor& text, const QColor& back)
{
    setColour(Label6, QPalette::WindowText, text);
    setColour(Label6, QPalette::Window, back);
    // Without this the label would show the text colour but not the background behind it.
    Label6->setAutoFillBackground(true);
}

void ModemPage::showResult(const QString& message)
{
    // The centre comes from the panel, not from the label, whose width changes with each message;
    // both lie on the page, so their coordinates compare directly.
    const int middle = picComTest->geometry().center().x();
    Label6->setText(message);
    // The label must take its new width before it is moved. With the middle at 130 and a label 101
    // wide, it goes to 130 - 50 = 80.
    Label6->adjustSize();
    Label6->move(middle - Label6->width() / 2, Label6->y());
}

// Hands over a function that makes the page, not a page, so no widget is created here; each call
// of that function builds a new ModemPage on the frame it is given.
void qbox::dialer::plugInModemPage()
{
    OptionsTab::setPageMaker(
        OptionsTab::Modem, [](OptionsTab& frame) -> OptionsPage* { return new ModemPage(frame); });
}
