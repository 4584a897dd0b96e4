// The open card file as one object: what it tells the windows, who may write it, what a
// title edit stores, what a failed Save As leaves, and what it writes once another program
// changed the file.

#include "app/cardsession.h"
#include "cardfile/cardfixtures.h"
#include "doubles/testmain.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace qbox;
using namespace qbox::cardfile;
using namespace qbox::test;

namespace
{
QString openWith(CardSession& session, const QString& path, const QStringList& titles)
{
    writeAll(path, cardFileBytes(titles));
    if (session.lockCardFile(path) != CardFileLock::Result::Locked)
        qWarning("the file could not be locked");
    session.open(path);
    session.listTitles();
    return path;
}
} // namespace

class CardSessionTest : public QObject
{
    Q_OBJECT
private slots:
    // What the windows follow: a file opened, then its titles; a card shown with the count
    // it is shown out of; the titles, the card and the file let go when the file closes.
    void tellsWhatItShows()
    {
        QTemporaryDir dir;
        CardSession session;
        QStringList told;
        connect(&session, &CardSession::fileOpened, this, [&] { told << "opened"; });
        connect(&session, &CardSession::titlesChanged, this, [&] { told << "titles"; });
        connect(&session, &CardSession::fileClosed, this, [&] { told << "closed"; });
        QSignalSpy shown(&session, &CardSession::recordShown);
        openWith(session, dir.filePath("cards.qbox"), {"Apple", "Banana"});
        QCOMPARE(told, (QStringList{"opened", "titles"}));

        QList<qint16> read;
        QCOMPARE(session.listTitles([&](qint16 n, qint16 count) { read << n << count; }),
                 qint16(2));
        QCOMPARE(read, (QList<qint16>{1, 2, 2, 2}));
        QCOMPARE(session.titles().count(), 2);
        QCOMPARE(session.titles().title(1).trimmed(), QStringLiteral("Banana"));
        QCOMPARE(session.titles().find(session.titles().title(1).toString().toUpper()), 1);

        session.showRecord(2);
        QCOMPARE(session.CurrentRecordNo(), qint16(2));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().at(0).value<qint16>(), qint16(2));
        QCOMPARE(shown.first().at(1).value<qint16>(), qint16(2));
        QCOMPARE(shown.first().at(2).value<CardRecord>().titleText().trimmed(),
                 QStringLiteral("Banana"));
        // A record that cannot be read leaves the card on show as it was.
        QVERIFY_THROWS_EXCEPTION(CardFileError, session.showRecord(3));
        QCOMPARE(session.CurrentRecordNo(), qint16(2));
        QCOMPARE(shown.size(), 1);

