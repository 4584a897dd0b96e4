#pragma once
// Card files: a flat run of 670-byte records, one per card, no header and no trailer.
// Record n (from 1) lies at byte (n - 1) * 670. Titles are stored as they are, card
// texts through the text codec; both as single-byte Windows-1252 text, blank-padded.
//
// A card file is never held open: every operation opens it, works and closes it, and
// refuses anything but a regular file without waiting on it (a named pipe, a device).
// Insertion, replacement, removal, emptying and conversion replace the file atomically
// (a new file written and flushed in a hidden temporary beside it, renamed over it, the
// folder flushed), so a failure or a killed process leaves exactly the old or the new
// file.

#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

namespace qbox::cardfile
{

inline constexpr int TitleLength = 64;
inline constexpr int ContentsLength = 600;
inline constexpr int TagLength = 6;
inline constexpr int RecordLength = TitleLength + ContentsLength + TagLength; // 670
inline constexpr int OldTitleLength = 32;
inline constexpr int OldContentsLength = 300;
inline constexpr int OldRecordLength = OldTitleLength + OldContentsLength; // 332
inline constexpr qint16 MaxRecords = 32767; // record numbers are 16-bit
inline constexpr char CurrentVersionTag[] = "ver103";

// Every failure of a card-file operation. what() tells it in full ("Cannot write
// /home/ann/cards.qbox: No space left on device"); cause() only what went wrong, as the
// system words it ("No space left on device"), for a message that names the rest.
class CardFileError : public std::runtime_error
{
public:
    CardFileError(const QString& message, QString cause);
    // A failure whose message is its own cause.
    explicit CardFileError(const QString& message);
    const QString& cause() const { return m_cause; }

private:
    QString m_cause;
};

// A write that found the card file other than when it was read: another program
// replaced, changed or removed it. Nothing was written.
class CardFileChanged : public CardFileError
{
public:
    enum class How { Changed, Removed };
    explicit CardFileChanged(const QString& path, How how = How::Changed);
};

// Which file a path named: its device and inode. A file renamed over the path, or made
// anew there, is another file under the same name.
struct FileIdentity {
    quint64 device = 0;
    quint64 inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// What a write makes sure of before it writes anything: that the path still names the
// file that was read, never a file made anew there, and, for a write to one record (a
// rewrite, a replacement, a removal), that the record still holds the title it was read
// with (as stored, 64 bytes). Otherwise it throws CardFileChanged. A write that replaces
// the file leaves `file` naming the new one.
struct WriteCheck {
    FileIdentity file;
    QByteArray title;
};

// One card as stored: each field holds exactly its width in bytes.
struct CardRecord {
    QByteArray Title;      // 64 bytes, plain
    QByteArray Contents;   // 600 bytes, encoded
    QByteArray VersionTag; // 6 bytes, "ver103"

    // A record from its stored bytes; bytes missing at the end read as blanks.
    static CardRecord fromBytes(QByteArrayView raw);
    QByteArray toBytes() const; // 670 bytes

    // A new record as the main window writes it: the title cut or padded to 64; the
    // text in single-byte characters (a character they lack becomes "?"), encoded, cut
    // or padded to 600; the tag "ver103".
    static CardRecord fromText(const QString& title, const QString& text);

    QString titleText() const; // all 64 characters, trailing blanks included
    QString text() const;      // decoded, all 600 characters
};

// A record where it lies in a buffer during a pass over the file: its fields, 64, 600
// and 6 bytes as stored, valid while the visit or the read that gave them lasts.
struct CardRecordView {
    QByteArrayView Title;
    QByteArrayView Contents;
    QByteArrayView VersionTag;
    explicit CardRecordView(const char* record);
};

// One card of a version 1.02 file: 332 bytes, no tag.
struct OldCardRecord {
    QByteArray Title;    // 32 bytes
    QByteArray Contents; // 300 bytes, stored form
    static OldCardRecord fromBytes(QByteArrayView raw);
};

// The text codec. Both keep the length; DecodeText(EncodeText(s)) == s for every s.
QString EncodeText(const QString& plainText);
QString DecodeText(const QString& codedText);

// Single-byte text: Windows-1252; a character it lacks becomes "?".
// Every byte decodes, and fromAnsi/toAnsi round-trip all 256 byte values.
QByteArray toAnsi(QStringView text);
QString fromAnsi(QByteArrayView bytes);
void fromAnsi(QByteArrayView bytes, QChar* out); // bytes.size() characters

// A card text between its stored bytes and what is shown, a whole field in one pass:
// decodedText(b) == DecodeText(fromAnsi(b)), encodedBytes(t) == toAnsi(EncodeText(
// fromAnsi(toAnsi(t)))), and decodeBytes writes toAnsi(decodedText(b)), one byte for
// each of b into out (which must not overlap b). Neither cuts nor pads.
QString decodedText(QByteArrayView contents);
void decodeText(QByteArrayView contents, QString& text); // into text's own buffer
void decodeBytes(QByteArrayView contents, char* out);
QByteArray encodedBytes(QStringView text);

// Cuts or blank-pads to exactly width bytes.
QByteArray fitField(QByteArray bytes, int width);

// The path without its extension: everything up to the last "."; empty without one.
QString StripFileExt(const QString& text);

// Records in a file of this length: length / recordLength rounded, halves to even.
qint64 roundedCount(qint64 length, int recordLength);

// The ordering key of a title: each character in upper case, blanks included.
QString titleKey(const QByteArray& title);

// Makes these bytes the whole content of the file at path, replaced the same atomic way
// as a card file: until it has all reached the disk, an earlier file there stays as it
// was. An earlier file keeps its permissions; a new one gets what the umask leaves.
// Throws CardFileError.
void replaceFile(const QString& path, QByteArrayView contents);

class CardFile
{
public:
    // How rewrite and append reach the disk. A scratch file, which the program alone
    // uses for a while and then throws away, need not wait for the disk at every record.
    enum class Flushing { EveryWrite, Scratch };

