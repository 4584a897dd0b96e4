// The program at rest on a real display: quillbox over a full card file, and beside it, at
// the same time, a bare Qt window (this program run again as one), each left alone; the
// system's count of the times their threads woke, all threads, over the same seconds.

#include "bench.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

namespace qbox::bench
{

namespace
{

constexpr int SettleMs = 5000; // past the toolbar's restore and the first status refill
constexpr int MeasuredSeconds = 20;

struct Wakeups {
    qint64 total = 0;
    QStringList threads; // "name: count", for the breakdown
};

// How often each thread of the process has given up the processor to wait, as the system
// counts it: every such wait ends in a wake-up.
Wakeups wakeupsOf(qint64 pid)
{
    Wakeups counted;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        QString name;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Name:"))
                name = QString::fromLatin1(line.mid(5).trimmed());
            if (line.startsWith("voluntary_ctxt_switches:")) {
                const qint64 count = line.mid(24).trimmed().toLongLong();
                counted.total += count;
                counted.threads << QStringLiteral("%1 %2: %3").arg(task, name).arg(count);
            }
        }
    }
    return counted;
}

QProcessEnvironment childEnvironment(const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/.runtime"));
    return environment;
}

void start(QProcess& process, const QString& program, const QStringList& arguments,
           const QString& home)
{
    process.setProcessEnvironment(childEnvironment(home));
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(program, arguments);
    check(process.waitForStarted(), "the program starts");
}

void stop(QProcess& process)
{
    process.kill();
    process.waitForFinished();
}

} // namespace

bool runBareWindow(int argc, char* argv[])
{
    if (argc < 2 || std::strcmp(argv[1], "--bare-window") != 0)
        return false;
    QApplication app(argc, argv);
    QWidget window;
    window.resize(512, 305);
    window.show();
    std::exit(QApplication::exec());
}

void benchIdle(const QString& workDir, int)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "idle: skipped, no display (scripts/bench starts one with xvfb-run)\n");
        return;
    }
    const int cards = Sizes[std::size(Sizes) - 1];
    const QString path = QDir(workDir).filePath(QStringLiteral("full.qbox"));
    writeBenchFile(path, fullBenchCardFile(cards));
    const QString home = QDir(workDir).filePath(QStringLiteral("home"));
    for (const char* folder : {".config/Quillbox", ".local/share", ".runtime"})
        QDir(home).mkpath(QString::fromLatin1(folder));
    QFile::setPermissions(home + QStringLiteral("/.runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile settings(home + QStringLiteral("/.config/Quillbox/Marlow.ini"));
    check(settings.open(QIODevice::WriteOnly) && settings.write("[qboxOptions]\nNoSplash=True\n") > 0,
          "the settings are written");
    settings.close();

    const QString folder = QCoreApplication::applicationDirPath();
    QProcess program, bare;
    start(program, folder + QStringLiteral("/quillbox"), {path}, home);
    start(bare, QCoreApplication::applicationFilePath(), {QStringLiteral("--bare-window")}, home);
    QThread::msleep(SettleMs);
    check(program.state() == QProcess::Running && bare.state() == QProcess::Running,
          "both windows are up");

    const Wakeups programBefore = wakeupsOf(program.processId());
    const Wakeups bareBefore = wakeupsOf(bare.processId());
    QThread::sleep(MeasuredSeconds);
    const Wakeups programAfter = wakeupsOf(program.processId());
    const Wakeups bareAfter = wakeupsOf(bare.processId());
    stop(program);
    stop(bare);

    std::fprintf(stderr, "idle: threads of quillbox, wake-ups before and after %d s\n  %s\n  %s\n",
                 MeasuredSeconds, qPrintable(programBefore.threads.join(QStringLiteral(", "))),
                 qPrintable(programAfter.threads.join(QStringLiteral(", "))));
    report(QStringLiteral("idle, full file on show"), cards,
           double(programAfter.total - programBefore.total) / MeasuredSeconds,
           QStringLiteral("a bare Qt window"),
           double(bareAfter.total - bareBefore.total) / MeasuredSeconds, "/s");
}

} // namespace qbox::bench
