#include "app/cardsession.h"

using qbox::cardfile::CardFile;
using qbox::cardfile::CardFileError;
using qbox::cardfile::CardFileLock;
using qbox::cardfile::CardRecord;

namespace qbox
{

CardSession::CardSession(QObject* parent) : QObject(parent) {}

CardSession::~CardSession() = default;

void CardSession::setCurrentFile(const QString& path)
{
    if (path == m_currentFile)
        return;
    m_currentFile = path;
    if (path.isEmpty())
        emit fileClosed();
    else
        emit fileOpened(path);
}

CardFileLock::Result CardSession::lockCardFile(const QString& path, QString* cause)
{
    // The file this session holds already: nothing to take.
    if (m_lock && m_lock->isLocked() && CardFileLock(path).path() == m_lock->path())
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

void CardSession::keepLockedFile()
{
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
    keepLockedFile();
    setCurrentRecordNo(0);
    setCurrentFile(path);
}

void CardSession::create(const QString& path)
{
    try {
        CardFile(path).makeEmpty();
    } catch (const CardFileError&) {
        dropPendingLock();
        throw;
    }
    open(path);
    emit titlesChanged();
}

void CardSession::saveAs(const QString& path)
{
    try {
        file().copyTo(path);
    } catch (const CardFileError&) {
        dropPendingLock();
        throw;
    }
    keepLockedFile();
    setCurrentFile(path);
}

void CardSession::close()
{
    setCurrentFile(QString());
    releaseCardFile();
    setCurrentRecordNo(0);
}

void CardSession::setCurrentRecordNo(qint16 recordNo)
{
    if (recordNo == m_currentRecordNo)
        return;
    m_currentRecordNo = recordNo;
    emit recordShown(recordNo);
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

CardFile CardSession::writableFile() const
{
    if (!m_lock || !m_lock->isLocked())
        throw CardFileError(QStringLiteral("%1 is not held by this window").arg(m_currentFile),
                            tr("The card file is not held by this window"));
    return file();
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
    writableFile().rewrite(m_currentRecordNo, record);
}

qint16 CardSession::store(const CardRecord& record)
{
    const CardFile target = writableFile();
    target.touch();
    const qint16 position =
        m_editingTitle ? target.replace(m_editedRecord, record) : target.insert(record);
    emit titlesChanged();
    return position;
}

void CardSession::remove(qint16 n, const std::function<void()>& afterEachRecord)
{
    writableFile().remove(n, afterEachRecord);
    emit titlesChanged();
}

void CardSession::convert(const QString& backupName, const std::function<void()>& afterBackup)
{
    writableFile().convert(backupName, afterBackup);
    emit titlesChanged();
}

} // namespace qbox
