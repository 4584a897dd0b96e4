// The card file operations, each beside a plain copy or a plain read of the same bytes
// with the same flushing.

#include "bench.h"

#include "cardfile/cardfile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>
#include <utility>
#include <vector>

using namespace qbox::cardfile;

namespace qbox::bench
{

namespace
{

// An odd number, so medianMs returns a time that was really measured, the fourth of seven once
// sorted, and not the mean of two.
constexpr int Repeats = 7;
constexpr size_t CopyBuffer = 1 << 20;

// Ends the whole process with status 1. Since it never returns, the helpers below can use a
// descriptor or a byte count right after their check without a failure path of their own.
[[noreturn]] void die(const char* what, const QString& path)
{
    std::fprintf(stderr, "%s %s\n", what, qPrintable(path));
    std::exit(1);
}

// The mode 0644 matters only with O_CREAT; the plain reads and the folder opened for flushing
// ignore it. Callers never see a negative descriptor.
int openOrDie(const QString& path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC, 0644);
    if (fd < 0)
        die("cannot open", path);
    return fd;
}

// One write may take fewer bytes than it was given, so the loop moves on by what was taken until
// nothing is left. A result of zero ends the run too, because the loop would otherwise make no
// progress. With a size of zero nothing is written.
void writeFully(int fd, const char* data, size_t size, const QString& path)
{
    while (size > 0) {
        const ssize_t put = ::write(fd, data, size);
        if (put <= 0)
            die("cannot write", path);
        data += put;
        size -= size_t(put);
    }
}

// Plain bytes to a file, flushed, so that no dirty pages are left to a measurement.
void putFile(const QString& path, const QByteArray& bytes)
{
    // Truncating matters because the same path is rewritten before each repeat, often over a
    // longer file: without it, the tail of a file of `size` cards would remain behind the bytes of
    // one with a card less.
    const int fd = openOrDie(path, O_WRONLY | O_CREAT | O_TRUNC);
    writeFully(fd, bytes.constData(), size_t(bytes.size()), path);
    if (::fsync(fd) != 0)
        die("cannot flush", path);
    ::close(fd);
}

// The flush of every replacement: the new file flushed, renamed over the destination,
// the folder flushed.
void putInPlace(int out, const QString& temporary, const QString& to)
{
    // The flush comes before the rename, so that the destination's name never stands for contents
    // that have not reached the disk.
    if (::fsync(out) != 0)
        die("cannot flush", temporary);
    ::close(out);
    // The rename replaces an existing destination in one step, but only within one file system.
    // Callers meet that by making the temporary name from the destination's own path plus a
    // suffix.
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(to).constData()) != 0)
        die("cannot rename", temporary);
    // A rename changes the folder and not the file, so the flush of the file above does not cover
    // it and the folder is opened to be flushed itself.
    const int folder = openOrDie(QFileInfo(to).absolutePath(), O_RDONLY | O_DIRECTORY);
    ::fsync(folder);
    ::close(folder);
}

// The reference for every replacement: copy into a new file in the same folder, flush
// it, rename it over the destination and flush the folder.
void plainCopy(const QString& from, const QString& to)
{
    const QString temporary = to + ".copying";
    const int in = openOrDie(from, O_RDONLY);
    const int out = openOrDie(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    std::vector<char> buffer(CopyBuffer);
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), buffer.size());
        if (got < 0)
            die("cannot read", from);
        if (got == 0)
            break;
        writeFully(out, buffer.data(), size_t(got), temporary);
    }
    ::close(in);
    putInPlace(out, temporary, to);
}

// Returns the bytes read. The loop stops at the end of the file or at a failed read alike, so it
// is the total that shows whether the whole file was read; benchCardFile compares it with the size
// it wrote.
qint64 plainRead(const QString& path)
{
    const int in = openOrDie(path, O_RDONLY);
    std::vector<char> buffer(CopyBuffer);
    qint64 total = 0;
    for (ssize_t got; (got = ::read(in, buffer.data(), buffer.size())) > 0;)
        total += got;
    ::close(in);
    return total;
}

// The key is taken from the title after its conversion to bytes and its fitting to TitleLength,
// not from the title as given, so that the order worked out here can be compared with the
// positions the card file returns.
QString keyOf(const QString& title)
{
    return titleKey(fitField(toAnsi(title), TitleLength));
}

