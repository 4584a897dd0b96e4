// The program at rest on a real display: quillbox over a full card file, and beside it, at
// the same time, a bare Qt window (this program run again as one), each left alone; the
// system's count of the times their threads woke, all threads, over the same seconds.

#include "bench.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMap>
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

// Past the toolbar's restore, the first status refill and the caret's blinking, which
// rests once nothing has been typed for ten seconds.
constexpr int SettleMs = 12000;
constexpr int MeasuredSeconds = 20;

// How often each thread of the process has given up the processor to wait, as the system
// counts it (every such wait ends in a wake-up), by thread id.
QMap<QString, qint64> wakeupsOf(qint64 pid, QMap<QString, QString>* names = nullptr)
{
    QMap<QString, qint64> counted;
    const QDir tasks(QStringLiteral("/proc/%1/task").arg(pid));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("Name:") && names)
                (*names)[task] = QString::fromLatin1(line.mid(5).trimmed());
            if (line.startsWith("voluntary_ctxt_switches:"))
                counted[task] = line.mid(24).trimmed().toLongLong();
        }
    }
    return counted;
}

// The wake-ups of the threads there at the end since the start (a thread that ended
// between takes its count with it: the pool's idle threads end after a while).
qint64 wakeupsBetween(const QMap<QString, qint64>& before, const QMap<QString, qint64>& after,
                      const QMap<QString, QString>& names, QStringList* breakdown)
{
    qint64 total = 0;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const qint64 woke = it.value() - before.value(it.key(), 0);
        total += woke;
        breakdown->append(QStringLiteral("%1 (%2): %3").arg(names.value(it.key()), it.key()).arg(woke));
    }
    return total;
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
    // The program's window has the keyboard, as a window in use has: its caret blinks in
    // the title box (without a window manager nothing else gives the window the focus).
    QThread::msleep(1000);
    if (QProcess::execute(QStringLiteral("xdotool"),
                          {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                           QStringLiteral("--pid"), QString::number(program.processId()),
                           QStringLiteral("--name"), QStringLiteral("^Quillbox$"),
                           QStringLiteral("windowfocus"), QStringLiteral("--sync")}) != 0)
        std::fprintf(stderr, "idle: the window could not be given the keyboard (xdotool)\n");
    QThread::msleep(SettleMs);
    check(program.state() == QProcess::Running && bare.state() == QProcess::Running,
          "both windows are up");

    const auto programBefore = wakeupsOf(program.processId());
    const auto bareBefore = wakeupsOf(bare.processId());
    QThread::sleep(MeasuredSeconds);
    QMap<QString, QString> names;
    const auto programAfter = wakeupsOf(program.processId(), &names);
    const auto bareAfter = wakeupsOf(bare.processId(), &names);
    stop(program);
    stop(bare);

    QStringList programThreads, bareThreads;
    const qint64 programWoke = wakeupsBetween(programBefore, programAfter, names, &programThreads);
    const qint64 bareWoke = wakeupsBetween(bareBefore, bareAfter, names, &bareThreads);
    std::fprintf(stderr, "idle: wake-ups in %d s by thread\n  quillbox: %s\n  bare window: %s\n",
                 MeasuredSeconds, qPrintable(programThreads.join(QStringLiteral(", "))),
                 qPrintable(bareThreads.join(QStringLiteral(", "))));
    report(QStringLiteral("idle, full file on show"), cards, double(programWoke) / MeasuredSeconds,
           QStringLiteral("a bare Qt window"), double(bareWoke) / MeasuredSeconds, "/s");
}

} // namespace qbox::bench
