#pragma once
// Small fixtures for the card file tests: files made of records written by hand, so a
// test states the exact bytes it expects.

#include "cardfile/cardfile.h"
#include "cardfile/fileops.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <functional>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace qbox::test
{

using namespace qbox::cardfile;

// A 670-byte record with these fields (each cut or padded), text stored encoded.
inline QByteArray recordBytes(const QString& title, const QString& text,
                              const QByteArray& tag = "ver103")
{
    CardRecord record = CardRecord::fromText(title, text);
    record.VersionTag = fitField(tag, TagLength);
    return record.toBytes();
}

// One record per title, its text naming it, all with the given tag.
inline QByteArray cardFileBytes(const QStringList& titles, const QByteArray& tag = "ver103")
{
    QByteArray bytes;
    for (const QString& title : titles)
        bytes += recordBytes(title, QStringLiteral("Text of %1\r\nsecond line").arg(title), tag);
    return bytes;
}

// 166 cards (111,220 bytes, also a whole number of 332-byte records, as an old file's
// are) whose first tag, and the tags of the records numbered in blanked, are blanks.
inline QByteArray cardsWithBlankedTags(const QList<int>& blanked = {1})
{
    QStringList titles;
    for (int i = 1; i <= 166; ++i)
        titles << QStringLiteral("Card %1").arg(i, 3, 10, QLatin1Char('0'));
    QByteArray bytes = cardFileBytes(titles);
    for (int n : blanked)
        bytes.replace(n * RecordLength - TagLength, TagLength, QByteArray(TagLength, ' '));
    return bytes;
}

inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<cannot open>");
    return file.readAll();
}

inline void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The titles of a card file's bytes, trailing blanks removed.
inline QStringList titlesOf(const QByteArray& bytes)
{
    QStringList titles;
    for (qsizetype at = 0; at + RecordLength <= bytes.size(); at += RecordLength)
        titles << fromAnsi(bytes.mid(at, TitleLength)).trimmed();
    return titles;
}

// Everything in a folder, hidden files included.
inline QStringList folderEntries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Every path under a folder as the system holds it, bytes and all.
inline QList<QByteArray> rawTree(const QByteArray& folder)
{
    QList<QByteArray> paths;
    if (DIR* listing = ::opendir(folder.constData())) {
        while (const dirent* entry = ::readdir(listing)) {
            const QByteArray name(entry->d_name);
            if (name == "." || name == "..")
                continue;
            paths << folder + '/' + name;
            if (entry->d_type == DT_DIR)
                paths << rawTree(folder + '/' + name);
        }
        ::closedir(listing);
    }
    std::sort(paths.begin(), paths.end());
    return paths;
}

// A folder of its own for each test function: made afresh by renew() in init(),
// removed by remove() in cleanup().
class TestFolder
{
public:
    bool renew()
    {
        m_dir.reset();
        m_dir.emplace();
        return m_dir->isValid();
    }
    void remove() { m_dir.reset(); }
    QString path() const { return m_dir->path(); }
    QString filePath(const QString& name) const { return m_dir->filePath(name); }
    QString cardFile() const { return filePath(QStringLiteral("cards.qbox")); }

private:
    std::optional<QTemporaryDir> m_dir;
};

// Sets the records per buffered call for one scope.
class BufferRecords
{
public:
    explicit BufferRecords(int records) : m_saved(ioBufferRecords())
    {
        setIoBufferRecords(records);
    }
    ~BufferRecords() { setIoBufferRecords(m_saved); }

private:
    int m_saved;
};

// Disk calls that refuse every rename after the first so many (none by default): no later
// replacement takes the card file's place.
struct NoRenames : FileOps {
    explicit NoRenames(int allowed = 0) : allowed(allowed) {}
    int rename(const char* from, const char* to) override
    {
        if (allowed-- > 0)
            return FileOps::rename(from, to);
        errno = EIO;
        return -1;
    }
    int allowed;
};

// Disk calls of a nearly full disk: the writes take `room` bytes in all, then each one
// fails with ENOSPC, after taking what still fits, as a write to a full disk does.
class FullDisk : public FileOps
{
public:
    explicit FullDisk(qint64 room = 0) : m_room(room) {}
    ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) override
    {
        if (m_room <= 0 && count > 0) {
            errno = ENOSPC;
            return -1;
        }
        const ssize_t put =
            FileOps::pwrite(fd, buffer, size_t(std::min<qint64>(m_room, qint64(count))), offset);
        if (put > 0)
            m_room -= put;
        return put;
    }

private:
    qint64 m_room;
};

// Installs a FileOps for one scope.
class InstalledOps
{
public:
    explicit InstalledOps(FileOps* ops) : m_saved(setFileOps(ops)) {}
    ~InstalledOps() { setFileOps(m_saved); }

private:
    FileOps* m_saved;
};

// Runs body in a forked child that exits with body's result (3 when it throws), stopped
// by SIGALRM if it still runs after `seconds` (0: no limit). Returns its wait status.
inline int statusOfChild(const std::function<int()>& body, unsigned seconds = 0)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(seconds);
        int code = 3;
        try {
            code = body();
        } catch (...) {
        }
        ::_exit(code);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        qFatal("cannot run a child process");
    return status;
}

} // namespace qbox::test
