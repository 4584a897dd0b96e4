// A card file survives every failure and every crash of the operations that replace it:
// a fault injected at each disk call in turn, and a child process killed at each call
// in turn, always leave exactly the old or the new file.

#include "cardfixtures.h"
#include "doubles/testmain.h"

#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

#include <csignal>
#include <fcntl.h>

using namespace qbox::cardfile;
using namespace qbox::test;

namespace
{

// Counts the disk calls and, at call number `at`, either fails it (EIO; a write as a full
// disk fails it, after taking part of the data) or kills the process before it happens.
class ScriptedOps : public FileOps
{
public:
    // Fail reports an error and lets the operation carry on to clean up; Kill ends the process on
    // the spot, so no destructor or error path runs.
    enum class Action { Fail, Kill };
    // Calls are numbered from 1, and a number beyond the last call of the operation lets it run
    // undisturbed.
    ScriptedOps(int at, Action action) : m_at(at), m_action(action) {}

    // Becomes true through Fail alone, as a kill does not return. If it is still false after a
    // run, the operation made fewer than `at` calls, which is how faultAtEveryCall knows it has
    // tried them all.
    bool hit() const { return !m_hitName.isEmpty(); }
    const QByteArray& hitName() const { return m_hitName; }
    // The failed call flushed or closed a folder after a file had been renamed into it, or
    // closed a file whose writes were all flushed: the only failures the store may pass
    // over, besides restoring permissions.
    bool hitIsTolerable() const
    {
        return m_hitName == "fchmod" || m_hitFolderAfterRename || m_hitFlushedFile;
    }

    int open(const char* path, int flags, mode_t mode) override
    {
        if (step("open"))
            return -1;
        const int fd = FileOps::open(path, flags, mode);
        // Folder descriptors are told apart here, by their open flags, because fsync and close
        // later see nothing but a number.
        if (fd >= 0 && (flags & O_DIRECTORY))
            m_folders.insert(fd);
        return fd;
    }
    ssize_t pread(int fd, void* buffer, size_t count, off_t offset) override
    {
        return step("pread") ? -1 : FileOps::pread(fd, buffer, count, offset);
    }
    ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) override
    {
        // Taken off before the fault is decided, since a failing write also leaves unflushed data
        // behind: half of it goes to the file.
        m_flushed.remove(fd);
        if (!step("pwrite"))
            return FileOps::pwrite(fd, buffer, count, offset);
        // A failing write of 128 bytes puts 64 in the file and then reports failure, so the caller
        // has to cope with a partly written record. ENOSPC is set after the real write because
        // that call may change errno, and it replaces the EIO set by step().
        FileOps::pwrite(fd, buffer, count / 2, offset);
        errno = ENOSPC;
        return -1;
    }
    int fsync(int fd) override
    {
        if (step("fsync", fd))
            return -1;
        const int result = FileOps::fsync(fd);
        // A flush that fails leaves the file out of the set, so an error on closing it afterwards
        // is not tolerable.
        if (result == 0)
            m_flushed.insert(fd);
        return result;
    }
    int ftruncate(int fd, off_t length) override
    {
        return step("ftruncate") ? -1 : FileOps::ftruncate(fd, length);
    }
    int fcntl(int fd, int command, int argument) override
    {
        return step("fcntl") ? -1 : FileOps::fcntl(fd, command, argument);
    }
    int fchmod(int fd, mode_t mode) override
    {
        return step("fchmod") ? -1 : FileOps::fchmod(fd, mode);
    }
    int close(int fd) override
    {
        // The step has to come before the two removals, because it looks the descriptor up in both
        // sets to classify the fault.
        const bool failing = step("close", fd);
        // The system hands out closed descriptor numbers again, so a number left in either set
        // would make a later file pass for a folder or for a flushed file.
        m_folders.remove(fd);
        m_flushed.remove(fd);
        const int result = FileOps::close(fd); // a failed close still releases the descriptor
        if (failing) {
            // Set again because the real close in between may have changed the errno left by
            // step().
            errno = EIO;
            return -1;
        }
        return result;
    }
    int fstat(int fd, struct stat* status) override
    {
        return step("fstat") ? -1 : FileOps::fstat(fd, status);
    }
    int stat(const char* path, struct stat* status) override
    {
        return step("stat") ? -1 : FileOps::stat(path, status);
    }
    int rename(const char* from, const char* to) override
    {
        if (step("rename"))
            return -1;
        const int result = FileOps::rename(from, to);
        // Stays true once a rename has succeeded, even if a later one fails.
        m_renamed = m_renamed || result == 0;
        return result;
    }
    int unlink(const char* path) override { return step("unlink") ? -1 : FileOps::unlink(path); }
    int realPath(const char* path, QByteArray* resolved) override
    {
        return step("realpath") ? -1 : FileOps::realPath(path, resolved);
    }

private:
    // Counts one disk call and returns true if it is to fail. Calls that pass no descriptor use
    // -1, which is in neither set, so they are not taken for a folder or a flushed file.
    bool step(const char* name, int fd = -1)
    {
        // With m_at 3, calls 1 and 2 pass, call 3 is hit and call 4 passes again: there is one
        // fault per object, and the cleaning up after it meets a working disk.
        if (++m_calls != m_at)
            return false;
        if (m_action == Action::Kill)
            ::raise(SIGKILL);
        // The circumstances are recorded at the moment of the fault, since the sets go on changing
        // while the operation cleans up.
        m_hitName = name;
        m_hitFolderAfterRename = m_renamed && m_folders.contains(fd);
        m_hitFlushedFile = std::strcmp(name, "close") == 0 && m_flushed.contains(fd);
        errno = EIO;
        return true;
    }

