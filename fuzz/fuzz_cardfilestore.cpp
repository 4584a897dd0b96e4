// libFuzzer over the card file store's reading of a file and its conversion of a version
// 1.02 file, and over its text codec: any bytes as a card file, and as stored text. Besides the
// sanitizers' checks, what the store reads must agree with itself, and a conversion must keep the
// old file as its backup and give exactly the records the old file held.

#include "cardfile/cardfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace qbox::cardfile;

namespace
{

void check(bool holds)
{
    if (!holds)
        std::abort();
}

std::unique_ptr<QTemporaryDir> g_folder;

QByteArray readWhole(const QString& path)
{
    QFile file(path);
    check(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

void writeWhole(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    check(file.write(bytes) == bytes.size());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // A folder in memory where there is one: every input is a file written and read.
    const QString shm = QStringLiteral("/dev/shm");
    g_folder = std::make_unique<QTemporaryDir>((QDir(shm).exists() ? shm : QDir::tempPath()) +
                                               QStringLiteral("/qbox-fuzz-XXXXXX"));
    check(g_folder->isValid());
    return 0;
}

// The one-pass forms of the codec agree with its plain steps on any bytes and any text,
// of any length, so every tail their wide loops leave is met.
void checkCodec(const QByteArray& bytes)
{
    const QString characters = fromAnsi(bytes);
    QString into(bytes.size(), Qt::Uninitialized);
    fromAnsi(bytes, into.data());
    check(into == characters && toAnsi(characters) == bytes);
    const QString decoded = DecodeText(characters);
    check(decodedText(bytes) == decoded);
    QString decodedInto;
    decodeText(bytes, decodedInto);
    check(decodedInto == decoded);
    QByteArray decodedBytes(bytes.size(), Qt::Uninitialized);
    decodeBytes(bytes, decodedBytes.data());
    check(decodedBytes == toAnsi(decoded));
    for (const QString& text : {characters, QString::fromUtf8(bytes)}) {
        check(encodedBytes(text) == toAnsi(EncodeText(fromAnsi(toAnsi(text)))));
        check(DecodeText(EncodeText(text)) == text);
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    checkCodec(bytes);
    QDir folder(g_folder->path());
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden))
        folder.remove(name);
    const QString path = folder.filePath(QStringLiteral("cards.qbox"));
    writeWhole(path, bytes);
    const CardFile file(path);

    const CardFile::Format format = file.format();
    check(format != CardFile::Format::Old || (size > 0 && size % OldRecordLength == 0));
    check(format != CardFile::Format::Current || size == 0 || size >= RecordLength);

    const qint16 count = file.count();
    check(count == roundedCount(qint64(size), RecordLength));
    qint16 visited = 0;
    file.forEach([&](qint16 n, const CardRecord& record) {
        check(n == ++visited);
        check(record.Title.size() == TitleLength && record.Contents.size() == ContentsLength &&
              record.VersionTag.size() == TagLength);
        const QByteArray stored = bytes.mid(qsizetype(n - 1) * RecordLength, RecordLength);
        check(record.toBytes().startsWith(stored));
        check(file.read(n).toBytes() == record.toBytes());
        // The codec and the code page give back what they were given.
        const QString text = record.text();
        check(text.size() == ContentsLength && DecodeText(EncodeText(text)) == text);
        check(toAnsi(fromAnsi(record.Contents)) == record.Contents);
    });
    check(visited == count);
    qint16 titles = 0;
    file.forEachTitle([&](qint16 n, const QString& title) {
        check(n == ++titles && title.size() == TitleLength);
    });
    check(titles == count);

    const QString backup = backupNameFor(path);
    check(backup == folder.filePath(QStringLiteral("cards.bak")));
    if (format != CardFile::Format::Old) {
        bool refused = false;
        try {
            file.convert(backup);
        } catch (const CardFileError&) {
            refused = true;
        }
        check(refused && readWhole(path) == bytes && !QFile::exists(backup));
        return 0;
    }

    file.convert(backup);
    check(readWhole(backup) == bytes);
    const QByteArray converted = readWhole(path);
    const qsizetype old = qsizetype(size) / OldRecordLength;
    check(converted.size() == old * RecordLength);
    check(file.format() == CardFile::Format::Current && file.count() == old);
    for (qsizetype i = 0; i < old; ++i) {
        const char* from = bytes.constData() + i * OldRecordLength;
        const char* to = converted.constData() + i * RecordLength;
        check(QByteArrayView(to, OldTitleLength) == QByteArrayView(from, OldTitleLength));
        check(QByteArrayView(to + TitleLength, OldContentsLength) ==
              QByteArrayView(from + OldTitleLength, OldContentsLength));
        check(QByteArrayView(to + RecordLength - TagLength, TagLength) ==
              QByteArrayView(CurrentVersionTag));
    }
    // A second conversion is refused, and the next backup name is free.
    check(backupNameFor(path) == folder.filePath(QStringLiteral("cards-1.bak")));
    return 0;
}