// Each key is worked out once and kept beside its title; calling keyOf in the comparison would
// repeat it many times per title. The stable sort leaves titles with equal keys in the order they
// were made.
QStringList sortedByKey(const QStringList& titles)
{
    std::vector<std::pair<QString, QString>> keyed;
    keyed.reserve(size_t(titles.size()));
    for (const QString& title : titles)
        keyed.emplace_back(keyOf(title), title);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList sorted;
    for (const auto& [key, title] : keyed)
        sorted << title;
    return sorted;
}

// Titles of one to four made-up words, texts of a few lines; the same every run.
QStringList madeUpTitles(int count)
{
    static const char* const Syllables[] = {"ka", "lo",  "men", "ti", "ra", "su",  "vel", "do",
                                            "an", "qui", "bor", "e",  "nu", "sta", "pe",  "ri"};
    // The fixed seed makes the titles repeatable. Adding, removing or reordering a draw below
    // changes every title after it, and with them the file that is measured.
    QRandomGenerator random(20240611);
    QStringList titles;
    titles.reserve(count);
    for (int i = 0; i < count; ++i) {
        QString title;
        const int words = 1 + int(random.bounded(4));
        for (int w = 0; w < words; ++w) {
            QString word;
            const int syllables = 1 + int(random.bounded(4));
            for (int s = 0; s < syllables; ++s)
                word += QLatin1String(Syllables[random.bounded(16)]);
            // A word has at least one syllable, so its first character exists.
            word[0] = word[0].toUpper();
            title += (w ? " " : "") + word;
        }
        titles << title + QStringLiteral(" %1").arg(random.bounded(1000));
    }
    return sortedByKey(titles);
}

// Records are written in the order given, without sorting, so the titles must already be in key
// order, as madeUpTitles returns them.
QByteArray cardFileOf(const QStringList& titles)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(titles.size()) * RecordLength);
    for (int i = 0; i < titles.size(); ++i) {
        // The two lines are repeated one to eight times by the card's index, so text lengths vary:
        // index 10 gives 10 % 8 = 2, hence three repeats, and index 16 gives one.
        const QString text = QStringLiteral("Card %1 of the benchmark file.\r\nPhone 555-%2\r\n")
                                 .arg(i)
                                 .arg(i % 10000)
                                 .repeated(1 + i % 8);
        bytes += CardRecord::fromText(titles[i], text).toBytes();
    }
    return bytes;
}

} // namespace

