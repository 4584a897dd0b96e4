#pragma once
// Benchmarks: each group measures operations beside a reference measured in the same
// run (a plain copy or read of the same bytes) and prints both with their ratio.

#include <QString>
#include <functional>

namespace qbox::bench {

// The groups main() runs; each works in a folder of its own under workDir. A new group
// is declared here, defined in its own bench_<name>.cpp and listed in Groups (main.cpp).
void benchCardFile(const QString& workDir);

// Median wall time in milliseconds of `repeats` runs of measured, each after an untimed
// prepare.
double medianMs(int repeats, const std::function<void()>& prepare, const std::function<void()>& measured);

// One line: what was measured, its reference, and the ratio of the two.
void printFigure(const QString& what, double ms, const QString& reference, double referenceMs);

} // namespace qbox::bench
