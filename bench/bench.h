#pragma once
// Benchmarks: each group measures operations beside a reference measured in the same
// run (a plain copy or read of the same bytes) and prints both with their ratio.

#include <QString>
#include <functional>

namespace qbox::bench
{

// The groups main() runs; each works in a folder of its own under workDir. A new group
// is declared here, defined in its own bench_<name>.cpp and listed in Groups (main.cpp).
void benchCardFile(const QString& workDir);
void benchMainWindow(const QString& workDir);
void benchOutput(const QString& workDir);
void benchImport(const QString& workDir);

// A card file of this many cards with made-up titles in title order, the same every run.
QByteArray fullBenchCardFile(int cards);
// Plain bytes to a file, flushed; one sequential read of a file (the reference of a load).
void writeBenchFile(const QString& path, const QByteArray& bytes);
qint64 readBenchFile(const QString& path);

// Median wall time in milliseconds of `repeats` runs of measured, each after an untimed
// prepare.
double medianMs(int repeats, const std::function<void()>& prepare,
                const std::function<void()>& measured);

// Ends the run with a message when a benchmark did not do what it measured.
void check(bool ok, const char* what);

// One line: what was measured, its reference, and the ratio of the two.
void printFigure(const QString& what, double ms, const QString& reference, double referenceMs);

} // namespace qbox::bench
