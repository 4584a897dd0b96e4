// The lock of an open card file: where it lies, who it keeps out, and that a lock left
// by a dead process is taken over.

#include "cardfile/cardfilelock.h"
#include "cardfixtures.h"
#include "doubles/testmain.h"

#include <csignal>
#include <sys/stat.h>
#include <utime.h>

using namespace qbox::cardfile;
using namespace qbox::test;
using Result = CardFileLock::Result;

namespace
{

// A child process that takes the lock of a card file and holds it until it is killed or
// told to exit, which it does without releasing the lock.
class Holder
{
public:
    explicit Holder(const QString& cardFile)
    {
        int toParent[2];
        int toChild[2];
        if (::pipe(toParent) != 0 || ::pipe(toChild) != 0)
            qFatal("cannot make a pipe");
        std::fflush(nullptr);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(toParent[0]);
            ::close(toChild[1]);
            auto* lock = new CardFileLock(cardFile); // never released by the child
            const char result = char(lock->tryLock());
            char ignored;
            if (::write(toParent[1], &result, 1) == 1)
                (void)::read(toChild[0], &ignored, 1); // returns when the parent closes it
            ::_exit(0);
        }
        ::close(toParent[1]);
        ::close(toChild[0]);
        m_toChild = toChild[1];
        if (m_pid < 0 || ::read(toParent[0], &m_result, 1) != 1)
            qFatal("no word from the child");
        ::close(toParent[0]);
    }
    ~Holder() { stop(true); }

    Result result() const { return Result(m_result); }

    // Ends the child, by a kill or by letting it exit, and waits for it.
    void stop(bool kill)
    {
        if (m_pid <= 0)
            return;
        if (kill)
            ::kill(m_pid, SIGKILL);
        ::close(m_toChild);
        ::waitpid(m_pid, nullptr, 0);
        m_pid = 0;
    }

private:
    pid_t m_pid = 0;
    int m_toChild = -1;
    char m_result = -1;
};

} // namespace

class TestCardFileLock : public QObject
{
    Q_OBJECT

private:
    TestFolder m_dir;

private slots:
    void init()
    {
        QVERIFY(m_dir.renew());
        writeAll(m_dir.cardFile(), cardFileBytes({"A"}));
    }
    void cleanup() { m_dir.remove(); }

    void lockFileHiddenBesideTheFile()
    {
        const QString lockFile = m_dir.filePath(QStringLiteral(".cards.qbox.lock"));
        QVERIFY(QFile::link(m_dir.cardFile(), m_dir.filePath(QStringLiteral("link.qbox"))));
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("sub")));
        for (const QString& name : {QStringLiteral("cards.qbox"), QStringLiteral("link.qbox"),
                                    QStringLiteral("sub/../cards.qbox")})
            QCOMPARE(CardFileLock(m_dir.filePath(name)).path(), lockFile);
        QCOMPARE(CardFileLock(m_dir.filePath(QStringLiteral("new.qbox"))).path(),
                 m_dir.filePath(QStringLiteral(".new.qbox.lock")));

        {
            CardFileLock lock(m_dir.cardFile());
            QVERIFY(!lock.isLocked());
            QCOMPARE(lock.tryLock(), Result::Locked);
            QVERIFY(lock.isLocked());
            QVERIFY(QFile::exists(lockFile));
            QCOMPARE(lock.tryLock(), Result::Locked);
            QCOMPARE(lock.path(), lockFile);
            lock.unlock();
            QVERIFY(!lock.isLocked());
            QVERIFY(!QFile::exists(lockFile));
            QCOMPARE(lock.tryLock(), Result::Locked);
        }
        QVERIFY(!QFile::exists(lockFile)); // released with the lock
        QCOMPARE(readAll(m_dir.cardFile()), cardFileBytes({"A"}));
    }

    // Two windows of one process, each with its own name of the same file.
    void secondLockInThisProcessRefused()
    {
        QVERIFY(QFile::link(m_dir.cardFile(), m_dir.filePath(QStringLiteral("link.qbox"))));
        CardFileLock first(m_dir.cardFile());
        CardFileLock second(m_dir.filePath(QStringLiteral("link.qbox")));
        QCOMPARE(first.tryLock(), Result::Locked);
        QCOMPARE(second.tryLock(), Result::HeldElsewhere);
        QVERIFY(!second.isLocked());
        first.unlock();
        QCOMPARE(second.tryLock(), Result::Locked);
        QCOMPARE(first.tryLock(), Result::HeldElsewhere);
    }

    void lockOfAnotherProcess_data()
    {
        QTest::addColumn<bool>("killed");
        QTest::newRow("holder killed") << true;
        QTest::newRow("holder exits without unlocking") << false;
    }
    void lockOfAnotherProcess()
    {
        QFETCH(bool, killed);
        Holder holder(m_dir.cardFile());
        QCOMPARE(holder.result(), Result::Locked);
        CardFileLock lock(m_dir.cardFile());
        QCOMPARE(lock.tryLock(), Result::HeldElsewhere);
        QVERIFY(!lock.isLocked());

        // Where the file system keeps no lock of its own, the holder's process id alone
        // keeps it, however long ago it was taken: a copy of its lock file that nothing
        // holds, made an hour old.
        const QString other = m_dir.filePath(QStringLiteral("other.qbox"));
        CardFileLock otherLock(other);
        writeAll(otherLock.path(), readAll(lock.path()));
        const utimbuf hourAgo{::time(nullptr) - 3600, ::time(nullptr) - 3600};
        QCOMPARE(::utime(QFile::encodeName(otherLock.path()).constData(), &hourAgo), 0);
        QCOMPARE(otherLock.tryLock(), Result::HeldElsewhere);

        // Once the holder is gone its locks are stale, and taken over.
        holder.stop(killed);
        QVERIFY(QFile::exists(lock.path()));
        QCOMPARE(lock.tryLock(), Result::Locked);
        QVERIFY(lock.isLocked());
        QCOMPARE(otherLock.tryLock(), Result::Locked);

        Holder next(m_dir.cardFile());
        QCOMPARE(next.result(), Result::HeldElsewhere);
    }

    void folderRefusingTheLockFile()
    {
        CardFileLock nowhere(m_dir.filePath(QStringLiteral("no/such/folder/cards.qbox")));
        QCOMPARE(nowhere.tryLock(), Result::CannotLock);
        QCOMPARE(nowhere.cause(), QStringLiteral("No such file or directory"));

        // A read-only folder, tried by a user it does refuse (not root); a writable one
        // shows that user can lock at all.
        QVERIFY(QFile::setPermissions(
            m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                              QFileDevice::ExeGroup | QFileDevice::ExeOther));
        const QList<std::pair<mode_t, Result>> folders{{0777, Result::Locked},
                                                       {0555, Result::CannotLock}};
        for (const auto& [mode, expected] : folders) {
            const QString folder = m_dir.filePath(QString::number(mode, 8));
            QVERIFY(QDir(m_dir.path()).mkdir(QString::number(mode, 8)));
            QCOMPARE(::chmod(QFile::encodeName(folder).constData(), mode), 0);
            const QString cards = folder + "/cards.qbox";
            const int status = statusOfChild([&] {
                if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
                    return 99;
                return int(CardFileLock(cards).tryLock());
            });
            QVERIFY2(WIFEXITED(status), qPrintable(folder));
            QCOMPARE(Result(WEXITSTATUS(status)), expected);
            QVERIFY(!QFile::exists(folder + "/.cards.qbox.lock"));
        }
    }
};

QBOX_TEST_MAIN(TestCardFileLock)
#include "tst_cardfilelock.moc"
