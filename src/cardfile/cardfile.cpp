// The file operations of a card file. Every disk call goes through fileOps(); whole-file
// passes move ioBufferRecords() records per call, never one call per record.

#include "cardfile/cardfile.h"
#include "cardfile/ansikey.h"
#include "cardfile/fileops.h"

#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <utility>
#include <vector>

namespace qbox::cardfile
{

namespace
{

constexpr int TagOffset = TitleLength + ContentsLength;

[[noreturn]] void fail(const QString& what, const QByteArray& path, int error)
{
    const QString message =
        QStringLiteral("%1 %2: %3")
            .arg(what, QFile::decodeName(path), QString::fromLocal8Bit(std::strerror(error)));
    throw CardFileError(message.toStdString());
}

[[noreturn]] void fail(const QString& what, const QByteArray& path)
{
    throw CardFileError(QStringLiteral("%1 %2").arg(what, QFile::decodeName(path)).toStdString());
}

// An open descriptor, closed on every way out. close() reports a failing close; the
// destructor closes quietly, on the way out of a failure or where nothing hangs on it.
class Fd
{
public:
    Fd(int fd, QByteArray path) : m_fd(fd), m_path(std::move(path)) {}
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

Fd openFile(const QByteArray& path, int flags, mode_t mode = 0666)
{
    int fd;
    do {
        fd = fileOps().open(path.constData(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        fail(QStringLiteral("Cannot open"), path, errno);
    return Fd(fd, path);
}

struct stat statusOf(const Fd& fd)
{
    struct stat status {
    };
    if (fileOps().fstat(fd.get(), &status) != 0)
        fail(QStringLiteral("Cannot read the size of"), fd.path(), errno);
    if (!S_ISREG(status.st_mode))
        fail(QStringLiteral("Not a file:"), fd.path());
    return status;
}

// The record count of a card file of this length; a file made elsewhere may be longer
// than record numbers reach.
qint64 cardCount(qint64 length, const QByteArray& path)
{
    const qint64 count = roundedCount(length, RecordLength);
    if (count > MaxRecords)
        fail(QStringLiteral("More cards than a card file can hold in"), path);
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

private:
    const Fd& m_fd;
    qint64 m_offset = 0;
};

void setCurrentTag(char* record)
{
    std::memcpy(record + TagOffset, CurrentVersionTag, TagLength);
}

// The path a replacement must rename onto: a link is followed, so that the file it
// names is replaced and the link itself stays.
QByteArray replacementTarget(const QByteArray& path)
{
    QByteArray resolved;
    if (fileOps().realPath(path.constData(), &resolved) == 0)
        return resolved;
    if (errno == ENOENT)
        return path;
    fail(QStringLiteral("Cannot find"), path, errno);
}

QByteArray randomSuffix()
{
    static constexpr char Letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray suffix(6, Qt::Uninitialized);
    for (char& c : suffix)
        c = Letters[QRandomGenerator::system()->bounded(int(sizeof Letters - 1))];
    return suffix;
}

// The new content of a file, written into a temporary file beside it that takes the
// file's place in one rename once it is complete and on disk. Until commit() succeeds
// the file is untouched, and a replacement abandoned on the way removes its temporary.
class Replacement
{
public:
    Replacement(const QByteArray& path, mode_t mode) : m_target(replacementTarget(path))
    {
        const qsizetype slash = m_target.lastIndexOf('/');
        m_folder = slash < 0    ? QByteArray(".")
                   : slash == 0 ? QByteArray("/")
                                : m_target.left(slash);
        QByteArray name = m_target.mid(slash + 1);
        name.truncate(NAME_MAX - 8); // room for the dot before and the suffix after
        const QByteArray stem =
            (slash < 0 ? QByteArray() : m_target.left(slash + 1)) + '.' + name + '.';

        int fd = -1;
        for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
            m_temporary = stem + randomSuffix();
            fd = fileOps().open(m_temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                                mode & 0777);
            if (fd < 0 && errno != EEXIST && errno != EINTR)
                fail(QStringLiteral("Cannot create a new file in"), m_folder, errno);
        }
        if (fd < 0)
            fail(QStringLiteral("Cannot create a new file in"), m_folder, EEXIST);
        m_file = std::make_unique<Fd>(fd, m_temporary);
        // The replacement keeps the file's permissions, whatever the umask. Some file
        // systems cannot set them; the content matters more, so this may fail quietly.
        fileOps().fchmod(fd, mode & 0777);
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

    void commit()
    {
        syncFile(*m_file);
        m_file->close();
        Fd folder = openFile(m_folder, O_RDONLY | O_DIRECTORY);
        if (fileOps().rename(m_temporary.constData(), m_target.constData()) != 0)
            fail(QStringLiteral("Cannot replace"), m_target, errno);
        m_committed = true;
        // Flushing the folder makes the rename itself durable. The new file is in place
        // by now and cannot be taken back, so neither this flush nor closing the folder
        // reports a failure: after a crash the folder holds the old or the new file.
        fileOps().fsync(folder.get());
    }

private:
    QByteArray m_target;
    QByteArray m_folder;
    QByteArray m_temporary;
    std::unique_ptr<Fd> m_file;
    bool m_committed = false;
};

// Appends a 670-byte record as record count + 1. A short final record (a file made
// elsewhere) is completed with blanks in the same write, so no gap of zero bytes opens.
qint16 appendRecord(Fd& file, qint64 length, qint64 count, const QByteArray& record,
                    bool flush = true)
{
    if (count >= MaxRecords)
        fail(QStringLiteral("The card file is full:"), file.path());
    const qint64 offset = count * RecordLength;
    if (length < offset) {
        QByteArray padded(offset - length, ' ');
        padded += record;
        writeAt(file, padded.constData(), padded.size(), length);
    } else {
        writeAt(file, record.constData(), record.size(), offset);
    }
    if (flush)
        syncFile(file);
    file.close();
    return qint16(count + 1);
}

} // namespace

CardFile::CardFile(QString path, Flushing flushing) : m_path(std::move(path)), m_flushing(flushing)
{
}

void CardFile::touch() const
{
    const QByteArray path = QFile::encodeName(m_path);
    int fd = fileOps().open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        // A file that may only be read is still a card file that can be shown.
        fd = fileOps().open(path.constData(), O_RDONLY | O_CLOEXEC, 0);
    }
    if (fd < 0)
        fail(QStringLiteral("Cannot open"), path, errno);
    Fd file(fd, path);
    file.close();
}

qint16 CardFile::count() const
{
    const QByteArray path = QFile::encodeName(m_path);
    struct stat status {
    };
    if (fileOps().stat(path.constData(), &status) != 0)
        fail(QStringLiteral("Cannot read the size of"), path, errno);
    if (!S_ISREG(status.st_mode))
        fail(QStringLiteral("Not a file:"), path);
    return qint16(cardCount(status.st_size, path));
}

CardRecord CardFile::read(qint16 n) const
{
    Fd file = openFile(QFile::encodeName(m_path), O_RDONLY);
    const qint64 length = statusOf(file).st_size;
    const qint64 count = cardCount(length, file.path());
    if (n < 1 || n > count)
        fail(QStringLiteral("No card %1 in").arg(n), file.path());
    char bytes[RecordLength];
    readAt(file, bytes, RecordLength, qint64(n - 1) * RecordLength, length);
    file.close();
    return CardRecord::fromBytes(QByteArrayView(bytes, RecordLength));
}

void CardFile::forEach(const std::function<void(qint16 n, const CardRecord& record)>& visit) const
{
    Fd file = openFile(QFile::encodeName(m_path), O_RDONLY);
    const qint64 length = statusOf(file).st_size;
    const qint64 count = cardCount(length, file.path());
    RecordReader records(file, length, RecordLength, count);
    for (qint64 i = 1; i <= count; ++i)
        visit(qint16(i), CardRecord::fromBytes(QByteArrayView(records.next(), RecordLength)));
    file.close();
}

bool CardFile::rewrite(qint16 n, const CardRecord& record) const
{
    Fd file = openFile(QFile::encodeName(m_path), O_RDWR | O_CREAT);
    const qint64 count = cardCount(statusOf(file).st_size, file.path());
    if (count == 0) {
        file.close();
        return false;
    }
    if (n < 1 || n > count)
        fail(QStringLiteral("No card %1 in").arg(n), file.path());
    const QByteArray bytes = record.toBytes();
    writeAt(file, bytes.constData(), bytes.size(), qint64(n - 1) * RecordLength);
    if (m_flushing == Flushing::EveryWrite)
        syncFile(file);
    file.close();
    return true;
}

qint16 CardFile::append(const CardRecord& record) const
{
    Fd file = openFile(QFile::encodeName(m_path), O_RDWR | O_CREAT);
    const qint64 length = statusOf(file).st_size;
    return appendRecord(file, length, cardCount(length, file.path()), record.toBytes(),
                        m_flushing == Flushing::EveryWrite);
}

qint16 CardFile::insert(const CardRecord& record) const
{
    const QByteArray bytes = record.toBytes();
    Fd file = openFile(QFile::encodeName(m_path), O_RDWR | O_CREAT);
    const struct stat status = statusOf(file);
    const qint64 length = status.st_size;
    const qint64 count = cardCount(length, file.path());
    if (count >= MaxRecords)
        fail(QStringLiteral("The card file is full:"), file.path());
    if (count == 0) {
        writeAt(file, bytes.constData(), bytes.size(), 0);
        syncFile(file);
        file.close();
        return 1;
    }

    char last[RecordLength];
    readAt(file, last, RecordLength, (count - 1) * RecordLength, length);
    if (!detail::titleKeyLess(bytes.constData(), last, TitleLength))
        return appendRecord(file, length, count, bytes);

    // The new card goes before the first record whose key is greater than its own:
    // the records before it get the current tag, the rest are copied as they are.
    Replacement replacement(file.path(), status.st_mode);
    SequentialWriter out(replacement.file());
    qint64 position = 0;
    forEachRun(file, length, count, [&](char* run, qint64 first, qint64 records) {
        qint64 before = records; // records of this run that go before the new card
        for (qint64 j = 0; position == 0 && j < records; ++j) {
            char* current = run + j * RecordLength;
            if (detail::titleKeyLess(bytes.constData(), current, TitleLength)) {
                position = first + j + 1;
                before = j;
            } else {
                setCurrentTag(current);
            }
        }
        out.write(run, before * RecordLength);
        if (before < records) {
            out.write(bytes.constData(), RecordLength);
            out.write(run + before * RecordLength, (records - before) * RecordLength);
        }
    });
    if (position == 0) { // only if the file changed under us: the last key was greater
        position = count + 1;
        out.write(bytes.constData(), RecordLength);
    }
    file.close();
    replacement.commit();
    return qint16(position);
}

void CardFile::remove(qint16 n, const std::function<void()>& afterEachRecord) const
{
    Fd file = openFile(QFile::encodeName(m_path), O_RDWR | O_CREAT);
    const struct stat status = statusOf(file);
    const qint64 count = cardCount(status.st_size, file.path());
    Replacement replacement(file.path(), status.st_mode);
    SequentialWriter out(replacement.file());
    forEachRun(file, status.st_size, count, [&](char* run, qint64 first, qint64 records) {
        qint64 removed = records; // the place of record n in this run, if it is here
        for (qint64 j = 0; j < records; ++j) {
            setCurrentTag(run + j * RecordLength);
            if (first + j + 1 == n)
                removed = j;
            if (afterEachRecord)
                afterEachRecord();
        }
        out.write(run, removed * RecordLength);
        if (removed < records)
            out.write(run + (removed + 1) * RecordLength, (records - removed - 1) * RecordLength);
    });
    file.close();
    replacement.commit();
}

qint16 CardFile::replace(qint16 n, const CardRecord& record) const
{
    remove(n);
    return insert(record);
}

void CardFile::makeEmpty() const
{
    Fd file = openFile(QFile::encodeName(m_path), O_RDWR | O_CREAT);
    const struct stat status = statusOf(file);
    Replacement replacement(file.path(), status.st_mode);
    file.close();
    replacement.commit();
}

void CardFile::copyTo(const QString& destination) const
{
    Fd source = openFile(QFile::encodeName(m_path), O_RDONLY);
    const struct stat status = statusOf(source);
    mode_t mode = status.st_mode;

    // An existing destination must be a file we may write, and not this file under
    // another name: replacing it would leave only the copy's temporary.
    const QByteArray target = QFile::encodeName(destination);
    const int fd = fileOps().open(target.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC, 0);
    if (fd >= 0) {
        Fd existing(fd, target);
        struct stat other {
        };
        if (fileOps().fstat(fd, &other) != 0)
            fail(QStringLiteral("Cannot read the size of"), target, errno);
        if (other.st_dev == status.st_dev && other.st_ino == status.st_ino)
            fail(QStringLiteral("Cannot copy a card file onto itself:"), target);
        if (!S_ISREG(other.st_mode))
            fail(QStringLiteral("Not a file:"), target);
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
    replacement.commit();
}

bool CardFile::isOldFormat() const
{
    Fd file = openFile(QFile::encodeName(m_path), O_RDONLY);
    const qint64 length = statusOf(file).st_size;
    if (length == 0) {
        file.close();
        return false;
    }
    char first[RecordLength];
    readAt(file, first, RecordLength, 0, length);
    file.close();
    return std::memcmp(first + TagOffset, CurrentVersionTag, TagLength) != 0;
}

void CardFile::convert(const QString& backupName, const std::function<void()>& afterBackup) const
{
    copyTo(backupName);
    if (afterBackup)
        afterBackup();

    Fd file = openFile(QFile::encodeName(m_path), O_RDWR);
    const struct stat status = statusOf(file);
    const qint64 count = roundedCount(status.st_size, OldRecordLength);
    if (count > MaxRecords)
        fail(QStringLiteral("More cards than a card file can hold in"), file.path());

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
    replacement.commit();
}

} // namespace qbox::cardfile
