#include "ui/viewers/qboxtextviewer.h"

#include "app/module1.h"
#include "cardfile/cardfile.h"
#include "platform/events.h"
#include "platform/programfolder.h"
#include "platform/prompts.h"
#include "platform/regularfile.h"
#include "ui/controls.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QVBoxLayout>

using namespace qbox::platform;

namespace
{
const QString NotesFile = QStringLiteral("qboxtechnotes.txt");
}

void qboxTextViewer::Load()
{
    // Its load may close it again, and lets window events run, so it shows itself.
    QPointer<qboxTextViewer>& viewer = qbox::ui::soleWindow<qboxTextViewer>();
    if (viewer) {
        viewer->raise();
        viewer->activateWindow();
        return;
    }
    viewer = new qboxTextViewer;
    viewer->Form_Load();
}

qboxTextViewer::qboxTextViewer()
{
    setObjectName(QStringLiteral("qboxTextViewer"));
    setAttribute(Qt::WA_DeleteOnClose);
    setGeometry(qbox::ui::twipsRect(2520, 1695, 4905, 3105));

    Text1 =
        qbox::ui::makeControl<QPlainTextEdit>(QStringLiteral("Text1"), tr("Technical notes"), this);
    Text1->setReadOnly(true);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    qbox::ui::closeOnEscape(Text1, this);
    // The notes always fill the window.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Text1);
}

bool qboxTextViewer::Form_Load()
{
    QDir::setCurrent(Module1::AppPath());
    Text1->clear();
    QFile notes;
    if (!qbox::platform::openRegularFile(notes, findProgramFile(NotesFile))) {
        close();
        MsgBox(tr("Could not find qboxTechNotes.txt\r\rPlease move this file to the\r"
                  "Quillbox application folder."),
               Exclamation, QStringLiteral("Quillbox"));
        return false;
    }
    show();
    setWindowTitle(tr("Loading QboxTechNotes.txt"));
    const QPointer<qboxTextViewer> alive(this);
    DoEvents();
    if (!alive)
        return true; // closed while it loaded
    // Lines end with CR LF as written, or with a lone CR or LF when edited elsewhere;
    // each one shown ends with a line break, the last one included.
    QStringList lines = qbox::cardfile::fromAnsi(notes.readAll())
                            .split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    if (lines.last().isEmpty())
        lines.removeLast();
    Text1->setPlainText(lines.isEmpty() ? QString()
                                        : lines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    notes.close();
    setWindowTitle(tr("Vesion 1.4 Technical Notes"));
    return true;
}
