// The file operations of a card file. Every disk call goes through fileOps(); whole-file
// passes move ioBufferRecords() records per call, never one call per record.

#include "cardfile/cardfile.h"
#include "cardfile/ansikey.h"
#include "cardfile/fileops.h"
#include "cardfile/siblings.h"

#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace qbox::cardfile
{

namespace
{

constexpr int TagOffset = TitleLength + ContentsLength;

// Counts the writes and replacements of any file by the store, so that a reader holding
// records read earlier knows when to read them again.
std::atomic<quint64> g_writes{0};

// "what path: cause"; the cause alone is kept for the messages that show it.
[[noreturn]] void fail(const QString& what, const QByteArray& path, const QString& cause)
{
    throw CardFileError(QStringLiteral("%1 %2: %3").arg(what, QFile::decodeName(path), cause),
                        cause);
}

[[noreturn]] void fail(const QString& what, const QByteArray& path, int error)
{
    fail(what, path, QString::fromLocal8Bit(std::strerror(error)));
}

// The causes a message shows, in the user's language.
QString NotARegularFile()
{
    return QCoreApplication::translate("CardFile", "Not a regular file");
}
QString TooManyCards()
{
    return QCoreApplication::translate("CardFile", "More cards than a card file can hold");
}
QString CardFileFull()
{
    return QCoreApplication::translate("CardFile", "The card file holds as many cards as it can");
}
QString NoSuchCard()
{
    return QCoreApplication::translate("CardFile", "No such card");
}

// An open descriptor, closed on every way out. close() reports a failing close; the
// destructor closes quietly, on the way out of a failure or where nothing hangs on it.
class Fd
{
public:
    Fd(int fd, QByteArray path) : m_fd(fd), m_path(std::move(path)) {}
    Fd(Fd&& other) noexcept : m_fd(std::exchange(other.m_fd, -1)), m_path(std::move(other.m_path))
    {
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd()
    {
        if (m_fd >= 0)
            fileOps().close(m_fd);
    }

    int get() const { return m_fd; }
    const QByteArray& path() const { return m_path; }

    void close()
    {
        if (fileOps().close(std::exchange(m_fd, -1)) != 0)
            fail(QStringLiteral("Cannot close"), m_path, errno);
    }

private:
    int m_fd = -1;
    QByteArray m_path;
};

// A descriptor, or -1 with errno set.
int openRetrying(const QByteArray& path, int flags, mode_t mode)
{
    int fd;
    do {
        fd = fileOps().open(path.constData(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

Fd openFile(const QByteArray& path, int flags)
{
    const int fd = openRetrying(path, flags, 0);
    if (fd < 0)
        fail(QStringLiteral("Cannot open"), path, errno);
    return Fd(fd, path);
}

// The card file open, and its status when it was opened.
struct OpenCardFile {
    Fd file;
    struct stat status;
};

// Added to every open of a card file: a named pipe or a device would make the open wait
// (for a writer, for a carrier), and a terminal must not become ours.
constexpr int CardFileOpenFlags = O_NONBLOCK | O_NOCTTY;

// Takes over a descriptor opened with CardFileOpenFlags: refuses anything but a regular
// file, then makes its reads and writes wait as usual again.
OpenCardFile adoptCardFile(int fd, const QByteArray& path)
{
    Fd file(fd, path);
    struct stat status {
    };
    if (fileOps().fstat(fd, &status) != 0)
        fail(QStringLiteral("Cannot read the size of"), path, errno);
    if (!S_ISREG(status.st_mode))
        fail(QStringLiteral("Cannot open"), path, NotARegularFile());
    // O_NONBLOCK is the only file status flag these opens set.
    if (fileOps().fcntl(fd, F_SETFL, 0) != 0)
        fail(QStringLiteral("Cannot open"), path, errno);
    return {std::move(file), status};
}

OpenCardFile openCardFile(const QString& path, int flags)
{
    const QByteArray name = QFile::encodeName(path);
    const int fd = openRetrying(name, flags | CardFileOpenFlags, 0666);
    if (fd < 0)
        fail(QStringLiteral("Cannot open"), name, errno);
    return adoptCardFile(fd, name);
}

FileIdentity identityOf(const struct stat& status)
{
    return {quint64(status.st_dev), quint64(status.st_ino)};
}

[[noreturn]] void changed(const QByteArray& path,
                          CardFileChanged::How how = CardFileChanged::How::Changed)
{
    throw CardFileChanged(QFile::decodeName(path), how);
}

// The card file opened for a write, with these flags when nothing is checked. With a
// check it must be the file read: one that is gone is not made anew, and another one
// under its name is not written.
OpenCardFile openForWrite(const QString& path, const WriteCheck* check,
                          int unchecked = O_RDWR | O_CREAT)
{
    if (!check)
        return openCardFile(path, unchecked);
    const QByteArray name = QFile::encodeName(path);
    const int fd = openRetrying(name, O_RDWR | CardFileOpenFlags, 0);
    if (fd < 0 && errno == ENOENT)
        changed(name, CardFileChanged::How::Removed);
    if (fd < 0)
        fail(QStringLiteral("Cannot open"), name, errno);
    OpenCardFile open = adoptCardFile(fd, name);
    if (identityOf(open.status) != check->file)
        changed(name);
    return open;
}

// The record count of a card file of this length; a file made elsewhere may be longer
// than record numbers reach.
qint64 cardCount(qint64 length, const QByteArray& path)
{
    const qint64 count = roundedCount(length, RecordLength);
    if (count > MaxRecords)
        fail(QStringLiteral("Cannot read"), path, TooManyCards());
    return count;
}

void syncFile(const Fd& fd)
{
    if (fileOps().fsync(fd.get()) != 0)
        fail(QStringLiteral("Cannot write"), fd.path(), errno);
}

// Reads size bytes at offset; what lies past the end of the file (length bytes as last
// seen, or wherever the reads stop) reads as blanks.
void readAt(const Fd& fd, char* buffer, qint64 size, qint64 offset, qint64 length)
{
    qint64 done = 0;
    const qint64 available = std::clamp<qint64>(length - offset, 0, size);
    while (done < available) {
        const ssize_t got = fileOps().pread(fd.get(), buffer + done, size_t(available - done),
                                            off_t(offset + done));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            fail(QStringLiteral("Cannot read"), fd.path(), errno);
        }
        if (got == 0)
            break;
        done += got;
    }
    std::memset(buffer + done, ' ', size_t(size - done));
}

void writeAt(const Fd& fd, const char* data, qint64 size, qint64 offset)
{
    ++g_writes;
    qint64 done = 0;
    while (done < size) {
        const ssize_t put =
            fileOps().pwrite(fd.get(), data + done, size_t(size - done), off_t(offset + done));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            fail(QStringLiteral("Cannot write"), fd.path(), put < 0 ? errno : EIO);
        done += put;
    }
}

// With a check, record n of the open file (count records, length bytes) must still hold
// the title it was read with.
void checkRecord(const OpenCardFile& open, qint64 count, qint64 n, const WriteCheck* check)
{
    if (!check)
        return;
    if (n < 1 || n > count)
        changed(open.file.path());
    char title[TitleLength];
    readAt(open.file, title, TitleLength, (n - 1) * RecordLength, open.status.st_size);
    if (QByteArrayView(title, TitleLength) != check->title)
        changed(open.file.path());
}

// Hands out the records of a file one by one, reading many at a time.
class RecordReader
{
public:
    RecordReader(const Fd& fd, qint64 length, int recordLength, qint64 count)
        : m_fd(fd), m_length(length), m_recordLength(recordLength), m_count(count),
          m_buffer(size_t(std::min<qint64>(count, ioBufferRecords())) * size_t(recordLength))
    {
    }

    const char* next()
    {
        if (m_next == m_loadedEnd) {
            const qint64 records = std::min<qint64>(m_count - m_next, ioBufferRecords());
            readAt(m_fd, m_buffer.data(), records * m_recordLength, m_next * m_recordLength,
                   m_length);
            m_loadedFirst = m_next;
            m_loadedEnd = m_next + records;
        }
        return m_buffer.data() + (m_next++ - m_loadedFirst) * m_recordLength;
    }

private:
    const Fd& m_fd;
    qint64 m_length;
    int m_recordLength;
    qint64 m_count;
    std::vector<char> m_buffer;
    qint64 m_next = 0;
    qint64 m_loadedFirst = 0;
    qint64 m_loadedEnd = 0;
};

// Collects output and writes it in large pieces from the start of the file.
class ChunkWriter
{
public:
    explicit ChunkWriter(const Fd& fd) : m_fd(fd), m_limit(size_t(ioBufferRecords()) * RecordLength)
    {
        m_buffer.reserve(m_limit);
    }

    void append(const char* data, size_t size)
    {
        m_buffer.insert(m_buffer.end(), data, data + size);
        if (m_buffer.size() >= m_limit)
            flush();
    }
    void appendBlanks(size_t size) { m_buffer.insert(m_buffer.end(), size, ' '); }

    void flush()
    {
        if (m_buffer.empty())
            return;
        writeAt(m_fd, m_buffer.data(), qint64(m_buffer.size()), m_offset);
        m_offset += qint64(m_buffer.size());
        m_buffer.clear();
    }

private:
    const Fd& m_fd;
    size_t m_limit;
    std::vector<char> m_buffer;
    qint64 m_offset = 0;
};

// Reads the records of a file in runs of ioBufferRecords(); work gets each run in a
// buffer it may change in place before it writes it on.
template <typename Work> void forEachRun(const Fd& fd, qint64 length, qint64 count, Work&& work)
{
    const qint64 perRun = ioBufferRecords();
    std::vector<char> buffer(size_t(std::min(count, perRun)) * RecordLength);
    for (qint64 first = 0; first < count; first += perRun) {
        const qint64 records = std::min(perRun, count - first);
        readAt(fd, buffer.data(), records * RecordLength, first * RecordLength, length);
        work(buffer.data(), first, records);
    }
}

// Writes pieces one after another from the start of a file, each straight from where
// it lies.
class SequentialWriter
{
public:
    explicit SequentialWriter(const Fd& fd) : m_fd(fd) {}

    void write(const char* data, qint64 size)
    {
        if (size <= 0)
            return;
        writeAt(m_fd, data, size, m_offset);
        m_offset += size;
    }
    qint64 written() const { return m_offset; }

private:
    const Fd& m_fd;
    qint64 m_offset = 0;
};

void setCurrentTag(char* record)
{
    std::memcpy(record + TagOffset, CurrentVersionTag, TagLength);
}

// True when record sorts at or after record number `last` of the file: insertion puts
// such a record after the last one.
bool sortsAfter(const Fd& file, qint64 length, qint64 last, const char* record)
{
    char lastRecord[RecordLength];
    readAt(file, lastRecord, RecordLength, (last - 1) * RecordLength, length);
    return !detail::titleKeyLess(record, lastRecord, TitleLength);
}

// How rebuild() copies the records of a file.
struct Rebuild {
    qint64 skip = 0;             // the record left out; none when outside 1..count
    const char* added = nullptr; // a record put in, if any
    bool addedLast = false;      // it goes after every record copied
    bool tagAfterAdded = true;   // the records after it get the current tag too
    const std::function<void()>* afterEachRecord = nullptr; // runs after every record read
};

// Copies the records of file into out as `how` says. The added record goes before the
// first record copied whose key is greater than its own (last when there is none);
// every record copied before it gets the current tag. Returns its number in the new
// file (0 when none is added).
qint64 rebuild(const Fd& file, qint64 length, qint64 count, SequentialWriter& out,
               const Rebuild& how)
{
    qint64 position = 0;
    forEachRun(file, length, count, [&](char* run, qint64 first, qint64 records) {
        qint64 from = 0; // the first record of this run not yet written
        const auto writeUpTo = [&](qint64 end) {
            out.write(run + from * RecordLength, (end - from) * RecordLength);
            from = end;
        };
        for (qint64 j = 0; j < records; ++j) {
            char* current = run + j * RecordLength;
            const bool skipped = first + j + 1 == how.skip;
            if (how.added && !how.addedLast && position == 0 && !skipped &&
                detail::titleKeyLess(how.added, current, TitleLength)) {
                writeUpTo(j);
                out.write(how.added, RecordLength);
                position = out.written() / RecordLength;
            }
            if (position == 0 || how.tagAfterAdded)
                setCurrentTag(current);
            if (skipped) {
                writeUpTo(j);
                from = j + 1;
            }
            if (how.afterEachRecord && *how.afterEachRecord)
                (*how.afterEachRecord)();
        }
        writeUpTo(records);
    });
    if (how.added && position == 0) {
        out.write(how.added, RecordLength);
        position = out.written() / RecordLength;
    }
    return position;
}

// The names of a replacement's temporary: temporaryPrefix(target) and this many
// characters of TemporaryCharacters.
constexpr int TemporarySuffixLength = 6;
constexpr char TemporaryCharacters[] =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

QByteArray temporaryPrefix(const QByteArray& target)
{
    return detail::hiddenName(target, 1 + TemporarySuffixLength) + '.';
}

bool isTemporaryName(const QByteArray& name, const QByteArray& prefix)
{
    if (name.size() != prefix.size() + TemporarySuffixLength || !name.startsWith(prefix))
        return false;
    const char* end = TemporaryCharacters + sizeof TemporaryCharacters - 1;
    return std::all_of(name.cbegin() + prefix.size(), name.cend(),
                       [&](char c) { return std::find(TemporaryCharacters, end, c) != end; });
}

QByteArray randomSuffix()
{
    QByteArray suffix(TemporarySuffixLength, Qt::Uninitialized);
    for (char& c : suffix)
        c = TemporaryCharacters[QRandomGenerator::system()->bounded(
            int(sizeof TemporaryCharacters - 1))];
    return suffix;
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
}

// The new content of a file, written into a temporary file beside it that takes the
// file's place in one rename once it is complete and on disk. Until commit() succeeds
// the file is untouched, and a replacement abandoned on the way removes its temporary.
class Replacement
{
public:
    // mode: the permissions the file has; none for a new file, made as the umask says.
    Replacement(const QByteArray& path, std::optional<mode_t> mode)
        : m_target(detail::resolvedPath(path)), m_folder(folderOf(m_target))
    {
        const QByteArray prefix = temporaryPrefix(m_target);
        int fd = -1;
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            m_temporary = detail::besideOf(m_target, prefix + randomSuffix());
            fd = fileOps().open(m_temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                mode.value_or(0666) & 0777);
            if (fd < 0 && errno != EEXIST && errno != EINTR)
                fail(QStringLiteral("Cannot create a new file in"), m_folder, errno);
        }
        if (fd < 0)
            fail(QStringLiteral("Cannot create a new file in"), m_folder, EEXIST);
        m_file = std::make_unique<Fd>(fd, m_temporary);
        // The replacement keeps the file's permissions, whatever the umask. Some file
        // systems cannot set them; the content matters more, so this may fail quietly.
        if (mode)
            fileOps().fchmod(fd, *mode & 0777);
    }
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

    ~Replacement()
    {
        if (m_committed)
            return;
        m_file.reset();
        fileOps().unlink(m_temporary.constData());
    }

    const Fd& file() const { return *m_file; }

    // Returns the file now in the target's place.
    FileIdentity commit()
    {
        syncFile(*m_file);
        struct stat status {
        };
        if (fileOps().fstat(m_file->get(), &status) != 0)
            fail(QStringLiteral("Cannot write"), m_temporary, errno);
        m_file->close();
        Fd folder = openFile(m_folder, O_RDONLY | O_DIRECTORY);
        ++g_writes;
        if (fileOps().rename(m_temporary.constData(), m_target.constData()) != 0)
            fail(QStringLiteral("Cannot replace"), m_target, errno);
        m_committed = true;
        // Flushing the folder makes the rename itself durable. The new file is in place
        // by now and cannot be taken back, so neither this flush nor closing the folder
        // reports a failure: after a crash the folder holds the old or the new file.
        fileOps().fsync(folder.get());
        return identityOf(status);
    }

private:
    QByteArray m_target;
    QByteArray m_folder;
    QByteArray m_temporary;
    std::unique_ptr<Fd> m_file;
    bool m_committed = false;
};

// Puts the replacement in its target's place; a check then names the new file.
FileIdentity committed(Replacement& replacement, WriteCheck* check)
{
    const FileIdentity made = replacement.commit();
    if (check)
        check->file = made;
    return made;
}

// Appends a 670-byte record as record count + 1. A short final record (a file made
// elsewhere) is completed with blanks in the same write, so no gap of zero bytes opens.
// An append that fails (a full disk takes part of the record) cuts the file back to its
// old length, so that no torn record counts as a card.
qint16 appendRecord(Fd& file, qint64 length, qint64 count, const QByteArray& record,
                    bool flush = true)
{
    if (count >= MaxRecords)
        fail(QStringLiteral("Cannot add a card to"), file.path(), CardFileFull());
    const qint64 offset = count * RecordLength;
    try {
        if (length < offset) {
            QByteArray padded(offset - length, ' ');
            padded += record;
            writeAt(file, padded.constData(), padded.size(), length);
        } else {
            writeAt(file, record.constData(), record.size(), offset);
        }
        if (flush)
            syncFile(file);
    } catch (const CardFileError&) {
        // Shrinking needs no room on the disk. Should it fail too, the first failure is
        // the one to tell.
        if (fileOps().ftruncate(file.get(), off_t(length)) == 0)
            fileOps().fsync(file.get());
        throw;
    }
    // A flushed record is on the disk: closing can no longer lose it, and a failure to
    // close must not send the card in a second time. Unflushed, the close is the last
    // word on the write.
    if (!flush)
        file.close();
    return qint16(count + 1);
}

// Every record of the file in order, from one sequential read: visit(n, its 670 bytes).
template <typename Visit> FileIdentity visitRecords(const QString& path, Visit&& visit)
{
    auto [file, status] = openCardFile(path, O_RDONLY);
    const qint64 count = cardCount(status.st_size, file.path());
    RecordReader records(file, status.st_size, RecordLength, count);
    for (qint64 i = 1; i <= count; ++i)
        visit(qint16(i), records.next());
    file.close();
    return identityOf(status);
}

} // namespace

CardFileError::CardFileError(const QString& message, QString cause)
    : std::runtime_error(message.toStdString()), m_cause(std::move(cause))
{
}

CardFileError::CardFileError(const QString& message) : CardFileError(message, message) {}

namespace
{
QString changedCause(CardFileChanged::How how)
{
    return how == CardFileChanged::How::Removed
               ? QCoreApplication::translate("CardFile",
                                             "The card file was deleted or moved by another program")
               : QCoreApplication::translate("CardFile",
                                             "The card file was changed by another program");
}
} // namespace

CardFileChanged::CardFileChanged(const QString& path, How how)
    : CardFileError(QStringLiteral("Cannot write %1: %2").arg(path, changedCause(how)),
                    changedCause(how))
{
}

QByteArray detail::resolvedPath(const QByteArray& path)
{
    QByteArray resolved;
    if (fileOps().realPath(path.constData(), &resolved) == 0)
        return resolved;
    if (errno == ENOENT)
        return path;
    fail(QStringLiteral("Cannot find"), path, errno);
}

QByteArray detail::besideOf(const QByteArray& path, const QByteArray& name)
{
    return path.left(path.lastIndexOf('/') + 1) + name;
}

QByteArray detail::hiddenName(const QByteArray& path, int suffixLength)
{
    QByteArray name = path.mid(path.lastIndexOf('/') + 1);
    qsizetype keep = NAME_MAX - 1 - suffixLength;
    if (name.size() > keep) {
        while (keep > 0 && (static_cast<unsigned char>(name[keep]) & 0xC0) == 0x80)
            --keep; // not inside a character of several bytes
        name.truncate(keep);
    }
    return '.' + name;
}

void removeLeftoverTemporaries(const QString& cardFilePath)
{
    QByteArray target;
    try {
        target = detail::resolvedPath(QFile::encodeName(cardFilePath));
    } catch (const CardFileError&) {
        return;
    }
    const QByteArray prefix = temporaryPrefix(target);
    QList<QByteArray> names;
    if (fileOps().listFolder(folderOf(target).constData(), &names) != 0)
        return;
    for (const QByteArray& name : names) {
        if (!isTemporaryName(name, prefix))
            continue;
        const QByteArray path = detail::besideOf(target, name);
        struct stat status {
        };
        if (fileOps().lstat(path.constData(), &status) == 0 && S_ISREG(status.st_mode))
            fileOps().unlink(path.constData());
    }
}

CardFile::CardFile(QString path, Flushing flushing) : m_path(std::move(path)), m_flushing(flushing)
{
}

CardFile::CardFile(QString path, WriteCheck& check)
    : m_path(std::move(path)), m_flushing(Flushing::EveryWrite), m_check(&check)
{
}

void CardFile::touch() const
{
    const QByteArray path = QFile::encodeName(m_path);
    int fd = openRetrying(path, O_RDWR | O_CREAT | CardFileOpenFlags, 0666);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        // A file that may only be read is still a card file that can be shown.
        fd = openRetrying(path, O_RDONLY | CardFileOpenFlags, 0);
    }
    if (fd < 0)
        fail(QStringLiteral("Cannot open"), path, errno);
    adoptCardFile(fd, path).file.close();
}

qint16 CardFile::count() const
{
    const QByteArray path = QFile::encodeName(m_path);
    struct stat status {
    };
    if (fileOps().stat(path.constData(), &status) != 0)
        fail(QStringLiteral("Cannot read the size of"), path, errno);
    if (!S_ISREG(status.st_mode))
        fail(QStringLiteral("Cannot open"), path, NotARegularFile());
    return qint16(cardCount(status.st_size, path));
}

CardRecord CardFile::read(qint16 n) const
{
    auto [file, status] = openCardFile(m_path, O_RDONLY);
    const qint64 count = cardCount(status.st_size, file.path());
    if (n < 1 || n > count)
        fail(QStringLiteral("Cannot find card %1 in").arg(n), file.path(), NoSuchCard());
    char bytes[RecordLength];
    readAt(file, bytes, RecordLength, qint64(n - 1) * RecordLength, status.st_size);
    file.close();
    return CardRecord::fromBytes(QByteArrayView(bytes, RecordLength));
}

FileIdentity
CardFile::forEach(const std::function<void(qint16 n, const CardRecord& record)>& visit) const
{
    return visitRecords(m_path, [&](qint16 n, const char* bytes) {
        visit(n, CardRecord::fromBytes(QByteArrayView(bytes, RecordLength)));
    });
}

FileIdentity CardFile::forEachView(
    const std::function<void(qint16 n, const CardRecordView& record)>& visit) const
{
    return visitRecords(m_path,
                        [&](qint16 n, const char* bytes) { visit(n, CardRecordView(bytes)); });
}

FileIdentity
CardFile::forEachTitle(const std::function<void(qint16 n, const QString& title)>& visit) const
{
    return visitRecords(m_path, [&](qint16 n, const char* bytes) {
        visit(n, fromAnsi(QByteArrayView(bytes, TitleLength)));
    });
}

bool CardFile::rewrite(qint16 n, const CardRecord& record) const
{
    OpenCardFile open = openForWrite(m_path, m_check);
    auto& [file, status] = open;
    const qint64 count = cardCount(status.st_size, file.path());
    checkRecord(open, count, n, m_check);
    if (count == 0) {
        file.close();
        return false;
    }
    if (n < 1 || n > count)
        fail(QStringLiteral("Cannot find card %1 in").arg(n), file.path(), NoSuchCard());
    const QByteArray bytes = record.toBytes();
    writeAt(file, bytes.constData(), bytes.size(), qint64(n - 1) * RecordLength);
    if (m_flushing == Flushing::EveryWrite)
        syncFile(file);
    file.close();
    return true;
}

qint16 CardFile::append(const CardRecord& record) const
{
    auto [file, status] = openForWrite(m_path, m_check);
    const qint64 length = status.st_size;
    return appendRecord(file, length, cardCount(length, file.path()), record.toBytes(),
                        m_flushing == Flushing::EveryWrite);
}

qint16 CardFile::insert(const CardRecord& record) const
{
    const QByteArray bytes = record.toBytes();
    auto [file, status] = openForWrite(m_path, m_check);
    const qint64 length = status.st_size;
    const qint64 count = cardCount(length, file.path());
    if (count >= MaxRecords)
        fail(QStringLiteral("Cannot add a card to"), file.path(), CardFileFull());
    if (count == 0 || sortsAfter(file, length, count, bytes.constData()))
        return appendRecord(file, length, count, bytes);

    // The records before the new card get the current tag, the rest are copied as they are.
    Replacement replacement(file.path(), status.st_mode);
    SequentialWriter out(replacement.file());
    const qint64 position =
        rebuild(file, length, count, out, {.added = bytes.constData(), .tagAfterAdded = false});
    file.close();
    committed(replacement, m_check);
    return qint16(position);
}

qint16 CardFile::replace(qint16 n, const CardRecord& record) const
{
    const QByteArray bytes = record.toBytes();
    OpenCardFile open = openForWrite(m_path, m_check, O_RDWR);
    auto& [file, status] = open;
    const qint64 length = status.st_size;
    const qint64 count = cardCount(length, file.path());
    checkRecord(open, count, n, m_check);
    if (n < 1 || n > count)
        fail(QStringLiteral("Cannot find card %1 in").arg(n), file.path(), NoSuchCard());

    // The new record goes where insert() would put it into the file without record n.
    const qint64 last = n == count ? count - 1 : count;
    const bool addedLast = last == 0 || sortsAfter(file, length, last, bytes.constData());
    Replacement replacement(file.path(), status.st_mode);
    SequentialWriter out(replacement.file());
    const qint64 position = rebuild(
        file, length, count, out, {.skip = n, .added = bytes.constData(), .addedLast = addedLast});
    file.close();
    committed(replacement, m_check);
    return qint16(position);
}

void CardFile::remove(qint16 n, const std::function<void()>& afterEachRecord) const
{
    OpenCardFile open = openForWrite(m_path, m_check);
    auto& [file, status] = open;
    const qint64 count = cardCount(status.st_size, file.path());
    checkRecord(open, count, n, m_check);
    Replacement replacement(file.path(), status.st_mode);
    SequentialWriter out(replacement.file());
    rebuild(file, status.st_size, count, out, {.skip = n, .afterEachRecord = &afterEachRecord});
    file.close();
    committed(replacement, m_check);
}

FileIdentity CardFile::makeEmpty() const
{
    auto [file, status] = openForWrite(m_path, m_check);
    Replacement replacement(file.path(), status.st_mode);
    file.close();
    return committed(replacement, m_check);
}

FileIdentity CardFile::copyTo(const QString& destination) const
{
    auto [source, status] = openCardFile(m_path, O_RDONLY);
    mode_t mode = status.st_mode;

    // An existing destination must be a file we may write, and not this file under
    // another name: replacing it would leave only the copy's temporary.
    const QByteArray target = QFile::encodeName(destination);
    const int fd = openRetrying(target, O_WRONLY | CardFileOpenFlags, 0);
    if (fd >= 0) {
        Fd existing(fd, target);
        struct stat other {
        };
        if (fileOps().fstat(fd, &other) != 0)
            fail(QStringLiteral("Cannot read the size of"), target, errno);
        if (other.st_dev == status.st_dev && other.st_ino == status.st_ino)
            fail(QStringLiteral("Cannot copy onto"), target,
                 QCoreApplication::translate(
                     "CardFile", "The copy would take the place of the card file itself"));
        if (!S_ISREG(other.st_mode))
            fail(QStringLiteral("Cannot write"), target, NotARegularFile());
        mode = other.st_mode;
        existing.close();
    } else if (errno != ENOENT) {
        fail(QStringLiteral("Cannot write"), target, errno);
    }

    Replacement replacement(target, mode);
    const qint64 chunk = qint64(ioBufferRecords()) * RecordLength;
    std::vector<char> buffer(size_t(std::min<qint64>(chunk, status.st_size)));
    for (qint64 offset = 0; offset < status.st_size; offset += chunk) {
        const qint64 size = std::min<qint64>(chunk, status.st_size - offset);
        readAt(source, buffer.data(), size, offset, status.st_size);
        writeAt(replacement.file(), buffer.data(), size, offset);
    }
    source.close();
    return replacement.commit();
}

CardRecordView::CardRecordView(const char* record)
    : Title(record, TitleLength), Contents(record + TitleLength, ContentsLength),
      VersionTag(record + TagOffset, TagLength)
{
}

struct CardReader::Open {
    QString path;
    std::optional<OpenCardFile> file;
    qint64 count = 0;
    std::vector<char> buffer;
    qint64 first = 0;  // the index from 0 of the first record in the buffer
    qint64 loaded = 0; // the records in it
    quint64 writes = 0; // g_writes when they were read
};

CardReader::CardReader(const QString& path) : m_open(std::make_unique<Open>())
{
    m_open->path = path;
    m_open->file.emplace(openCardFile(path, O_RDONLY));
    m_open->count = cardCount(m_open->file->status.st_size, m_open->file->file.path());
    m_open->writes = g_writes;
}

CardReader::~CardReader() = default;
CardReader::CardReader(CardReader&&) noexcept = default;
CardReader& CardReader::operator=(CardReader&&) noexcept = default;

qint16 CardReader::count() const
{
    return qint16(m_open->count);
}

CardRecordView CardReader::read(qint16 n)
{
    Open& open = *m_open;
    if (n < 1 || n > open.count)
        fail(QStringLiteral("Cannot find card %1 in").arg(n), QFile::encodeName(open.path),
             NoSuchCard());
    const qint64 index = n - 1;
    if (open.writes != g_writes) {
        // Written since: perhaps replaced by a new file under the same name.
        open.loaded = 0;
        open.file.reset();
    }
    if (index < open.first || index >= open.first + open.loaded) {
        open.loaded = 0;
        open.writes = g_writes;
        if (!open.file)
            open.file.emplace(openCardFile(open.path, O_RDONLY));
        const qint64 records = std::min<qint64>(open.count - index, ioBufferRecords());
        open.buffer.resize(size_t(records) * RecordLength);
        readAt(open.file->file, open.buffer.data(), records * RecordLength, index * RecordLength,
               open.file->status.st_size);
        open.first = index;
        open.loaded = records;
    }
    return CardRecordView(open.buffer.data() + (index - open.first) * RecordLength);
}

void replaceFile(const QString& path, QByteArrayView contents)
{
    const QByteArray target = QFile::encodeName(path);
    std::optional<mode_t> mode;
    struct stat status {
    };
    if (fileOps().stat(target.constData(), &status) == 0) {
        if (!S_ISREG(status.st_mode))
            fail(QStringLiteral("Cannot write"), target, NotARegularFile());
        mode = status.st_mode;
    } else if (errno != ENOENT) {
        fail(QStringLiteral("Cannot write"), target, errno);
    }
    Replacement replacement(target, mode);
    writeAt(replacement.file(), contents.data(), contents.size(), 0);
    replacement.commit();
}

CardFile::Format CardFile::format() const
{
    auto [file, status] = openCardFile(m_path, O_RDONLY);
    if (status.st_size == 0) {
        file.close();
        return Format::Current;
    }
    char first[RecordLength];
    readAt(file, first, RecordLength, 0, status.st_size);
    const auto tagged = [](const char* record) {
        return std::memcmp(record + TagOffset, CurrentVersionTag, TagLength) == 0;
    };
    if (tagged(first))
        return Format::Current;
    // A damaged first record does not make a current file an old one: whole records
    // whose every other tag is the current one are cards of this format, whatever the
    // length has in common with old records (166 records are also 335 old ones).
    const qint64 count = status.st_size / RecordLength;
    bool othersTagged = false;
    if (status.st_size % RecordLength == 0 && count >= 2 && count <= MaxRecords) {
        RecordReader records(file, status.st_size, RecordLength, count);
        records.next();
        qint64 n = 2;
        while (n <= count && tagged(records.next()))
            ++n;
        othersTagged = n > count;
    }
    file.close();
    if (othersTagged)
        return Format::Current;
    return status.st_size % OldRecordLength == 0 ? Format::Old : Format::Unknown;
}

QString backupNameFor(const QString& cardFilePath)
{
    const QString stem = StripFileExt(cardFilePath);
    QString name = stem + QStringLiteral(".bak");
    struct stat status {
    };
    for (int n = 1; fileOps().lstat(QFile::encodeName(name).constData(), &status) == 0; ++n)
        name = stem + QStringLiteral("-%1.bak").arg(n);
    return name;
}

void CardFile::convert(const QString& backupName, const std::function<void()>& afterBackup) const
{
    if (format() != Format::Old)
        fail(QStringLiteral("Cannot convert"), QFile::encodeName(m_path),
             QCoreApplication::translate("CardFile", "Not a card file of version 1.02"));
    const QByteArray backup = QFile::encodeName(backupName);
    struct stat existing {
    };
    if (fileOps().lstat(backup.constData(), &existing) == 0)
        fail(QStringLiteral("Cannot back up to"), backup,
             QCoreApplication::translate("CardFile", "A file of that name exists already"));
    copyTo(backupName);
    if (afterBackup)
        afterBackup();

    auto [file, status] = openForWrite(m_path, m_check, O_RDWR);
    const qint64 count = roundedCount(status.st_size, OldRecordLength);
    if (count > MaxRecords)
        fail(QStringLiteral("Cannot read"), file.path(), TooManyCards());

    // Titles and texts keep their stored bytes, padded to the wider fields.
    Replacement replacement(file.path(), status.st_mode);
    ChunkWriter out(replacement.file());
    RecordReader records(file, status.st_size, OldRecordLength, count);
    for (qint64 i = 0; i < count; ++i) {
        const char* old = records.next();
        out.append(old, OldTitleLength);
        out.appendBlanks(TitleLength - OldTitleLength);
        out.append(old + OldTitleLength, OldContentsLength);
        out.appendBlanks(ContentsLength - OldContentsLength);
        out.append(CurrentVersionTag, TagLength);
    }
    out.flush();
    file.close();
    committed(replacement, m_check);
}

} // namespace qbox::cardfile