    int m_at;
    Action m_action;
    int m_calls = 0;
    QByteArray m_hitName;
    QSet<int> m_folders;
    QSet<int> m_flushed; // files with nothing written since their last flush
    bool m_renamed = false;
    bool m_hitFolderAfterRename = false;
    bool m_hitFlushedFile = false;
};

// Checks the flushing order: every file written is flushed before it is closed, and
// every rename is followed by a flush of a folder.
class FlushChecker : public FileOps
{
public:
    // Faults are gathered rather than stopping the run, so one run of an operation reports all of
    // them.
    QStringList faults;

    // Has to be called once more when the operation is over, or a rename that was its last step
    // would go unreported.
    void finish()
    {
        if (m_renamePending)
            faults << QStringLiteral("rename not followed by a folder flush");
        m_renamePending = false;
    }

    int open(const char* path, int flags, mode_t mode) override
    {
        const int fd = FileOps::open(path, flags, mode);
        if (fd >= 0 && (flags & O_DIRECTORY))
            m_folders.insert(fd);
        return fd;
    }
    ssize_t pwrite(int fd, const void* buffer, size_t count, off_t offset) override
    {
        // Marked before the write and whatever its result, as a failed write may also have changed
        // the file.
        m_unflushed.insert(fd);
        return FileOps::pwrite(fd, buffer, count, offset);
    }
    int fsync(int fd) override
    {
        m_unflushed.remove(fd);
        // The flush of any folder settles the pending rename; which folder it was is not compared.
        if (m_folders.contains(fd))
            m_renamePending = false;
        return FileOps::fsync(fd);
    }
    int close(int fd) override
    {
        // remove() returns true if the descriptor was still in the set, and also clears it, so
        // that the next file given this number starts unmarked.
        if (m_unflushed.remove(fd))
            faults << QStringLiteral("closed a written file without flushing it");
        m_folders.remove(fd);
        return FileOps::close(fd);
    }
    int rename(const char* from, const char* to) override
    {
        // A second rename must not hide that the first was left unflushed, so the first is settled
        // before the new one is noted.
        finish();
        const int result = FileOps::rename(from, to);
        m_renamePending = result == 0;
        return result;
    }

private:
    QSet<int> m_unflushed;
    QSet<int> m_folders;
    bool m_renamePending = false;
};

// Relies on Linux's /proc. The number matters just in comparison with another taken the same way:
// a higher one after an operation means a descriptor was left open.
int openDescriptors()
{
    return int(QDir(QStringLiteral("/proc/self/fd"))
                   .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                   .size());
}

// One operation with the file before and after it.
struct Scenario {
    QString name;
    QByteArray before;
    // Left empty where a scenario is listed; scenarios() fills it in from an undisturbed run.
    QByteArray after;
    // Run many times over, so it captures its values by copy and depends on reset() for its
    // starting point.
    std::function<void()> run;
};

} // namespace

