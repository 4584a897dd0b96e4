#include "import/reader/cardfileimport.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qbox::core
{

namespace
{

constexpr qint64 BufferBytes = 64 * 1024;
constexpr qint64 FirstTitleOffset = 16; // 5 bytes of header, 11 into the first index entry
constexpr qint64 IndexEntryBytes = 52;

[[noreturn]] void failOn(const QString& path, int error)
{
    throw CardfileReadError(QStringLiteral("%1: %2")
                                .arg(path, QString::fromLocal8Bit(std::strerror(error)))
                                .toStdString());
}

} // namespace

CardfileBytes::CardfileBytes(const QString& path) : m_path(path)
{
    // Opened without waiting, so a pipe with no writer cannot hold the program up.
    do {
        m_fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    } while (m_fd < 0 && errno == EINTR);
    if (m_fd < 0)
        failOn(path, errno);
    struct stat status {
    };
    if (::fstat(m_fd, &status) != 0) {
        const int error = errno;
        ::close(m_fd);
        failOn(path, error);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(m_fd);
        throw NotACardfile(QStringLiteral("%1: not a file").arg(path).toStdString());
    }
    m_size = status.st_size;
}

CardfileBytes::CardfileBytes(QByteArray bytes) : m_size(bytes.size()), m_buffer(std::move(bytes)) {}

CardfileBytes::~CardfileBytes()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int CardfileBytes::load(qint64 offset)
{
    if (m_fd < 0 || offset < 0 || offset >= m_size)
        return -1;
    m_buffer.resize(qsizetype(std::min(BufferBytes, m_size - offset)));
    m_bufferStart = offset;
    qint64 done = 0;
    while (done < m_buffer.size()) {
        const ssize_t got = ::pread(m_fd, m_buffer.data() + done, size_t(m_buffer.size() - done),
                                    off_t(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            m_buffer.clear();
            failOn(m_path, errno);
        }
        if (got == 0) { // the file has shrunk since it was opened: it ends here now
            m_size = offset + done;
            break;
        }
        done += got;
    }
    m_buffer.resize(qsizetype(done));
    return done > 0 ? static_cast<unsigned char>(m_buffer[0]) : -1;
}

bool hasCardfileSignature(CardfileBytes& bytes)
{
    // Exactly three bytes must read "MGC", so removing blanks around them first could
    // never make a difference.
    return bytes.at(0) == 'M' && bytes.at(1) == 'G' && bytes.at(2) == 'C';
}

int cardCountLowByte(CardfileBytes& bytes)
{
    return std::max(bytes.at(3), 0);
}

qint64 readTitles(CardfileBytes& bytes, int count, const Yield& yield,
                  const std::function<void(int n, const QByteArray& title)>& onTitle)
{
    qint64 end = bytes.size();
    for (int n = 1; n <= count; ++n) {
        if (!yield())
            return -1;
        // Only the last title's end matters, so the others are read no further than
        // what is kept of them: a file without zero bytes cannot make every title run
        // to its end.
        const bool last = n == count;
        QByteArray title;
        qint64 at = FirstTitleOffset + IndexEntryBytes * (n - 1);
        end = bytes.size();
        for (;; ++at) {
            if (!last && title.size() == TitleBytesKept)
                break;
            if (!yield())
                return -1;
            const int byte = bytes.at(at);
            if (byte < 0)
                break;
            if (byte == 0) {
                end = at + 1;
                break;
            }
            if (title.size() < TitleBytesKept)
                title.append(char(byte));
        }
        onTitle(n, title);
    }
    return end;
}

int scanTexts(CardfileBytes& bytes, qint64 titlesEnd, int maxTexts, const Yield& yield,
              const std::function<void(const QByteArray& text)>& onText)
{
    int found = 0;
    qint64 at = titlesEnd + 1;
    while (found <= maxTexts) {
        if (!yield())
            return -1;
        const int length = bytes.at(at);
        if (length < 0)
            break;
        if (length == 0) {
            ++at;
            continue;
        }
        const qint64 start = at + 2;
        QByteArray text;
        text.reserve(length);
        qint64 i = start;
        for (; i < start + length; ++i) {
            const int byte = bytes.at(i);
            if (byte <= 0)
                break;
            text.append(char(byte));
        }
        if (i == start + length) {
            onText(text);
            ++found;
            at = start + length + 1;
        } else if (bytes.at(i) == 0) {
            at = i + 2;
        } else {
            break; // the file ends inside the text
        }
    }
    return found;
}

bool scanRuns(CardfileBytes& bytes, qint64 titlesEnd, const Yield& yield,
              const std::function<RunAnswer(const QByteArray& run, qint64 zeroPosition)>& ask,
              const std::function<void(const QByteArray& run)>& onAccepted)
{
    QByteArray run;
    qint64 runLength = 0;
    for (qint64 at = titlesEnd;; ++at) {
        if (!yield())
            return false;
        const int byte = bytes.at(at);
        if (byte > 0) {
            if (run.size() < RunBytesKept)
                run.append(char(byte));
            ++runLength;
            continue;
        }
        // The end of the file ends the last run as a zero byte would: the text of the
        // last card lies right at the end.
        if (byte < 0 && runLength == 0)
            return true;
        RunAnswer answer = runLength >= 7 ? RunAnswer::Accept : RunAnswer::Drop;
        if (runLength == 5 || runLength == 6)
            answer = ask(run, at + 1);
        if (answer == RunAnswer::Stop)
            return false;
        if (answer == RunAnswer::Accept)
            onAccepted(run);
        if (byte < 0)
            return true;
        run.clear();
        runLength = 0;
    }
}

QByteArray trimBlanks(const QByteArray& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text[first] == ' ')
        ++first;
    while (last > first && text[last - 1] == ' ')
        --last;
    return text.mid(first, last - first);
}

} // namespace qbox::core
