// The title list and the card on show.

#include "ui/main/qboxmain.h"

#include "app/cardsession.h"
#include "app/failures.h"
#include "app/module1.h"
#include "cardfile/cardfile.h"
#include "core/titlematch.h"
#include "platform/events.h"
#include "platform/prompts.h"
#include "platform/vbconv.h"
#include "ui/main/cardboxes.h"
#include "ui/main/statusbar.h"
#include "ui/main/titlelist.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLineEdit>
#include <QProgressBar>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <optional>

using namespace Module1;
using namespace qbox::platform;
using qbox::cardfile::CardFile;
using qbox::cardfile::CardRecord;

namespace
{
QString cardsText(qint64 count)
{
    return qboxmain::tr("%1 Cards").arg(withSignPlace(count));
}

// Moves a progress bar as far as a person can see it move: by whole pixels and at
// most once a frame. The bar paints each move at once (nothing else runs while the
// titles load), so telling it of every record would cost many times the reading. The
// last step is taken once the bar is hidden: painted, it would never be seen.
class ProgressSteps
{
public:
    ProgressSteps(QProgressBar* bar, int maximum)
        : m_bar(bar), m_maximum(maximum), m_perPixel(qMax(1, maximum / qMax(1, bar->width())))
    {
        bar->setMaximum(qMax(maximum, 1));
        m_sinceShown.start();
    }
    void reached(int value)
    {
        if (value < m_maximum && value % m_perPixel == 0 && m_sinceShown.elapsed() >= FrameMs) {
            m_bar->setValue(value);
            m_sinceShown.restart();
        }
    }

private:
    static constexpr int FrameMs = 16;
    QProgressBar* m_bar;
    int m_maximum;
    int m_perPixel;
    QElapsedTimer m_sinceShown;
};
} // namespace

void qboxmain::RefreshList()
{
    // The conversion of an old file inside it changes the titles too: one refresh lists them.
    if (m_refreshing)
        return;
    const QScopedValueRollback<bool> refreshing(m_refreshing, true);
    const QRect panel1 = StatusBar1->panelRect(1);
    Picture1->setGeometry(Picture1->x(), StatusBar1->y() + 3, panel1.width(), Picture1->height());
    ProgressBar1->resize(panel1.width(), ProgressBar1->height());
    ProgressBar1->setValue(0);
    Picture1->show();
    Picture1->raise();
    StatusBar1->setPanelText(2, tr("Refreshing Titles"));
    DoEvents();

    qint16 count = 0;
    std::optional<qbox::cardfile::CardFileError> failure;
    try {
        {
            const QSignalBlocker quiet(List1);
            m_session.titles().clear();
        }
        const QString& path = m_session.CurrentFile();
        m_session.touch();
        switch (m_session.format()) {
        case CardFile::Format::Current:
            break;
        case CardFile::Format::Unknown:
            // Opening refuses such a file; this one changed after it was opened.
            throw qbox::cardfile::CardFileError(path + QStringLiteral(" is not a card file"),
                                                tr("Not a card file"));
        case CardFile::Format::Old:
            QDir::setCurrent(AppPath());
            const QString backup = qbox::cardfile::backupNameFor(path);
            m_session.convert(backup, [&] {
                MsgBox(tr("%1\r in version 1.02 has been saved as\r%2")
                           .arg(shownPath(path), shownPath(backup)),
                       Information);
            });
            break;
        }
        std::optional<ProgressSteps> progress;
        const QSignalBlocker quiet(List1); // the rows replaced select nothing
        count = m_session.listTitles([&](qint16 n, qint16 records) {
            if (!progress)
                progress.emplace(ProgressBar1, records);
            progress->reached(n);
        });
    } catch (const qbox::cardfile::CardFileError& error) {
        failure = error;
    }
    Picture1->hide();
    if (failure) {
        ErrorMessage(*failure);
        return;
    }
    ProgressBar1->setValue(count);
    DoEvents();

    if (txtName->text().isEmpty() || count == 0)
        StatusBar1->setPanelText(2, cardsText(count));
    else
        StatusBar1->setPanelText(2, viewingText(m_session.CurrentRecordNo(), count));

    MakeTextControlsVisible();
    SetHScroll();
}

void qboxmain::SetHScroll()
{
    static const QString Blanks(qbox::cardfile::TitleLength, QLatin1Char(' '));
    QString widest = QStringLiteral("x");
    const int rows = List1->count();
    for (int row = 0; row < rows; ++row) {
        // Only what lies beyond the widest so far needs looking at, and mostly it is
        // all blanks, compared many at a time.
        const QStringView title = List1->titleAt(row);
        const QStringView beyond = title.sliced(qMin(title.size(), widest.size()));
        if (beyond.size() <= Blanks.size() && beyond == QStringView(Blanks).left(beyond.size()))
            continue;
        qsizetype length = title.size();
        while (length > widest.size() && title.at(length - 1) == QLatin1Char(' '))
            --length;
        if (length > widest.size())
            widest = title.left(length).toString();
    }
    widest += QStringLiteral("xxxxxx");
    List1->setHorizontalExtent(QFontMetrics(m_designFont).horizontalAdvance(widest));
}

