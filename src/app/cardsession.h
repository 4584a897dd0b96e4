#pragma once
// The open card file as one object: its path and its lock, its titles, the card on show,
// whether a card is being added or a title edited, and the file operations the commands
// run on it. It is the one source of what the main window shows: the window follows its
// signals (a file opened or closed, the titles changed, a card shown, the edit state),
// and adds the widget steps, the status texts and the yields between them. It outlives a
// reload of the main window, so that the open file stays open.

#include "app/titlemodel.h"
#include "cardfile/cardfile.h"
#include "cardfile/cardfilelock.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace qbox
{

class CardSession : public QObject
{
    Q_OBJECT
public:
    explicit CardSession(QObject* parent = nullptr);
    ~CardSession() override;

    // --- the open card file; empty when none is open
    const QString& CurrentFile() const { return m_currentFile; }
    bool isOpen() const { return !m_currentFile.isEmpty(); }
    // Names the open file as it is, with no lock taken or dropped (the start, which names
    // the default file before it locks it).
    void setCurrentFile(const QString& path);

    // The lock. A file about to be opened is locked first, as the pending lock; once it
    // is the open one its lock replaces the old one (a file that fails to open drops it).
    // HeldElsewhere when another window, here or in another program, holds the file;
    // CannotLock, with the reason in *cause, when its folder takes no lock file (full,
    // read-only, missing): such a file is not opened, since no write into it could be
    // kept from another window.
    cardfile::CardFileLock::Result lockCardFile(const QString& path, QString* cause = nullptr);
    void keepLockedFile();
    void dropPendingLock();
    // True when this session holds the lock of the card file at path (by whatever name).
    bool holdsLockOf(const QString& path) const;
    // Both locks go; the file stays named (a reloaded main window takes it again).
    void releaseCardFile();

    // The file commands, each once the new file is locked: the file opened becomes the
    // open one with no card on show (fileOpened, then titlesChanged). create and saveAs
    // make the file first and throw CardFileError, dropping the pending lock, when it
    // cannot be made, leaving the open file as it was; the copy saveAs makes becomes the
    // open file with the same titles (fileSavedAs).
    void open(const QString& path);
    void create(const QString& path);
    void saveAs(const QString& path);
    // No file open, no lock, no titles, no card on show.
    void close();

    // --- the titles of the open file, one row per record; the title lists show them
    TitleModel& titles() { return m_titles; }
    // Reads every title of the open file into titles(), telling of each record read with
    // the count; returns the count. A failure keeps the titles read so far and throws.
    qint16 listTitles(const std::function<void(qint16 n, qint16 count)>& progress = {});

    // --- the card on show: its record number, 0 when none (text typed into the empty
    // boxes then has no record to be written over)
    qint16 CurrentRecordNo() const { return m_currentRecordNo; }
    // The record the next write-back or removal goes to; nothing is shown.
    void setCurrentRecordNo(qint16 recordNo);
    // Record n becomes the card on show (recordShown); a failure to read it throws and
    // leaves the card on show as it was.
    void showRecord(qint16 n);

    // --- the card under edit: a new card being added (CardUnsaved alone) or a title
    // under edit (both), whose record stays in the file until the edit ends
    bool CardUnsaved() const { return m_cardUnsaved; }
    bool EditingTitle() const { return m_editingTitle; }
    bool titleEditUnderWay() const { return m_cardUnsaved && m_editingTitle; }
    const QString& TitleBeforeEdit() const { return m_titleBeforeEdit; }
    qint16 editedRecord() const { return m_editedRecord; }
    void startNewCard();
    // The card on show, whose title is this, goes under title edit.
    void startTitleEdit(const QString& title);
    // The card is stored or dropped: nothing is under edit.
    void endEdit();

    // --- reading the open file; each throws CardFileError as the file's own does
    void touch() const;
    qint16 count() const;
    cardfile::CardRecord read(qint16 n) const;
    void
    forEach(const std::function<void(qint16 n, const cardfile::CardRecord& record)>& visit) const;
    void forEachTitle(const std::function<void(qint16 n, const QString& title)>& visit) const;
    void forEachView(
        const std::function<void(qint16 n, const cardfile::CardRecordView& record)>& visit) const;
    // A reader of the records one after another, for a pass that yields between them.
    cardfile::CardReader reader() const;
    cardfile::CardFile::Format format() const;
    // --- writing it: refused (CardFileError) unless this session holds its lock, and
    // (CardFileChanged) unless the path still names the file the title list was read
    // from, each record written over or taken out still holding the title it was read
    // with: another program may replace or change the file at any time (a sync tool
    // renames a new file over it). Then nothing is written, and the card on show becomes
    // a card being added, with no record on show, so that nothing typed is written over
    // another card or lost; the list is to be read again.
    // The card on show written back over its record; nothing while no stored card is on
    // show or a card is under edit.
    void writeBack(const cardfile::CardRecord& record);
    // The card under edit stored in title order: a title edit replaces the card's record
    // in the same replacement of the file. Returns the card's new record number.
    qint16 store(const cardfile::CardRecord& record);
    void remove(qint16 n, const std::function<void()>& afterEachRecord = {});
    // Converts the file as the list is read; the list is to be read again.
    void convert(const QString& backupName, const std::function<void()>& afterBackup = {});

signals:
    void fileOpened(const QString& path);
    void fileSavedAs(const QString& path);
    void fileClosed();
    void titlesChanged();
    // Out of `count` records, this one is now on show.
    void recordShown(qint16 recordNo, qint16 count, const qbox::cardfile::CardRecord& record);
    void editStateChanged();

private:
    // The file becomes the open one, with no card on show.
    void becomeOpen(const QString& path);
    // The pass the title list is read with, every record as forEachView gives it. The
    // file it reads is the one the writes below expect, with these titles.
    void readTitleList(
        const std::function<void(qint16 n, const cardfile::CardRecordView& record)>& visit);

    cardfile::CardFile file() const;
    void checkLock() const;
    // A write of record n (0: of no one record) with what it must find, which is kept up
    // to date; a file found changed turns the card on show into a card being added.
    template <class Write> auto checkedWrite(qint16 n, Write&& write);
    void setEditState(bool cardUnsaved, bool editingTitle);

    QString m_currentFile;
    TitleModel m_titles;
    qint16 m_currentRecordNo = 0;
    bool m_cardUnsaved = false;
    bool m_editingTitle = false;
    QString m_titleBeforeEdit;
    qint16 m_editedRecord = 0;
    std::unique_ptr<cardfile::CardFileLock> m_lock;
    std::unique_ptr<cardfile::CardFileLock> m_pendingLock;

    // The file as this session last read or wrote it: which file it is and the stored
    // title of each record, 64 bytes a record. Nothing before the list is read.
    struct FileRead {
        cardfile::FileIdentity file;
        QByteArray titles;
    };
    std::optional<FileRead> m_read;
};

} // namespace qbox
