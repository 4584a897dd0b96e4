#include "ui/search/search.h"

#include "app/cardsession.h"
#include "app/commands.h"
#include "app/failures.h"
#include "app/mainview.h"
#include "platform/events.h"
#include "platform/programfolder.h"
#include "platform/prompts.h"
#include "platform/vbconv.h"
#include "ui/animationcontrol.h"
#include "ui/controls.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>

using namespace qbox::platform;
using qbox::cardfile::CardRecord;
using qbox::ui::makeButton;
using qbox::ui::makeCheckBox;
using qbox::ui::makeControl;

namespace
{
QPointer<Search> g_search;
} // namespace

Search* Search::ShowSearch(qbox::CardSession& session, qbox::MainView& view)
{
    if (!g_search)
        g_search = new Search(session, view);
    g_search->show();
    g_search->raise();
    g_search->activateWindow();
    return g_search;
}

Search* Search::loaded()
{
    return g_search;
}

Search::Search(qbox::CardSession& session, qbox::MainView& view)
    : QWidget(view.window(), Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_session(session), m_view(view)
{
    setObjectName(QStringLiteral("Search"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Search For"));
    // Design place 3960,1080 and size 5760 x 1875 twips, the frame included.
    move(twipsToPixels(3960), twipsToPixels(1080));
    setFixedSize(378, 101);

    Animation1 = makeControl<AnimationControl>(QStringLiteral("Animation1"),
                                               QStringLiteral("Searching"), this);
    Animation1->setGeometry(8, 8, 80, 60);

    // Shown in the animation's place when the clip cannot be played.
    lblSearchIndicator = makeControl<QLabel>(QStringLiteral("lblSearchIndicator"), QString(), this);
    lblSearchIndicator->setGeometry(8, 8, 80, 60);
    lblSearchIndicator->setWordWrap(true);
    lblSearchIndicator->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    {
        QPalette palette = lblSearchIndicator->palette();
        palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
        lblSearchIndicator->setPalette(palette);
    }
    lblSearchIndicator->hide();

    txtSearchFor =
        makeControl<QLineEdit>(QStringLiteral("txtSearchFor"), QStringLiteral("Search for"), this);
    txtSearchFor->setGeometry(100, 10, 180, 22);
    txtSearchFor->installEventFilter(this);

    optTitles = makeControl<QRadioButton>(QStringLiteral("optTitles"), QString(), this,
                                          QStringLiteral("Card Titles"));
    optTitles->setGeometry(100, 42, 100, 20);
    optContent = makeControl<QRadioButton>(QStringLiteral("optContent"), QString(), this,
                                           QStringLiteral("Card Contents"));
    optContent->setGeometry(204, 42, 120, 20);
    chkMatchCase = makeCheckBox(QStringLiteral("chkMatchCase"), QStringLiteral("Match Case"), this);
    chkMatchCase->setGeometry(100, 68, 120, 20);

    cmdFind = makeButton(QStringLiteral("cmdFind"), QStringLiteral("Find"), this);
    cmdFind->setGeometry(290, 9, 80, 25);
    connect(cmdFind, &QPushButton::clicked, this, &Search::cmdFind_Click);

    Form_Load();
}

void Search::Form_Load()
{
    Jcount = 1;
    cmdFind->setText(QStringLiteral("Find"));
}

bool Search::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSearchFor && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void Search::closeEvent(QCloseEvent* event)
{
    // The search loop lets window events run; the window goes once the loop has ended.
    if (m_searching) {
        m_closeRequested = true;
        event->ignore();
        return;
    }
    event->accept();
}

void Search::cmdFind_Click()
{
    // A click while a search runs is ignored: no command starts while another runs.
    qbox::runCommand([this] { findNext(); });
}

void Search::findNext()
{
    // Every failure hides the animation for as long as the window is loaded; the text
    // indicator then shows the search going on.
    bool animationOk = true;
    auto failed = [&] {
        Animation1->hide();
        animationOk = false;
    };
    if (!qbox::skipOnFailure([&] {
            Animation1->open(findProgramFile(QStringLiteral("Findfile.avi")));
            Animation1->play();
        }))
        failed();

    const Qt::CaseSensitivity mode =
        chkMatchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const bool titles = optTitles->isChecked();
    if (!titles && !optContent->isChecked()) {
        Animation1->stop();
        return;
    }

    const QString searchFor = txtSearchFor->text();
    int count = 0;
    if (!qbox::skipOnFailure([&] { count = m_session.count(); }))
        failed();
    lblSearchIndicator->setText(QStringLiteral("Searching"));

    bool found = false;
    {
        const QScopedValueRollback<bool> searching(m_searching, true);
        m_closeRequested = false;
        PeriodicYield yield;
        for (int i = Jcount; i <= count && !m_closeRequested; ++i) {
            if (!animationOk)
                lblSearchIndicator->show();
            // The file is opened and closed for each record, so nothing holds it while the
            // window events run.
            CardRecord card;
            if (!qbox::skipOnFailure([&] { card = m_session.read(qint16(i)); })) {
                failed();
            } else if ((titles ? card.titleText() : card.text()).contains(searchFor, mode)) {
                found = true;
                // The match is shown as a click on its title shows it: a title edit ends first.
                if (m_view.endTitleEditFirst())
                    m_view.SelectTitle(card.titleText());
                Jcount = i + 1;
                cmdFind->setText(QStringLiteral("Find Next"));
                lblSearchIndicator->hide();
                break;
            }
            if (i % 10 == 0)
                lblSearchIndicator->setText(lblSearchIndicator->text() + QLatin1Char('.'));
            yield();
        }
    }

    if (m_closeRequested) {
        Animation1->stop();
        close();
        return;
    }
    if (!found) {
        lblSearchIndicator->hide();
        Animation1->stop();
        MsgBox(QStringLiteral("No matches found"), Information);
        close();
        return;
    }
    Animation1->stop();
}
