// libFuzzer over the Cardfile scans: any bytes as a Cardfile file, the card count taken
// from its header as a user who accepts it would, the answers to the manual import's
// questions from its last byte. Besides the sanitizers' checks,
// what the scans hand out must keep to what the format allows.

#include "import/reader/cardfileimport.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

using namespace qbox::core;

namespace
{

void check(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t answers = data[size - 1];
    CardfileBytes bytes(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    hasCardfileSignature(bytes);
    check(cardCountLowByte(bytes) >= 0 && cardCountLowByte(bytes) <= 255);
    // Up to 4,095 cards: enough to reach past the end of any input, fast enough to fuzz.
    const int count = (cardCountLowByte(bytes) | std::max(bytes.at(4), 0) << 8) & 0xfff;

    int yields = 0;
    const Yield goOn = [&] { return ++yields > 0; };
    int titles = 0;
    const qint64 end = readTitles(bytes, count, goOn, [&](int n, const QByteArray& title) {
        check(n == ++titles);
        check(title.size() <= TitleBytesKept && !title.contains('\0'));
    });
    check(titles == count);
    check(end >= 0 && end <= bytes.size());

    int texts = 0;
    const int found = scanTexts(bytes, end, count, goOn, [&](const QByteArray& text) {
        ++texts;
        check(!text.isEmpty() && text.size() <= 255 && !text.contains('\0'));
    });
    check(found == texts && found <= count + 1);

    int question = 0;
    scanRuns(
        bytes, end, goOn,
        [&](const QByteArray& run, qint64 zeroPosition) {
            check((run.size() == 5 || run.size() == 6) && !run.contains('\0'));
            check(zeroPosition > end && zeroPosition <= bytes.size() + 1);
            return RunAnswer((answers >> (question++ % 4 * 2)) % 3);
        },
        [&](const QByteArray& run) {
            check(run.size() >= 5 && run.size() <= RunBytesKept && !run.contains('\0'));
            const QByteArray text = trimBlanks(run);
            check(text.isEmpty() || (text.front() != ' ' && text.back() != ' '));
        });
    return 0;
}
