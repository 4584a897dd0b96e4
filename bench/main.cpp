// qbox_bench <workdir> [group ...]: runs every benchmark group, or only those named.

#include "bench.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace qbox::bench
{

namespace
{

struct Group {
    const char* name;
    void (*run)(const QString& workDir);
};

// Every group, in the order they run. A new group is one more line here.
const Group Groups[] = {
    {"cardfile", benchCardFile},
    {"mainwindow", benchMainWindow},
    {"output", benchOutput},
    {"import", benchImport},
};

} // namespace

double medianMs(int repeats, const std::function<void()>& prepare,
                const std::function<void()>& measured)
{
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        measured();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    const size_t middle = times.size() / 2;
    return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "benchmark check failed: %s\n", what);
        std::exit(1);
    }
}

void printFigure(const QString& what, double ms, const QString& reference, double referenceMs)
{
    std::printf("  %-28s %9.2f ms   %-22s %9.2f ms   ratio %5.2f\n", qPrintable(what), ms,
                qPrintable(reference), referenceMs, referenceMs > 0 ? ms / referenceMs : 0.0);
    std::fflush(stdout);
}

} // namespace qbox::bench

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv); // groups of windows need one

    QTemporaryDir scratch;
    const QString workDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : scratch.path();
    QStringList wanted;
    for (int i = 2; i < argc; ++i)
        wanted << QString::fromLocal8Bit(argv[i]);

    int ran = 0;
    for (const auto& group : qbox::bench::Groups) {
        if (!wanted.isEmpty() && !wanted.contains(QLatin1String(group.name)))
            continue;
        const QString folder = QDir(workDir).filePath(QLatin1String(group.name));
        QDir().mkpath(folder);
        std::printf("%s\n", group.name);
        group.run(folder);
        ++ran;
    }
    if (ran == 0) {
        std::fprintf(stderr, "no such benchmark group\n");
        return 1;
    }
    return 0;
}
