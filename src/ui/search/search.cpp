#include "ui/search/search.h"

#include "app/cardsession.h"
#include "app/commands.h"
#include "app/failures.h"
#include "app/mainview.h"
#include "core/titlematch.h"
#include "platform/events.h"
#include "platform/programfolder.h"
#include "platform/prompts.h"
#include "platform/stopsignals.h"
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

#include <optional>

using namespace qbox::platform;
using qbox::cardfile::CardReader;
using qbox::cardfile::CardRecordView;
using qbox::cardfile::fromAnsi;
using qbox::ui::makeButton;
using qbox::ui::makeCheckBox;
using qbox::ui::makeControl;

namespace
{

// "Searching" and `dots` dots laid out in lines: the first line holds the word and then
// at most firstLine dots, every further line at most perLine dots, and there are at most
// `lines` lines. Where the dots need more, the oldest lines below the first give way, so
// that the last line is the one growing.
QString indicatorText(int dots, int firstLine, int perLine, int lines)
{
    QString text = Search::tr("Searching") + QString(qMin(dots, firstLine), QLatin1Char('.'));
    const int rest = dots - firstLine;
    if (rest <= 0 || perLine <= 0 || lines < 2)
        return text;
    const int fullBefore = (rest - 1) / perLine; // full lines before the last one
    const int shownFull = qMin(fullBefore, lines - 2);
    for (int line = 0; line < shownFull; ++line)
        text += QLatin1Char('\n') + QString(perLine, QLatin1Char('.'));
    return text + QLatin1Char('\n') + QString(rest - fullBefore * perLine, QLatin1Char('.'));
}
} // namespace

Search* Search::ShowSearch(qbox::CardSession& session, qbox::MainView& view)
{
    return qbox::ui::showSoleWindow<Search>([&] { return new Search(session, view); });
}

Search* Search::loaded()
{
    return qbox::ui::soleWindow<Search>();
}

Search::Search(qbox::CardSession& session, qbox::MainView& view)
    : QWidget(view.window(), Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_session(session), m_view(view)
{
    setObjectName(QStringLiteral("Search"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Search For"));
    // Design place 3960,1080 and size 5760 x 1875 twips, the frame included.
    move(twipsToPixels(3960), twipsToPixels(1080));
    setFixedSize(378, 101);

    Animation1 = makeControl<AnimationControl>(QStringLiteral("Animation1"), tr("Searching"), this);
    Animation1->setGeometry(8, 8, 80, 60);

    // Shown in the animation's place when the clip cannot be played.
    lblSearchIndicator = makeControl<QLabel>(QStringLiteral("lblSearchIndicator"), QString(), this);
    lblSearchIndicator->setGeometry(8, 8, 80, 60);
    lblSearchIndicator->setTextFormat(Qt::PlainText);
    lblSearchIndicator->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    {
        QPalette palette = lblSearchIndicator->palette();
        palette.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
        lblSearchIndicator->setPalette(palette);
    }
    lblSearchIndicator->hide();

    txtSearchFor = makeControl<QLineEdit>(QStringLiteral("txtSearchFor"), tr("Search for"), this);
    txtSearchFor->setGeometry(100, 10, 180, 22);
    txtSearchFor->installEventFilter(this);

    optTitles =
        makeControl<QRadioButton>(QStringLiteral("optTitles"), QString(), this, tr("Card Titles"));
    optTitles->setGeometry(100, 42, 100, 20);
    optContent = makeControl<QRadioButton>(QStringLiteral("optContent"), QString(), this,
                                           tr("Card Contents"));
    optContent->setGeometry(204, 42, 120, 20);
    chkMatchCase = makeCheckBox(QStringLiteral("chkMatchCase"), tr("Match Case"), this);
    // Wider where its caption needs it: nothing stands to its right.
    chkMatchCase->setGeometry(
        QRect(QPoint(100, 68), QSize(120, 20).expandedTo(chkMatchCase->sizeHint())));

    cmdFind = makeButton(QStringLiteral("cmdFind"), tr("Find"), this);
    cmdFind->setGeometry(290, 9, 80, 25);
    connect(cmdFind, &QPushButton::clicked, this, &Search::cmdFind_Click);

    Form_Load();
}

void Search::Form_Load()
{
    Jcount = 1;
    cmdFind->setText(tr("Find"));
}

void Search::measureIndicator()
{
    // A run of dots cannot wrap, and a text longer than the label shows would cost more
    // at every dot: the lines are made here, as many as the label shows.
    const QFontMetrics metrics = lblSearchIndicator->fontMetrics();
    const QRect room = lblSearchIndicator->contentsRect();
    const int dot = qMax(1, metrics.horizontalAdvance(QLatin1Char('.')));
    m_indicatorRoom = {qMax(0, room.width() - metrics.horizontalAdvance(tr("Searching"))) / dot,
                       room.width() / dot, qMax(1, room.height() / metrics.lineSpacing())};
}

void Search::showDots()
{
    const QString text = indicatorText(m_dots, m_indicatorRoom.firstLine,
                                       m_indicatorRoom.perLine, m_indicatorRoom.lines);
    if (text != lblSearchIndicator->text())
        lblSearchIndicator->setText(text);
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

    // The text as typed, nothing trimmed, found in the stored fields themselves.
    const qbox::core::TextFinder searchFor(txtSearchFor->text(), mode);
    // One open file for the whole search; nothing else writes the file meanwhile but
    // this program, and the reader reads again after any write of its own.
    std::optional<CardReader> file;
    if (!qbox::skipOnFailure([&] { file.emplace(m_session.reader()); }))
        failed();
    const int count = file ? file->count() : 0;
    measureIndicator();
    m_dots = 0;
    showDots();

    bool found = false;
    {
        const QScopedValueRollback<bool> searching(m_searching, true);
        m_closeRequested = false;
        PeriodicYield yield;
        for (int i = Jcount; i <= count && !m_closeRequested; ++i) {
            if (!animationOk && !lblSearchIndicator->isVisible()) {
                lblSearchIndicator->show();
                showDots();
            }
            QString matchedTitle; // stays null unless the record matches
            if (!qbox::skipOnFailure([&] {
                    const CardRecordView card = file->read(qint16(i));
                    if (titles ? searchFor.inTitle(card.Title) : searchFor.inText(card.Contents))
                        matchedTitle = fromAnsi(card.Title);
                })) {
                failed();
            } else if (!matchedTitle.isNull()) {
                found = true;
                // The match is shown as a click on its title shows it: a card being added
                // or under title edit is settled first. Kept on show at the user's word,
                // it leaves the match not shown, so the next click finds it again.
                if (m_view.settleNewCardFirst() && m_view.endTitleEditFirst()) {
                    m_view.SelectTitle(matchedTitle);
                    Jcount = i + 1;
                    cmdFind->setText(tr("Find Next"));
                }
                lblSearchIndicator->hide();
                break;
            }
            if (i % 10 == 0) {
                ++m_dots;
                // A hidden label's text is brought up to date when it shows, and at the end.
                if (lblSearchIndicator->isVisible())
                    showDots();
            }
            yield();
            // Asked to end, the program stops the search as closing its window does.
            if (stopRequested())
                m_closeRequested = true;
        }
    }
    showDots();

    if (m_closeRequested) {
        Animation1->stop();
        close();
        return;
    }
    if (!found) {
        lblSearchIndicator->hide();
        Animation1->stop();
        MsgBox(tr("No matches found"), Information);
        close();
        return;
    }
    Animation1->stop();
}