class TestDurability : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir* m_dir = nullptr;
    QString m_path;
    QString m_backup;
    int m_savedBufferRecords = 0;

    // Needs the paths and the buffer size set by init(). Each operation is run once without faults
    // to learn its result, so the file is left as the last one made it and callers must reset()
    // before running anything.
    QList<Scenario> scenarios()
    {
        // Thirty cards and one record per buffered call: every operation makes many calls.
        QStringList titles;
        // The numbers are padded to two digits, "Card 00" to "Card 29", so that the order of the
        // text is also the order of the numbers.
        for (int i = 0; i < 30; ++i)
            titles << QStringLiteral("Card %1").arg(i, 2, 10, QChar(u'0'));
        const QByteArray cards = cardFileBytes(titles, "xyzzy!");
        QByteArray old;
        // Bytes run from 0x21 to 0x7A and start over, so the old file holds neither blanks nor
        // zero bytes.
        for (int i = 0; i < 30 * OldRecordLength; ++i)
            old += char(0x21 + i % 90);

        QList<Scenario> list;
        const CardFile file(m_path);
        const QString backup = m_backup;
        // In title order "Card 14a" falls between "Card 14" and "Card 15", in the middle of the
        // file, with cards on both sides of it.
        list << Scenario{QStringLiteral("insertion"), cards, {}, [file] {
                             file.insert(CardRecord::fromText(QStringLiteral("Card 14a"),
                                                              QStringLiteral("new")));
                         }};
        // The new title sorts well past that of the card it replaces, so in title order the card
        // has to change its place as well as its contents.
        list << Scenario{QStringLiteral("replacement"), cards, {}, [file] {
                             file.replace(7, CardRecord::fromText(QStringLiteral("Card 21a"),
                                                                  QStringLiteral("moved")));
                         }};
        list << Scenario{QStringLiteral("removal"), cards, {}, [file] { file.remove(7, [] {}); }};
        // Appends grow the file in place; one that fails is cut back to the old length.
        const CardRecord last =
            CardRecord::fromText(QStringLiteral("Card 99"), QStringLiteral("z"));
        list << Scenario{QStringLiteral("append"), cards, {}, [file, last] { file.append(last); }};
        list << Scenario{
            QStringLiteral("insertion at the end"), cards, {}, [file, last] { file.insert(last); }};
        list << Scenario{QStringLiteral("first card of an empty file"), {}, {}, [file, last] {
                             file.insert(last);
                         }};
        // Must stay the last in the list: leftoversOfKilledReplacementsRemoved takes it with
        // last().
        list << Scenario{
            QStringLiteral("conversion"), old, {}, [file, backup] { file.convert(backup, [] {}); }};
        for (Scenario& scenario : list) {
            reset(scenario);
            scenario.run();
            scenario.after = readAll(m_path);
            // Were the two equal, the tests could not tell an old file from a new one and would
            // pass without proving anything.
            if (scenario.after == scenario.before)
                qFatal("%s does not change the file", qPrintable(scenario.name));
        }
        return list;
    }

    // Runs the scenario in a child killed at disk call number `at`; its wait status.
    static int killedChild(const Scenario& scenario, int at)
    {
        // The kill needs a process of its own, or it would end the test run. The ops are installed
        // in the child alone, so the parent's disk calls stay as they were, and exit status 0
        // means call number `at` was never reached.
        return statusOfChild([&] {
            ScriptedOps ops(at, ScriptedOps::Action::Kill);
            setFileOps(&ops);
            scenario.run();
            return 0;
        });
    }

    // The card file as before the operation, no backup, no leftovers.
    void reset(const Scenario& scenario)
    {
        for (const QString& name : folderEntries(m_dir->path()))
            QFile::remove(m_dir->filePath(name));
        writeAll(m_path, scenario.before);
    }

    // The backup of a conversion is absent or a whole copy of the old file.
    bool backupIsSound(const Scenario& scenario) const
    {
        // No backup also counts as sound, so the check holds for the operations that make none and
        // for a conversion stopped before its backup was in place.
        return !QFile::exists(m_backup) || readAll(m_backup) == scenario.before;
    }

