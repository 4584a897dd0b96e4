/*
 * Shows the clipboard's text in a small read-only window of fixed size. Show() makes a window only
 * when none is up and fills it through Form_Load() first; Clear empties the clipboard and runs
 * Form_Load() again, so the box is filled along one path. Nothing here listens for clipboard
 * changes: text copied elsewhere while the window is up does not appear by itself.
 */
#include "ui/viewers/qboxclipboard.h"

#include "ui/controls.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

using qbox::ui::twipsRect;

namespace
{

// The text the clipboard holds, empty when it holds none. The viewer's own placeholder
// text, should it ever have been copied, counts as none.
QString clipboardText()
{
    const QString text = QGuiApplication::clipboard()->text();
    return text == QLatin1String("Clipboard.GetText()") ? QString() : text;
}

} // namespace

qboxClipboard* qboxClipboard::Show()
{
    return qbox::ui::showSoleWindow<qboxClipboard>([] {
        auto* viewer = new qboxClipboard;
        viewer->Form_Load();
        return viewer;
    });
}

qboxClipboard::qboxClipboard()
{
    setObjectName(QStringLiteral("qboxClipboard"));
    setWindowTitle(tr("Clipboard Contents"));
    // The window is deleted once it closes, by Close or by Escape, so a pointer kept to it does
    // not outlive that.
    setAttribute(Qt::WA_DeleteOnClose);
    qbox::ui::setFixedBorder(*this, twipsRect(1920, 1530, 4275, 2835));

    txtContents = qbox::ui::makeControl<QPlainTextEdit>(QStringLiteral("txtContents"),
                                                        tr("Clipboard contents"), this);
    txtContents->setGeometry(twipsRect(120, 120, 4035, 2235));
    txtContents->setReadOnly(true);
    txtContents->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtContents->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtContents->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    qbox::ui::closeOnEscape(txtContents, this);

    cmdClear = qbox::ui::makeButton(QStringLiteral("cmdClear"), tr("Clear"), this);
    cmdClear->setGeometry(twipsRect(960, 2460, 1035, 315));
    connect(cmdClear, &QPushButton::clicked, this, &qboxClipboard::cmdClear_Click);
    cmdClose = qbox::ui::makeButton(QStringLiteral("cmdClose"), tr("Close"), this);
    cmdClose->setGeometry(twipsRect(2160, 2460, 1095, 315));
    connect(cmdClose, &QPushButton::clicked, this, &qboxClipboard::cmdClose_Click);
}

void qboxClipboard::Form_Load()
{
    txtContents->setPlainText(clipboardText());
}

void qboxClipboard::cmdClear_Click()
{
    QGuiApplication::clipboard()->clear();
    // Reads the clipboard again rather than just emptying the box, so the box shows what the
    // clipboard holds after the call.
    Form_Load();
}

void qboxClipboard::cmdClose_Click()
{
    close();
}