        session.close();
        QCOMPARE(told.last(), QStringLiteral("closed"));
        QCOMPARE(session.titles().count(), 0);
        QCOMPARE(session.CurrentRecordNo(), qint16(0));
    }

    // A second session is refused the lock, and one without the lock writes nothing.
    void writesNeedTheLock()
    {
        QTemporaryDir dir;
        CardSession mine, other;
        const QString path = openWith(mine, dir.filePath("cards.qbox"), {"Apple", "Cherry"});
        QCOMPARE(other.lockCardFile(path), CardFileLock::Result::HeldElsewhere);
        other.setCurrentFile(path);
        other.setCurrentRecordNo(1);
        const QByteArray before = readAll(path);
        const CardRecord banana = CardRecord::fromText("Banana", "b");
        QVERIFY_THROWS_EXCEPTION(CardFileError, other.store(banana));
        QVERIFY_THROWS_EXCEPTION(CardFileError, other.writeBack(banana));
        QVERIFY_THROWS_EXCEPTION(CardFileError, other.remove(1));
        QCOMPARE(readAll(path), before);

        // Nor does it convert a file of version 1.02 the other holds: no backup, no new file.
        const QString old = dir.filePath("old.qbox");
        writeAll(old, fitField("Alpha", OldTitleLength) + fitField("text", OldContentsLength));
        CardSession holder;
        QCOMPARE(holder.lockCardFile(old), CardFileLock::Result::Locked);
        holder.open(old);
        const QByteArray oldBytes = readAll(old);
        const QStringList folder = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden);
        other.setCurrentFile(old);
        QCOMPARE(other.format(), CardFile::Format::Old);
        QVERIFY_THROWS_EXCEPTION(CardFileError, other.convert(dir.filePath("old.bak")));
        QCOMPARE(readAll(old), oldBytes);
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden), folder);

        QCOMPARE(mine.store(banana), qint16(2));
        QCOMPARE(titlesOf(readAll(path)), (QStringList{"Apple", "Banana", "Cherry"}));
        // Once let go, the file can be taken.
        mine.close();
        QCOMPARE(other.lockCardFile(path), CardFileLock::Result::Locked);
    }

    // A title edit stores the card under its new title in place of its old record; the
    // record to write back is the one on show, and none while a card is under edit.
    void titleEditReplacesItsRecord()
    {
        QTemporaryDir dir;
        CardSession session;
        const QString path =
            openWith(session, dir.filePath("cards.qbox"), {"Apple", "Banana", "Cherry"});
        QSignalSpy edits(&session, &CardSession::editStateChanged);
        QSignalSpy titles(&session, &CardSession::titlesChanged);
        session.setCurrentRecordNo(1);
        session.startTitleEdit("Apple");
        QVERIFY(session.titleEditUnderWay());
        QCOMPARE(session.TitleBeforeEdit(), QStringLiteral("Apple"));
        session.writeBack(CardRecord::fromText("Apple", "never written"));
        QCOMPARE(session.read(1).text().trimmed(), QStringLiteral("Text of Apple\r\nsecond line"));
        QCOMPARE(session.store(CardRecord::fromText("Zebra", "z")), qint16(3));
        session.endEdit();
        QCOMPARE(titlesOf(readAll(path)), (QStringList{"Banana", "Cherry", "Zebra"}));
        QCOMPARE(edits.count(), 2);
        QCOMPARE(titles.count(), 1);

        session.setCurrentRecordNo(3);
        session.writeBack(CardRecord::fromText("Zebra", "striped"));
        QCOMPARE(session.read(3).text().trimmed(), QStringLiteral("striped"));
    }

    // Once another program renamed a file over the open one, no write reaches either
    // file: each takes the card on show for a card being added. Read again, the file
    // takes writes again, and the session's own replacements never count as a change.
    void writesFindTheFileTheyRead()
    {
        QTemporaryDir dir;
        CardSession session;
        const QString path = openWith(session, dir.filePath("cards.qbox"), {"Apple", "Cherry"});
        session.setCurrentRecordNo(2);
        session.writeBack(CardRecord::fromText("Cherry", "red"));
        QCOMPARE(session.store(CardRecord::fromText("Banana", "b")), qint16(2));
        session.setCurrentRecordNo(3);
        session.writeBack(CardRecord::fromText("Cherry", "dark red"));
        QCOMPARE(session.read(3).text().trimmed(), QStringLiteral("dark red"));

        const CardRecord edited = CardRecord::fromText("Cherry", "edited");
        const std::function<void()> writes[] = {
            [&] { session.writeBack(edited); },
            [&] { session.store(edited); },
            [&] { session.remove(1); },
        };
        const QString other = dir.filePath("other.qbox");
        const QByteArray otherBytes = cardFileBytes({"Other 1", "Other 2", "Other 3"});
        for (const auto& write : writes) {
            session.listTitles();
            session.endEdit();
            session.setCurrentRecordNo(2);
            writeAll(other, otherBytes);
            QCOMPARE(
                ::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()),
                0);
            QVERIFY_THROWS_EXCEPTION(CardFileChanged, write());
            QCOMPARE(readAll(path), otherBytes);
            QVERIFY(session.CardUnsaved() && !session.EditingTitle());
            QCOMPARE(session.CurrentRecordNo(), qint16(0));
            // Until the file is read again, nothing is known of it to write.
            QVERIFY_THROWS_EXCEPTION(CardFileChanged, session.store(edited));
        }

        session.listTitles();
        QCOMPARE(session.store(edited), qint16(1));
        QCOMPARE(titlesOf(readAll(path)), (QStringList{"Cherry", "Other 1", "Other 2", "Other 3"}));
    }

    // A copy that cannot be made leaves the open file open, and still writable.
    void failedSaveAsKeepsTheOpenFile()
    {
        QTemporaryDir dir;
        CardSession session;
        QSignalSpy opened(&session, &CardSession::fileOpened);
        QSignalSpy savedAs(&session, &CardSession::fileSavedAs);
        const QString path = openWith(session, dir.filePath("cards.qbox"), {"Apple"});
        QCOMPARE(opened.count(), 1);
        const QString nowhere = dir.filePath("missing/copy.qbox");
        QString cause;
        QCOMPARE(session.lockCardFile(nowhere, &cause), CardFileLock::Result::CannotLock);
        QCOMPARE(cause, QStringLiteral("No such file or directory"));
        QVERIFY_THROWS_EXCEPTION(CardFileError, session.saveAs(nowhere));
        QCOMPARE(session.CurrentFile(), path);
        QCOMPARE(session.store(CardRecord::fromText("Banana", "b")), qint16(2));

        const QString copy = dir.filePath("copy.qbox");
        QCOMPARE(session.lockCardFile(copy), CardFileLock::Result::Locked);
        session.saveAs(copy);
        QCOMPARE(session.CurrentFile(), copy);
        QCOMPARE(opened.count(), 1);
        QCOMPARE(savedAs.count(), 1);
        QCOMPARE(session.store(CardRecord::fromText("Cherry", "c")), qint16(3));
        QCOMPARE(titlesOf(readAll(path)), (QStringList{"Apple", "Banana"}));
        QSignalSpy closed(&session, &CardSession::fileClosed);
        session.close();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!session.isOpen());
    }
};

QBOX_TEST_MAIN(CardSessionTest)
#include "tst_cardsession.moc"
