// qbox_bench <workdir> [group ...]: runs every benchmark group, or only those named, and
// prints one table: every operation at each size, beside its reference. (qbox_bench
// --bare-window is the bare window the idle group measures beside the program.)

#include "bench.h"

#include "platform/widgets/qtdialogs.h"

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

// The name serves three purposes: the argument that selects the group, the folder it works in and
// the progress line.
struct Group {
    const char* name;
    void (*run)(const QString& workDir, int cards);
    bool sized; // runs at every size; else once
};

// Every group, in the order they run. A new group is one more line here.
const Group Groups[] = {
    {"cardfile", benchCardFile, true},
    {"mainwindow", benchMainWindow, true},
    {"output", benchOutput, true},
    {"import", benchImport, false},
    {"start", benchStart, false},
    {"idle", benchIdle, false},
};

struct Row {
    QString operation;
    int cards;
    double ms;
    QString reference;
    double referenceMs;
    const char* unit;
};
// Filled by report() while the groups run; printTable() sorts it in place at the end.
std::vector<Row> g_rows;

// The table: each operation's rows together, in the order the operations first came,
// from the smallest file to the largest.
void printTable()
{
    QStringList order;
    for (const Row& row : g_rows) {
        if (!order.contains(row.operation))
            order << row.operation;
    }
    std::stable_sort(g_rows.begin(), g_rows.end(), [&](const Row& a, const Row& b) {
        const qsizetype x = order.indexOf(a.operation), y = order.indexOf(b.operation);
        return x != y ? x < y : a.cards < b.cards;
    });
    std::printf("%-30s %6s %10s      %-26s %10s      %7s\n", "operation", "cards", "time",
                "reference", "ref", "ratio");
    for (const Row& row : g_rows) {
        std::printf("%-30s %6d %10.2f %-3s  %-26s %10.2f %-3s  %7.2f\n", qPrintable(row.operation),
                    row.cards, row.ms, row.unit, qPrintable(row.reference), row.referenceMs,
                    row.unit, row.referenceMs > 0 ? row.ms / row.referenceMs : 0.0);
    }
}

} // namespace

// Repeats must be at least 1, as without times there is no middle one.
double medianMs(int repeats, const std::function<void()>& prepare,
                const std::function<void()>& measured)
{
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        // An empty function means nothing to prepare; calling it would throw.
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        measured();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    const size_t middle = times.size() / 2;
    // Seven times give the one at index 3; four give the mean of those at indexes 1 and 2.
    return times.size() % 2 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

// Exits at once, so a failed check leaves no table: the rows are printed only after every group
// has finished.
void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "benchmark check failed: %s\n", what);
        std::exit(1);
    }
}

void report(const QString& operation, int cards, double ms, const QString& reference,
            double referenceMs, const char* unit)
{
    g_rows.push_back({operation, cards, ms, reference, referenceMs, unit});
}

} // namespace qbox::bench

int main(int argc, char* argv[])
{
    qbox::bench::runBareWindow(argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv); // groups of windows need one
    qbox::platform::useQtDialogs();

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
        const std::vector<int> sizes = group.sized ? std::vector<int>(std::begin(qbox::bench::Sizes),
                                                                      std::end(qbox::bench::Sizes))
                                                   : std::vector<int>{0};
        for (const int cards : sizes) {
            std::fprintf(stderr, "%s %s\n", group.name,
                         cards ? qPrintable(QStringLiteral("at %1 cards").arg(cards)) : "");
            group.run(folder, cards);
        }
        ++ran;
    }
    if (ran == 0) {
        std::fprintf(stderr, "no such benchmark group\n");
        return 1;
    }
    qbox::bench::printTable();
    return 0;
}
