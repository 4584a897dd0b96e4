#include "ui/viewers/qboxabout.h"

#include "app/module1.h"
#include "ui/controls.h"

#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QSvgRenderer>

using qbox::platform::twipsToPixels;

namespace
{

// The picture of the box, its captions in the user's language, drawn at `size`.
QPixmap aboutPicture(const QSize& size, qreal pixelRatio)
{
    QFile file(QStringLiteral(":/pictures/about.svg"));
    QByteArray svg = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    for (const char* caption : {QT_TRANSLATE_NOOP("qboxAbout", "The card file manager"),
                                QT_TRANSLATE_NOOP("qboxAbout", "Cards kept in title order,"),
                                QT_TRANSLATE_NOOP("qboxAbout", "found, printed and dialled.")})
        svg.replace(QByteArray(">") + caption + '<',
                    '>' + qboxAbout::tr(caption).toHtmlEscaped().toUtf8() + '<');
    QPixmap picture(size * pixelRatio);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    QSvgRenderer(svg).render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return picture;
}

} // namespace

qboxAbout* qboxAbout::Show(QWidget* owner)
{
    return qbox::ui::showSoleWindow<qboxAbout>([owner] { return new qboxAbout(owner); });
}

qboxAbout::qboxAbout(QWidget* owner) : QWidget(owner)
{
    setObjectName(QStringLiteral("qboxAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Owned by the main window, so it keeps out of the task bar; placed below and right
    // of the window's top-left corner.
    const QPoint place =
        owner ? owner->pos() + QPoint(twipsToPixels(500), twipsToPixels(1500)) : QPoint();
    const QSize design(twipsToPixels(4695), twipsToPixels(2190));
    qbox::ui::setFixedBorder(*this, QRect(place, design));
    setWindowTitle(tr("Quillbox   Version %1").arg(Module1::AppVersion));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(66, 132, 108));
    setPalette(palette);
    setAutoFillBackground(true);

    Image1 = qbox::ui::makeControl<QLabel>(QStringLiteral("Image1"),
                                           tr("Quillbox, the card file manager"), this);
    Image1->setGeometry(QRect(QPoint(0, 0), design));
    Image1->setPixmap(aboutPicture(design, devicePixelRatioF()));
    // What the picture and the caption say, for a screen reader: read with the box.
    const QString text = tr("Quillbox, the card file manager. Version %1. Cards kept in title "
                            "order, found, printed and dialled.")
                             .arg(Module1::AppVersion);
    Image1->setAccessibleDescription(text);
    setAccessibleDescription(text);
    setFocusPolicy(Qt::StrongFocus);
    qbox::ui::closeOnEscape(this, this);
}
