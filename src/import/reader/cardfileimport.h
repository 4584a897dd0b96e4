#pragma once
// Windows 3.x Cardfile files ("MGC") as the import reads them: the signature, the low
// byte of the card count, the titles of the index, and the two scans of the data area
// that find the card texts. The n-th text found belongs to the n-th title; the data
// offsets of the index are not used. Nothing here knows of windows: the scans hand what
// they find to callbacks and call `yield` before every byte they read, and a yield that
// answers false stops them at once.

#include <QByteArray>
#include <QString>
#include <functional>
#include <stdexcept>

namespace qbox::core
{

// A Cardfile file that cannot be read.
class CardfileReadError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Thrown for a file that is no regular file (a folder, a pipe, a device): it is never
// opened for reading, so that it cannot block the program.
class NotACardfile : public CardfileReadError
{
public:
    using CardfileReadError::CardfileReadError;
};

// The bytes of a Cardfile file, read through a buffer. The end of the file is where it
// was when the file was opened.
class CardfileBytes
{
public:
    // The file at path. Throws NotACardfile or, when it cannot be read, CardfileReadError.
    explicit CardfileBytes(const QString& path);
    // Bytes held in memory.
    explicit CardfileBytes(QByteArray bytes);
    ~CardfileBytes();
    CardfileBytes(const CardfileBytes&) = delete;
    CardfileBytes& operator=(const CardfileBytes&) = delete;

    qint64 size() const { return m_size; }
    // The byte at offset (from 0) as 0 to 255; -1 at or past the end. Throws
    // CardfileReadError when the disk fails.
    int at(qint64 offset)
    {
        const qint64 inBuffer = offset - m_bufferStart;
        if (inBuffer >= 0 && inBuffer < m_buffer.size())
            return static_cast<unsigned char>(m_buffer[inBuffer]);
        return load(offset);
    }

private:
    int load(qint64 offset);

    int m_fd = -1;
    QString m_path;
    qint64 m_size = 0;
    QByteArray m_buffer;
    qint64 m_bufferStart = 0;
};

// True when the first three bytes are "MGC" (letter case matters).
bool hasCardfileSignature(CardfileBytes& bytes);

// The byte at offset 3, the low byte of the card count; 0 when the file is shorter.
int cardCountLowByte(CardfileBytes& bytes);

// Lets window events run; false stops the work at once.
using Yield = std::function<bool()>;

// Titles are kept to this many bytes, the width of a title in a card file.
inline constexpr int TitleBytesKept = 64;

// The titles of cards 1 to count, in index order: card n's title is the bytes from
// offset 16 + 52 (n - 1) up to the first zero byte, or up to the end of the file. Each
// goes to onTitle, cut to TitleBytesKept. `yield` runs before each title and before each
// byte read. Returns the offset just after the zero byte that ended the last title (the
// end of the file when there was none), or -1 when stopped.
qint64 readTitles(CardfileBytes& bytes, int count, const Yield& yield,
                  const std::function<void(int n, const QByteArray& title)>& onTitle);

// The scan of the automatic import, from `titlesEnd` (readTitles' result). A byte L from
// 1 to 255 starts a text of L bytes two bytes further on; a zero among them drops the
// candidate. The byte after a length, after a completed text and after a zero inside a
// candidate is passed over, as is the byte at titlesEnd itself. Each text goes to
// onText. The scan ends at the end of the file, or once more than maxTexts texts were
// found. `yield` runs before every examination. Returns the number of texts found, or
// -1 when stopped.
int scanTexts(CardfileBytes& bytes, qint64 titlesEnd, int maxTexts, const Yield& yield,
              const std::function<void(const QByteArray& text)>& onText);

// What becomes of a run of the manual scan.
enum class RunAnswer { Accept, Drop, Stop };

// Runs are kept to this many bytes; their length is counted in full.
inline constexpr int RunBytesKept = 64 * 1024;

// The manual scan, from `titlesEnd`: the bytes are cut into runs at every zero byte and
// at the end of the file. A run of 0 to 4 bytes is dropped, one of 7 or more accepted;
// one of 5 or 6 is put to ask with the 1-based position of the zero byte that ends it
// (for the last run, the position just past the end). Accepted runs go to onAccepted.
// `yield` runs before every byte read. Returns false when ask answered Stop or the
// yield stopped the scan.
bool scanRuns(CardfileBytes& bytes, qint64 titlesEnd, const Yield& yield,
              const std::function<RunAnswer(const QByteArray& run, qint64 zeroPosition)>& ask,
              const std::function<void(const QByteArray& run)>& onAccepted);

// The text without its leading and trailing blanks (only byte 32 counts as one).
QByteArray trimBlanks(const QByteArray& text);

} // namespace qbox::core
