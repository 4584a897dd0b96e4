#pragma once
// Benchmarks: each group measures operations beside a reference measured in the same
// run (one read, one read and decode, one copy of the same bytes with the same flushing)
// and records both; main() prints them as one table, every operation at each size.

#include <QString>
#include <functional>

namespace qbox::bench
{

// The card files the sized groups run on: small, middling and full, so that growth shows.
inline constexpr int Sizes[] = {1000, 8000, 32767};

// The groups main() runs; each works in a folder of its own under workDir, the sized ones
// on a card file of `cards` cards. A new group is declared here, defined in its own
// bench_<name>.cpp and listed in Groups (main.cpp).
void benchCardFile(const QString& workDir, int cards);
void benchMainWindow(const QString& workDir, int cards);
void benchOutput(const QString& workDir, int cards);
void benchImport(const QString& workDir, int cards); // Cardfile's own full file, once
void benchStart(const QString& workDir, int cards);  // the program's start, once
// The program at rest over a full file on the display, beside a bare Qt window, once.
void benchIdle(const QString& workDir, int cards);
// Run as `qbox_bench --bare-window`: shows a bare Qt window until killed (and never
// returns); false otherwise.
bool runBareWindow(int argc, char* argv[]);

// The references.
inline const QString OneRead = QStringLiteral("one read");
inline const QString OneReadAndDecode = QStringLiteral("one read + decode");
inline const QString OneCopy = QStringLiteral("one copy, same flush");
inline const QString ReadDecodeAndWrite = QStringLiteral("read + decode + one write");

// A card file of this many cards with made-up titles in title order, the same every run.
QByteArray fullBenchCardFile(int cards);
// Plain bytes to a file, flushed; one sequential read of a file (the reference of a load).
void writeBenchFile(const QString& path, const QByteArray& bytes);
qint64 readBenchFile(const QString& path);
// The bytes put in place of a file the way a card file is replaced: written into a new
// file beside it, flushed, renamed over it, the folder flushed.
void replaceBenchFile(const QString& path, const QByteArray& bytes);
// One pass over the card file at path decoding every card's text into the characters
// shown, as the program decodes a text; returns the characters decoded.
qint64 readAndDecode(const QString& path);

// Median wall time in milliseconds of `repeats` runs of measured, each after an untimed
// prepare.
double medianMs(int repeats, const std::function<void()>& prepare,
                const std::function<void()>& measured);

// Ends the run with a message when a benchmark did not do what it measured.
void check(bool ok, const char* what);

// One row of the table: an operation on `cards` cards, its time, its reference and the
// reference's time; or, with another unit, the figures in that unit.
void report(const QString& operation, int cards, double ms, const QString& reference,
            double referenceMs, const char* unit = "ms");

} // namespace qbox::bench
