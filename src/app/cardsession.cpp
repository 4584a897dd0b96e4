/*
 * Reads and writes the open card file and keeps the state that guards it: the path, two locks, the
 * edit flags, and m_read with the file's identity and stored titles. A caller runs lockCardFile
 * first, then open, create or saveAs, which turn a pending lock into the held one. After open,
 * listTitles has to fill m_read before writeBack, store or remove gets past checkedWrite. Those
 * three then carry their change over into m_read for the next write.
 */
#include "app/cardsession.h"

#include <QScopeGuard>

#include <utility>

using qbox::cardfile::CardFile;
using qbox::cardfile::CardFileChanged;
using qbox::cardfile::CardFileError;
using qbox::cardfile::CardFileLock;
using qbox::cardfile::CardRecord;
using qbox::cardfile::TitleLength;

namespace qbox
{

namespace
{
qsizetype titleOffset(qint16 n)
{
    // Record numbers start at 1: with 64-byte titles, record 3 begins at (3 - 1) * 64 = 128.
    return qsizetype(n - 1) * TitleLength;
}
} // namespace

CardSession::CardSession(QObject* parent) : QObject(parent) {}

CardSession::~CardSession() = default;

void CardSession::setCurrentFile(const QString& path)
{
    if (path == m_currentFile)
        return;
    m_currentFile = path;
    // The titles known belong to the file just left; until they are read again, checkedWrite
    // refuses to write.
    m_read.reset();
    if (path.isEmpty()) {
        m_titles.clear();
        emit fileClosed();
    } else {
        emit fileOpened(path);
    }
}

CardFileLock::Result CardSession::lockCardFile(const QString& path, QString* cause)
{
    // The file this session holds already: nothing to take.
    if (holdsLockOf(path))
        return CardFileLock::Result::Locked;
    auto lock = std::make_unique<CardFileLock>(path);
    const CardFileLock::Result result = lock->tryLock();
    if (result == CardFileLock::Result::CannotLock && cause)
        *cause = lock->cause();
    if (result != CardFileLock::Result::Locked)
        return result;
    // What a replacement cut short by a crash left beside the file goes now.
    cardfile::removeLeftoverTemporaries(path);
    m_pendingLock = std::move(lock);
    return result;
}

bool CardSession::holdsLockOf(const QString& path) const
{
    // The second lock object only supplies a path to compare and is not taken. A pending lock does
    // not count.
    return m_lock && m_lock->isLocked() && CardFileLock(path).path() == m_lock->path();
}

void CardSession::keepLockedFile()
{
    // Nothing is pending when lockCardFile found the file held already; moving regardless would
    // drop the lock in use.
    if (m_pendingLock)
        m_lock = std::move(m_pendingLock);
}

void CardSession::dropPendingLock()
{
    m_pendingLock.reset();
}

void CardSession::releaseCardFile()
{
    m_pendingLock.reset();
    m_lock.reset();
}

void CardSession::open(const QString& path)
{
    becomeOpen(path);
    emit titlesChanged();
}

void CardSession::becomeOpen(const QString& path)
{
    // The lock and the record number are settled first, because setCurrentFile emits fileOpened
    // and a receiver may ask for both.
    keepLockedFile();
    setCurrentRecordNo(0);
    setCurrentFile(path);
}

void CardSession::create(const QString& path)
{
    cardfile::FileIdentity made;
    try {
        made = CardFile(path).makeEmpty();
    } catch (const CardFileError&) {
        dropPendingLock();
        throw;
    }
    becomeOpen(path);
    // Set after becomeOpen, which clears m_read for a new path. With no titles to know, store can
    // insert at once, without listTitles.
    m_read = FileRead{made, {}};
    emit titlesChanged();
}

void CardSession::saveAs(const QString& path)
{
    cardfile::FileIdentity copy;
    try {
        copy = file().copyTo(path);
    } catch (const CardFileError&) {
        dropPendingLock();
        throw;
    }
    // The copy holds what the original held: the same titles, in another file.
    std::optional<FileRead> read = std::exchange(m_read, std::nullopt);
    keepLockedFile();
    // Assigned directly, since setCurrentFile would emit fileOpened; the record number and the
    // edit state carry over to the copy.
    m_currentFile = path;
    if (read) {
        read->file = copy;
        m_read = std::move(read);
    }
    emit fileSavedAs(path);
}

void CardSession::close()
{
    setCurrentFile(QString());
    releaseCardFile();
    setCurrentRecordNo(0);
}

void CardSession::setCurrentRecordNo(qint16 recordNo)
{
    m_currentRecordNo = recordNo;
}

void CardSession::showRecord(qint16 n)
{
    const qint16 records = count();
    const cardfile::CardRecord record = read(n);
    // The record number changes only with the card on show, so a later write-back
    // always lands on the card that was shown.
    m_currentRecordNo = n;
    emit recordShown(n, records, record);
}

qint16 CardSession::listTitles(const std::function<void(qint16 n, qint16 count)>& progress)
{
    using cardfile::TitleLength;
    const qint16 records = count();
    QString titles; // every title, one after another, the rows in one piece
    titles.resize(qsizetype(records) * TitleLength);
    qsizetype read = 0;
    // Runs on a throw as well: 3 records counted give 192 characters, and a failure after 2 hands
    // the model 128, two whole rows.
    const auto keepWhatWasRead = qScopeGuard([&] {
        titles.truncate(read);
        m_titles.setTitles(std::move(titles), TitleLength);
    });
    readTitleList([&](qint16 n, const cardfile::CardRecordView& record) {
        // The buffer has room for the counted records alone; a further title would land past its
        // end.
        if (n > records)
            return; // grown since it was counted
        cardfile::fromAnsi(record.Title, titles.data() + read);
        read += TitleLength;
        if (progress)
            progress(n, records);
    });
    return records;
}

void CardSession::setEditState(bool cardUnsaved, bool editingTitle)
{
    if (cardUnsaved == m_cardUnsaved && editingTitle == m_editingTitle)
        return;
    m_cardUnsaved = cardUnsaved;
    m_editingTitle = editingTitle;
    emit editStateChanged();
}

void CardSession::startNewCard()
{
    setEditState(true, m_editingTitle);
}

void CardSession::startTitleEdit(const QString& title)
{
    // Both are set before setEditState emits its signal. The record is kept apart from
    // m_currentRecordNo, so store still finds it if that number changes meanwhile.
    m_titleBeforeEdit = title;
    m_editedRecord = m_currentRecordNo;
    setEditState(true, true);
}

void CardSession::endEdit()
{
    setEditState(false, false);
}

CardFile CardSession::file() const
{
    return CardFile(m_currentFile);
}

void CardSession::checkLock() const
{
    if (!m_lock || !m_lock->isLocked())
        throw CardFileError(QStringLiteral("%1 is not held by this window").arg(m_currentFile),
                            tr("The card file is not held by this window"));
}

// Checks the lock, then the known titles, then runs write on a CardFile that carries the expected
// identity and title. Record 3 needs 192 known bytes; with two titles read there are 128, and
// CardFileChanged is thrown. The caller updates m_read->titles afterwards.
template <class Write> auto CardSession::checkedWrite(qint16 n, Write&& write)
{
    checkLock();
    try {
        // A record this session never read is no record it may write over.
        if (!m_read || (n > 0 && titleOffset(n) + TitleLength > m_read->titles.size()))
            throw CardFileChanged(m_currentFile);
        cardfile::WriteCheck check{
            m_read->file, n > 0 ? m_read->titles.mid(titleOffset(n), TitleLength) : QByteArray()};
        auto result = write(CardFile(m_currentFile, check));
        // Takes over the identity left in check, so that the next write expects the file as this
        // one left it.
        m_read->file = check.file;
        return result;
    } catch (const CardFileChanged&) {
        m_read.reset();
        setCurrentRecordNo(0);
        // With the title edit off, a later store inserts the card and does not replace
        // m_editedRecord.
        setEditState(true, false);
        throw;
    }
}

void CardSession::touch() const
{
    file().touch();
}

qint16 CardSession::count() const
{
    return file().count();
}

CardRecord CardSession::read(qint16 n) const
{
    return file().read(n);
}

void CardSession::forEach(
    const std::function<void(qint16 n, const CardRecord& record)>& visit) const
{
    file().forEach(visit);
}

void CardSession::forEachView(
    const std::function<void(qint16 n, const cardfile::CardRecordView& record)>& visit) const
{
    file().forEachView(visit);
}

cardfile::CardReader CardSession::reader() const
{
    return cardfile::CardReader(m_currentFile);
}

void CardSession::readTitleList(
    const std::function<void(qint16 n, const cardfile::CardRecordView& record)>& visit)
{
    QByteArray titles;
    const cardfile::FileIdentity read =
        file().forEachView([&](qint16 n, const cardfile::CardRecordView& record) {
            titles.append(record.Title);
            visit(n, record);
        });
    // Assigned once the pass is complete; a read that throws leaves m_read as it was.
    m_read = FileRead{read, std::move(titles)};
}

void CardSession::forEachTitle(
    const std::function<void(qint16 n, const QString& title)>& visit) const
{
    file().forEachTitle(visit);
}

CardFile::Format CardSession::format() const
{
    return file().format();
}

void CardSession::writeBack(const CardRecord& record)
{
    // With no stored card on show there is nothing to write back.
    if (m_cardUnsaved || m_currentRecordNo < 1)
        return;
    const qint16 n = m_currentRecordNo;
    checkedWrite(n, [&](const CardFile& target) { return target.rewrite(n, record); });
    m_read->titles.replace(titleOffset(n), TitleLength, record.Title);
}

qint16 CardSession::store(const CardRecord& record)
{
    // 0 stands for a new card: checkedWrite then compares no title, and the card is inserted.
    const qint16 replaced = m_editingTitle ? m_editedRecord : 0;
    const qint16 position = checkedWrite(replaced, [&](const CardFile& target) {
        return replaced ? target.replace(replaced, record) : target.insert(record);
    });
    // The old title goes first, since position counts the records without it. Moving record 1 of 3
    // to position 3 leaves 128 bytes, and the title goes in at (3 - 1) * 64 = 128, the end.
    if (replaced)
        m_read->titles.remove(titleOffset(replaced), TitleLength);
    // Past the titles known, the file had grown meanwhile: it is to be read again anyway.
    if (titleOffset(position) <= m_read->titles.size())
        m_read->titles.insert(titleOffset(position), record.Title);
    else
        m_read.reset();
    emit titlesChanged();
    return position;
}

void CardSession::remove(qint16 n, const std::function<void()>& afterEachRecord)
{
    checkedWrite(n, [&](const CardFile& target) {
        target.remove(n, afterEachRecord);
        // checkedWrite keeps the result in a variable, so it cannot be void.
        return true;
    });
    if (n >= 1)
        m_read->titles.remove(titleOffset(n), TitleLength);
    emit titlesChanged();
}

void CardSession::convert(const QString& backupName, const std::function<void()>& afterBackup)
{
    // Part of reading the file as it is now, whichever file that is.
    checkLock();
    // Cleared before converting, so that a conversion that throws also leaves the titles to be
    // read again.
    m_read.reset();
    file().convert(backupName, afterBackup);
    emit titlesChanged();
}

} // namespace qbox
