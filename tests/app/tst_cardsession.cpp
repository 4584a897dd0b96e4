// The open card file as one object: who may write it, what a title edit stores, and what
// a failed Save As leaves.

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
    return path;
}
} // namespace

class CardSessionTest : public QObject
{
    Q_OBJECT
private slots:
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

    // A copy that cannot be made leaves the open file open, and still writable.
    void failedSaveAsKeepsTheOpenFile()
    {
        QTemporaryDir dir;
        CardSession session;
        QSignalSpy opened(&session, &CardSession::fileOpened);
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
        QCOMPARE(opened.count(), 2);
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