void writeBenchFile(const QString& path, const QByteArray& bytes)
{
    putFile(path, bytes);
}
qint64 readBenchFile(const QString& path)
{
    return plainRead(path);
}
QByteArray fullBenchCardFile(int cards)
{
    return cardFileOf(madeUpTitles(cards));
}
// Differs from plainCopy in that the bytes come from memory, so no read of a source is part of the
// time.
void replaceBenchFile(const QString& path, const QByteArray& bytes)
{
    const QString temporary = path + ".writing";
    const int out = openOrDie(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    writeFully(out, bytes.constData(), size_t(bytes.size()), temporary);
    putInPlace(out, temporary, path);
}
// One string serves every card, so that its storage can be used again. The sum lets callers check
// that every text was decoded in full.
qint64 readAndDecode(const QString& path)
{
    qint64 decoded = 0;
    QString text;
    CardFile(path).forEachView([&](qint16, const CardRecordView& card) {
        decodeText(card.Contents, text);
        decoded += text.size();
    });
    return decoded;
}

void benchCardFile(const QString& workDir, int size)
{
    const QDir dir(workDir);
    const QString work = dir.filePath(QStringLiteral("work.qbox"));
    const QString copy = dir.filePath(QStringLiteral("copy.qbox"));

    // A file of `size` cards for the removal, the same without one card for the
    // insertions (a full file takes no more).
    const QStringList titles = madeUpTitles(size);
    const QByteArray full = cardFileOf(titles);
    QStringList fewer = titles;
    // takeAt both removes the title and returns it: of 1000 titles the 501st goes, leaving 999,
    // and it is inserted again below.
    const QString middleTitle = fewer.takeAt(size / 2);
    const QByteArray almostFull = cardFileOf(fewer);

    const CardFile cards(work);
    // The prepare function it returns keeps the address of the bytes, not a copy, so it may only
    // be given an array that outlives the measurement. Both full and almostFull last to the end of
    // benchCardFile; a temporary would not.
    const auto restore = [&work](const QByteArray& bytes) {
        return [&work, contents = &bytes] { putFile(work, *contents); };
    };

    // Two copies are timed because the insertions start from a file one card shorter than the
    // removal and the retitling do; each is set against a copy of the file it starts from.
    const double copyAlmostFull =
        medianMs(Repeats, restore(almostFull), [&] { plainCopy(work, copy); });
    const double copyFull = medianMs(Repeats, restore(full), [&] { plainCopy(work, copy); });

    struct Insertion {
        const char* what;
        QString title;
        qint16 position;
    };
    const QString middleKey = keyOf(middleTitle);
    // A new card is expected behind all cards with an equal key. With 1000 distinct keys, 500
    // titles are not after the middle one and it goes to position 501; one other title with the
    // same key makes that 502.
    const auto notAfter = std::count_if(fewer.begin(), fewer.end(),
                                        [&](const QString& t) { return keyOf(t) <= middleKey; });
    const Insertion insertions[] = {
        {"insert a card sorting first", QStringLiteral("0 first"), 1},
        {"insert a card in the middle", middleTitle, qint16(notAfter + 1)},
        {"insert a card sorting last", QStringLiteral("~ last"), qint16(size)},
    };
    for (const Insertion& insertion : insertions) {
        const CardRecord record =
            CardRecord::fromText(insertion.title, QStringLiteral("A new card."));
        qint16 position = 0;
        // Restoring before every repeat is essential: each insertion must start from size - 1
        // cards, or the second would meet a file already holding `size`. The check below sees the
        // file as the last repeat left it.
        const double ms =
            medianMs(Repeats, restore(almostFull), [&] { position = cards.insert(record); });
        check(position == insertion.position && cards.count() == size, insertion.what);
        report(QLatin1String(insertion.what), size, ms, OneCopy, copyAlmostFull);
    }

    // The callback does nothing here; benchMainWindow times the same removal with window events
    // run from it.
    const double removal = medianMs(Repeats, restore(full), [&] { cards.remove(1, [] {}); });
    check(cards.count() == size - 1, "removal");
    report(QStringLiteral("remove record 1"), size, removal, OneCopy, copyFull);

    // A title edit ending: the first card takes a title that sorts last, in one pass.
    const CardRecord retitled = CardRecord::fromText(QStringLiteral("~ retitled"), QString());
    qint16 moved = 0;
    const double retitle =
        medianMs(Repeats, restore(full), [&] { moved = cards.replace(1, retitled); });
    check(moved == size && cards.count() == size, "retitle");
    report(QStringLiteral("retitle card 1 to the end"), size, retitle, OneCopy, copyFull);

    // The retitling left a changed file, so the original is put back once. What follows only
    // reads, so no repeat needs restoring and the prepare functions are empty.
    putFile(work, full);
    qint64 bytesRead = 0;
    const double read = medianMs(Repeats, {}, [&] { bytesRead = plainRead(work); });
    check(bytesRead == full.size(), "plain read");
    qint64 decoded = 0;
    const double decoding = medianMs(Repeats, {}, [&] { decoded = readAndDecode(work); });
    check(decoded == qint64(size) * ContentsLength, "read and decode");
    report(QStringLiteral("read and decode every text"), size, decoding, OneRead, read);
    int visited = 0;
    const double listing = medianMs(Repeats, {}, [&] {
        // Reset in each repeat, or the count would add up over all seven. Counting only titles of
        // full length makes the check cover both the number of cards and the width of their
        // titles.
        visited = 0;
        cards.forEach([&](qint16, const CardRecord& record) {
            visited += record.Title.size() == TitleLength;
        });
    });
    check(visited == size, "forEach");
    report(QStringLiteral("read every card as a record"), size, listing, OneRead, read);
    const double titleListing = medianMs(Repeats, {}, [&] {
        visited = 0;
        cards.forEachTitle(
            [&](qint16, const QString& title) { visited += title.size() == TitleLength; });
    });
    check(visited == size, "forEachTitle");
    report(QStringLiteral("read every title"), size, titleListing, OneRead, read);

    QFile::remove(work);
    QFile::remove(copy);
}

} // namespace qbox::bench
