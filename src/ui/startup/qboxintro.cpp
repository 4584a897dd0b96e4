#include "ui/startup/qboxintro.h"

#include "platform/events.h"
#include "platform/vbconv.h"
#include "platform/widgets/windoweffects.h"
#include "ui/controls.h"
#include "ui/startup/startup.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>

using namespace qbox::platform;
using qbox::ui::makeControl;
using qbox::ui::makePicture;
using qbox::ui::twipsRect;

namespace
{

// A label sized to its text at its place; where the font on hand is wider than the one
// it was laid out for, moved left so that it still ends inside the frame.
QLabel* makeCaption(const QString& name, const QString& text, double pointSize, QRgb colour,
                    QPoint place, QWidget* parent)
{
    auto* label = qbox::ui::makeLabel(name, text, parent);
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(colour));
    label->setPalette(palette);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->adjustSize();
    const int room = parent->width() - label->width() - 10;
    label->move(std::min(place.x(), room), place.y());
    return label;
}

} // namespace

qboxIntro::qboxIntro() : QFrame(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("qboxIntro"));
    setWindowTitle(QStringLiteral("Quillbox")); // no title bar shows it; a screen reader says it
    setAttribute(Qt::WA_DeleteOnClose);
    // The fixed dialog border, drawn by the window itself as it has no title bar.
    setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    setFixedSize(twipsToPixels(6840), twipsToPixels(3480));

    Frame1 = makeControl<QFrame>(QStringLiteral("Frame1"), QString(), this);
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Frame1->setGeometry(twipsRect(150, 60, 6540, 3270));
    Frame1->installEventFilter(this);

    Image3 = makePicture(QStringLiteral("Image3"), QStringLiteral("Quillbox"),
                         QStringLiteral(":/pictures/splash-title.svg"),
                         twipsRect(1620, 600, 4680, 825), Frame1);
    Image2 = makePicture(QStringLiteral("Image2"), tr("A box of cards and a quill"),
                         QStringLiteral(":/pictures/splash-cardbox.svg"),
                         twipsRect(120, 300, 1500, 1665), Frame1);
    Image1 = makePicture(QStringLiteral("Image1"), tr("Index card tabs"),
                         QStringLiteral(":/pictures/splash-tabs.svg"),
                         twipsRect(4560, 2640, 1725, 465), Frame1);
    lblPlatform =
        makeCaption(QStringLiteral("lblPlatform"), tr("Linux / X11 and Wayland"), 15.75,
                    qRgb(0x00, 0x00, 0x80), twipsRect(3030, 1680, 0, 0).topLeft(), Frame1);
    lblVersion = makeCaption(QStringLiteral("lblVersion"), tr("Version 1.4"), 12,
                             qRgb(0x40, 0x40, 0x40), twipsRect(4080, 2100, 0, 0).topLeft(), Frame1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(5000);
    connect(Timer1, &QTimer::timeout, this, &qboxIntro::Timer1_Timer);
}

void qboxIntro::Form_Load()
{
    CenterForm(*this);
    ExplodeForm(*this, 25, 0);
    DoEvents();
    DoEvents();
    Timer1->start();
}

void qboxIntro::Timer1_Timer()
{
    close();
}

void qboxIntro::Frame1_Click()
{
    close();
}

bool qboxIntro::eventFilter(QObject* watched, QEvent* event)
{
    // The pictures and labels take no clicks of their own: a click on them is the frame's.
    if (watched == Frame1 && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        Frame1->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        Frame1_Click();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

void qboxIntro::closeEvent(QCloseEvent* event)
{
    if (!m_unloading) {
        m_unloading = true;
        Timer1->stop();
        // Out of sight at once, so the next window comes up over nothing of it.
        hide();
        DoEvents();
        if (PasswordProtect)
            Module1::ShowPasswordWindow();
        else
            Module1::ShowMainWindow();
    }
    event->accept();
}