    explicit CardFile(QString path, Flushing flushing = Flushing::EveryWrite);
    // Writes make sure of what check says first, and keep it up to date.
    CardFile(QString path, WriteCheck& check);
    const QString& path() const { return m_path; }

    // Opens for random access, as every command does first: creates an empty file
    // where none exists. Throws when it cannot be opened or created.
    void touch() const;

    // Record count from the file length. Throws when the file cannot be read, or when
    // it would hold more records than a record number can name.
    qint16 count() const;

    // Record n, 1 <= n <= count(). Throws otherwise.
    CardRecord read(qint16 n) const;

    // Every record in file order, from one sequential read; n is the record number.
    // Each returns the file it read.
    FileIdentity
    forEach(const std::function<void(qint16 n, const CardRecord& record)>& visit) const;
    // Every record's title as titleText() gives it, from one sequential read that builds
    // no whole records: listing a full file costs little more than reading it.
    FileIdentity
    forEachTitle(const std::function<void(qint16 n, const QString& title)>& visit) const;
    // Every record in file order as it lies in the read buffer, nothing copied.
    FileIdentity
    forEachView(const std::function<void(qint16 n, const CardRecordView& record)>& visit) const;

    // Rewrites record n in place. Nothing is written into an empty file (returns false);
    // throws for n outside 1..count().
    bool rewrite(qint16 n, const CardRecord& record) const;

    // Writes the record after the last one; returns its number.
    qint16 append(const CardRecord& record) const;

    // Ordered insertion: before the first record whose key is greater than the new
    // one's (so after every equal key); appended when it sorts last. Returns the new
    // record's number. Throws, leaving the file unchanged, when the file is full.
    qint16 insert(const CardRecord& record) const;

    // Takes record n out and puts record in where insert() would put it into the file
    // without record n, in one replacement of the file: a card whose title changed
    // moves to its new place and is never missing. Every record copied gets the current
    // tag. Returns the new record's number; throws, leaving the file unchanged, for n
    // outside 1..count().
    qint16 replace(qint16 n, const CardRecord& record) const;

    // Removes record n; later records move down one number. n outside 1..count()
    // rewrites the same records. afterEachRecord runs after every record copied.
    void remove(qint16 n, const std::function<void()>& afterEachRecord = {}) const;

    // Makes the file an empty card file (created or emptied); returns the file made.
    FileIdentity makeEmpty() const;

    // Copies the file to destination, replacing what is there; returns the copy. Throws
    // when the destination is this file itself or cannot be written.
    FileIdentity copyTo(const QString& destination) const;

    enum class Format {
        Current, // empty, or record 1 tagged "ver103", or whole records whose every
                 // tag after the first is "ver103" (the first record damaged)
        Old,     // else, a version 1.02 file: a whole number of 332-byte records
        Unknown, // neither: not a card file, never to be rewritten
    };
    Format format() const;

    // Converts a version 1.02 file: copies it to backupName, which must not exist (the
    // backup replaces nothing), calls afterBackup, then puts the converted records in its
    // place, the same atomic way as every replacement. Throws, leaving the file as it
    // was, for a file of any other format.
    void convert(const QString& backupName, const std::function<void()>& afterBackup = {}) const;

private:
    QString m_path;
    Flushing m_flushing;
    WriteCheck* m_check = nullptr;
};

// Reads the records of a card file one after another from one open file, many records
// at a time, for a pass that lets window events run between records. Whatever this
// program writes to a card file meanwhile makes it read again from the disk, so every
// record it gives is the record as the file holds it then (other programs are kept out
// by the lock of the window that has the file open).
class CardReader
{
public:
    // Opens the file and takes its record count. Throws CardFileError.
    explicit CardReader(const QString& path);
    ~CardReader();
    CardReader(CardReader&&) noexcept;
    CardReader& operator=(CardReader&&) noexcept;

    qint16 count() const;
    // Record n, 1 <= n <= count(), valid until the next read; quickest in ascending order.
    // Throws CardFileError when it cannot be read (a later read tries the disk again).
    CardRecordView read(qint16 n);

private:
    struct Open;
    std::unique_ptr<Open> m_open;
};

// The name of the backup a conversion of this card file keeps: the path without its
// extension and ".bak"; when a file of that name exists, the first of "-1.bak", "-2.bak",
// ... that is free. A name without a folder is taken in the current directory.
QString backupNameFor(const QString& cardFilePath);

// Removes the temporaries that replacements of this card file left when their process
// was killed: the regular files beside it named "." + its name + "." + six letters or
// digits, and nothing else. Only the holder of the card file's lock may call it, since
// a replacement running elsewhere would lose its temporary. Removes what it can and
// reports nothing.
void removeLeftoverTemporaries(const QString& cardFilePath);

} // namespace qbox::cardfile