void qboxmain::MakeTextControlsVisible()
{
    txtName->show();
    txtComments->show();
    List1->show();
}

void qboxmain::titleChosen(int row)
{
    if (!m_session.CardUnsaved()) {
        List1_Click();
        return;
    }
    // A card being added or under title edit is settled first, as the user says or as
    // Cancel ends a title edit; then the chosen card is shown.
    const QString chosen = List1->text(row);
    const int rowOnShow =
        (m_session.EditingTitle() ? m_session.editedRecord() : m_session.CurrentRecordNo()) - 1;
    const int countBefore = List1->count();
    if (!settleNewCardFirst() || !endTitleEditFirst()) {
        // The card stays on show, and so does the selection that went with it.
        const QSignalBlocker quiet(List1);
        List1->setCurrentRow(rowOnShow);
        return;
    }
    // A new card stored meanwhile moved the titles after it down by one.
    if (List1->count() > countBefore && m_session.CurrentRecordNo() <= row + 1)
        ++row;
    if (List1->text(row) == chosen)
        selectTitle(row);
    else
        SelectTitle(chosen);
}

void qboxmain::List1_Click()
{
    try {
        const int row = List1->selectedRow();
        if (row < 0) {
            m_session.setCurrentRecordNo(0);
            return;
        }
        m_session.showRecord(qint16(row + 1));
    } catch (const qbox::cardfile::CardFileError& error) {
        // An unreadable file leaves the card on show as it was.
        qbox::logFailure(qbox::logCardFile(), QStringLiteral("Showing a card"), error);
    }
}

void qboxmain::selectTitle(int row)
{
    if (List1->selectedRow() == row) {
        List1_Click();
        return;
    }
    m_selectingTitle = true;
    List1->setCurrentRow(row); // the click handling runs through the selection change
    m_selectingTitle = false;
}

void qboxmain::OpenCurrentRecord()
{
    openRecord(true);
}
void qboxmain::OpenEntryJustSaved()
{
    openRecord(false);
}

void qboxmain::openRecord(bool sayWhenEmpty)
{
    bool empty = false;
    const bool shown = qbox::orFileError([&] {
        m_session.touch();
        const qint16 count = m_session.count();
        if (count == 0) {
            if (sayWhenEmpty)
                MsgBox(tr("There are no records in this file"), OKOnly);
            clearCardOnShow();
            empty = true;
            return;
        }
        m_session.showRecord(m_session.CurrentRecordNo());
    });
    if (!shown)
        forgetCardIfNoneShown();
    if (!shown || empty)
        return;
    // The list holds the titles as stored, padded to the field's width.
    SelectTitle(txtName->text().leftJustified(qbox::cardfile::TitleLength, QLatin1Char(' ')));
}

bool qboxmain::SelectTitle(const QString& storedTitle)
{
    const qsizetype row = List1->find(storedTitle);
    if (row < 0)
        return false;
    selectTitle(int(row));
    return true;
}

void qboxmain::cardShown(qint16 recordNo, qint16 count, const CardRecord& record)
{
    StatusBar1->setPanelText(2, viewingText(recordNo, count));
    showCard(record);
}

void qboxmain::showCard(const CardRecord& record)
{
    txtName->setText(withoutPadding(record.titleText()));
    txtComments->setStoredText(withoutPadding(record.text()));
    m_cardOnShow = ShownCard{txtName->text(), textOnShow()};
}

void qboxmain::clearCardOnShow()
{
    txtName->clear();
    txtComments->clear();
    m_cardOnShow.reset();
}

void qboxmain::forgetCardIfNoneShown()
{
    if (txtName->text().isEmpty() && txtComments->toPlainText().isEmpty())
        m_session.setCurrentRecordNo(0);
}

void qboxmain::RefreshFileNameBox()
{
    StatusBar1->setPanelText(1, shownPath(m_session.CurrentFile()));
    if (txtName->text().isEmpty())
        StatusBar1->setPanelText(2, QString());
}

QString qboxmain::titleOnShow() const
{
    return txtName->text();
}

void qboxmain::setCardStatus(const QString& text)
{
    StatusBar1->setPanelText(2, text);
}

void qboxmain::ErrorMessage(const std::exception& pending)
{
    qbox::noFileSpecified(pending);
}

void qboxmain::Displayer_Timer()
{
    if (!m_session.isOpen() || !StatusBar1->panelText(2).isEmpty())
        return;
    try {
        StatusBar1->setPanelText(2, cardsText(m_session.count()));
    } catch (const qbox::cardfile::CardFileError&) {
    }
}