private slots:
    void init()
    {
        m_dir = new QTemporaryDir;
        QVERIFY(m_dir->isValid());
        m_path = m_dir->filePath(QStringLiteral("cards.qbox"));
        m_backup = StripFileExt(m_path) + ".bak";
        m_savedBufferRecords = ioBufferRecords();
        // This setting outlives the test object, which is why the earlier value is kept and
        // cleanup() puts it back.
        setIoBufferRecords(1);
    }
    void cleanup()
    {
        setIoBufferRecords(m_savedBufferRecords);
        delete m_dir;
        m_dir = nullptr;
    }

    void flushesBeforeRenameAndFolderAfter()
    {
        // Fetched before a checker is installed, so the trial runs inside scenarios() are not
        // checked. The ones added below keep an empty `after`, which this test does not read.
        QList<Scenario> all = scenarios();
        const CardFile file(m_path);
        const QByteArray some = cardFileBytes({"A", "B"});
        const CardRecord record = CardRecord::fromText(QStringLiteral("C"), QStringLiteral("c"));
        const QString copy = m_dir->filePath(QStringLiteral("copy.qbox"));
        all << Scenario{QStringLiteral("append"), some, {}, [=] { file.append(record); }}
            << Scenario{QStringLiteral("rewrite"), some, {}, [=] { file.rewrite(2, record); }}
            << Scenario{QStringLiteral("insertion at the end"),
                        some,
                        {},
                        [=] { file.insert(record); }}
            << Scenario{QStringLiteral("copy"), some, {}, [=] { file.copyTo(copy); }}
            << Scenario{QStringLiteral("emptying"), some, {}, [=] { file.makeEmpty(); }};
        for (const Scenario& scenario : all) {
            reset(scenario);
            FlushChecker checker;
            {
                // The inner block confines the checker to the operation itself.
                InstalledOps installed(&checker);
                scenario.run();
            }
            checker.finish();
            QVERIFY2(checker.faults.isEmpty(),
                     qPrintable(scenario.name + ": " + checker.faults.join("; ")));
        }
    }

    void scratchFilesAreNotFlushedRecordByRecord()
    {
        writeAll(m_path, cardFileBytes({"A", "B"}));
        const CardFile scratch(m_path, CardFile::Flushing::Scratch);
        const CardRecord record = CardRecord::fromText(QStringLiteral("C"), QStringLiteral("c"));
        FlushChecker checker;
        {
            InstalledOps installed(&checker);
            scratch.append(record);
            scratch.rewrite(1, record);
        }
        // One fault comes from the append and one from the rewrite; a third would mean a further
        // file was written, or a rename left without its flush.
        QCOMPARE(checker.faults.size(), 2); // each closed without a flush
        // The append gives A, B, C, and the rewrite of card 1 then turns A into C: rewrite counts
        // cards from 1.
        QCOMPARE(titlesOf(readAll(m_path)), (QStringList{"C", "B", "C"}));
    }

    void faultAtEveryCall()
    {
        for (const Scenario& scenario : scenarios()) {
            bool completed = false;
            // An operation of 40 disk calls is run 41 times: 1 to 40 each meet a fault, and run 41
            // meets none, which ends the loop.
            for (int at = 1; !completed; ++at) {
                const QByteArray where =
                    scenario.name.toUtf8() + " failing at call " + QByteArray::number(at);
                reset(scenario);
                // Compared again after the run, so that an error path that forgets to close a file
                // is noticed.
                const int descriptors = openDescriptors();
                ScriptedOps ops(at, ScriptedOps::Action::Fail);
                bool threw = false;
                {
                    InstalledOps installed(&ops);
                    try {
                        scenario.run();
                    } catch (const CardFileError&) {
                        threw = true;
                    }
                }
                const QByteArray now = readAll(m_path);
                QVERIFY2(openDescriptors() == descriptors, where.constData());
                QVERIFY2(backupIsSound(scenario), where.constData());
                if (threw) {
                    QVERIFY2(ops.hit(), where.constData());
                    // An operation that reports an error must have changed nothing, so a fault
                    // after the new file is in place may not be reported as one.
                    QVERIFY2(now == scenario.before, where.constData());
                    QStringList expected{"cards.qbox"};
                    // The backup goes in front because the lists are compared in order and
                    // "cards.bak" sorts before "cards.qbox". Anything else in the folder, such as
                    // a temporary file, fails the comparison.
                    if (QFile::exists(m_backup))
                        expected.prepend("cards.bak");
                    QVERIFY2(folderEntries(m_dir->path()) == expected,
                             (where + ": " + folderEntries(m_dir->path()).join(' ').toUtf8())
                                 .constData());
                } else {
                    // Either the fault came after the file was in place, or there was none.
                    QVERIFY2(!ops.hit() || ops.hitIsTolerable(),
                             (where + " " + ops.hitName()).constData());
                    QVERIFY2(now == scenario.after, where.constData());
                    completed = !ops.hit();
                }
            }
        }
    }

    // A killed process does not lose what it had already handed to the system, so this shows the
    // order of the steps to be right, not that data reached the disk;
    // flushesBeforeRenameAndFolderAfter looks at the flushing.
    void killedAtEveryCall()
    {
        int killPoints = 0;
        for (const Scenario& scenario : scenarios()) {
            bool completed = false;
            for (int at = 1; !completed; ++at) {
                const QByteArray where =
                    scenario.name.toUtf8() + " killed at call " + QByteArray::number(at);
                reset(scenario);
                const int status = killedChild(scenario, at);
                // A child that exits by itself had fewer than `at` calls to make, so this was the
                // last round.
                if (WIFEXITED(status)) {
                    QVERIFY2(WEXITSTATUS(status) == 0, where.constData());
                    completed = true;
                } else {
                    // Any other signal would be a crash of the operation itself, not the kill that
                    // was asked for.
                    QVERIFY2(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, where.constData());
                    ++killPoints;
                }

                const QByteArray now = readAll(m_path);
                // Either file will do, as the kill may fall before or after the replacement; the
                // test does not fix at which call the change takes place.
                QVERIFY2(now == scenario.before || now == scenario.after, where.constData());
                if (completed)
                    QVERIFY2(now == scenario.after, where.constData());
                // The conversion is left out because its old file is made of records of
                // OldRecordLength, whose total need not divide by RecordLength.
                if (scenario.name != "conversion")
                    QVERIFY2(now.size() % RecordLength == 0, where.constData());
                QVERIFY2(backupIsSound(scenario), where.constData());
                // A killed child may leave its temporary file; it is never the card file
                // and never touches it.
                for (const QString& name : folderEntries(m_dir->path()))
                    QVERIFY2(name == "cards.qbox" || name == "cards.bak" || name.startsWith('.'),
                             qPrintable(name));
            }
        }
        qInfo("killed at %d points", killPoints);
        // Guards the test itself: with a smaller fixture or a larger buffer the loops would still
        // pass while trying few places.
        QVERIFY2(killPoints >= 200, "the fixture should give at least 200 points to stop at");
    }

    // A conversion killed on the way leaves the temporary of its backup copy or of the
    // converted file; each file's cleaning removes its own and nothing else.
    void leftoversOfKilledReplacementsRemoved()
    {
        const Scenario conversion = scenarios().last();
        QCOMPARE(conversion.name, QStringLiteral("conversion"));
        // Names that a careless pattern would catch: endings of 4, 3 and 7 characters instead of
        // 6, one without the leading dot, and one of the right shape that belongs to another file.
        const QStringList lookAlikes{".cards.qbox.lock", ".cards.qbox.abc", ".cards.qbox.abcdefg",
                                     "cards.qbox.bak", ".other.qbox.abc123"};
        const auto isTemporaryOf = [](const QString& name, const QString& file) {
            // A temporary is a dot, the file's name, a dot and six more characters, hence 8 more
            // than the name: for "cards.qbox", 10 characters, that makes 18.
            return name.size() == file.size() + 8 && name.startsWith('.' + file + '.');
        };
        int ofCards = 0;
        int ofBackup = 0;
        bool completed = false;
        for (int at = 1; !completed; ++at) {
            const QByteArray where = "killed at call " + QByteArray::number(at);
            reset(conversion);
            // Written anew in every round, since reset() empties the folder.
            for (const QString& name : lookAlikes)
                writeAll(m_dir->filePath(name), "keep");
            completed = WIFEXITED(killedChild(conversion, at));
            QStringList kept = folderEntries(m_dir->path());
            // removeIf returns how many names it took out, and what stays in the list is what the
            // folder should hold once the card file's temporaries are cleaned away.
            ofCards += int(kept.removeIf(
                [&](const QString& name) { return isTemporaryOf(name, "cards.qbox"); }));
            // Built from `kept`, so it is the state expected after both cleanings.
            QStringList afterBackup = kept;
            ofBackup += int(afterBackup.removeIf(
                [&](const QString& name) { return isTemporaryOf(name, "cards.bak"); }));

            removeLeftoverTemporaries(m_path);
            // The backup's temporary, if there is one, is still in `kept`, so this also shows that
            // cleaning for the card file leaves it alone.
            QVERIFY2(folderEntries(m_dir->path()) == kept, where.constData());
            removeLeftoverTemporaries(m_backup);
            QVERIFY2(folderEntries(m_dir->path()) == afterBackup, where.constData());
            for (const QString& name : lookAlikes)
                QVERIFY2(afterBackup.contains(name), where.constData());
            QVERIFY2(afterBackup.contains("cards.qbox"), where.constData());
        }
        // Both kinds must have turned up in some round, or the cleanings above would have been
        // checked with nothing to remove.
        QVERIFY(ofCards > 0 && ofBackup > 0);
    }
};

QBOX_TEST_MAIN(TestDurability)
#include "tst_durability.moc"
