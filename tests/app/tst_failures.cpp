// Failures are logged with their cause under the program's logging categories, at debug
// level, and nothing is written unless those categories are switched on.

#include "app/failures.h"
#include "cardfile/cardfile.h"
#include "doubles/testmain.h"

#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

using namespace qbox;

namespace
{

struct Logged {
    QString category;
    QtMsgType type;
    QString text;
};
QList<Logged> logged;

// Takes the place of Qt's message handler. Messages of other categories are dropped without
// output, so a message from Qt itself cannot upset the counts the tests make.
void capture(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (QByteArray(context.category).startsWith("quillbox"))
        logged.append({QString::fromLatin1(context.category), type, text});
}

// The card-file failure of reading a file in a folder that is not there.
cardfile::CardFileError missingFolderFailure(const QString& path)
{
    try {
        cardfile::CardFile(path).count();
    } catch (const cardfile::CardFileError& error) {
        return error;
    }
    // Reached when count() throws nothing. The log line would then end in "no failure" and lack
    // the path, so the check for the path fails.
    return cardfile::CardFileError(QStringLiteral("no failure"));
}

} // namespace

class FailuresTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        logged.clear();
        m_previous = qInstallMessageHandler(capture);
    }
    // The handler and the filter rules belong to the whole process. Clearing the rules here is
    // what lets the silent test find the categories off, whichever test ran before it.
    void cleanup()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
    }

    void failuresAreSilentUnlessAskedFor()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("gone/cards.qbox"));
        const cardfile::CardFileError error = missingFolderFailure(path);
        // Both calls meet a failure while no rule is set; what they return is ignored, as the
        // point is that nothing reached the handler.
        withCause(QStringLiteral("No File Specified"), error);
        skipOnFailure([] { throw std::runtime_error("no picture"); });
        QCOMPARE(logged.size(), 0);

        QLoggingCategory::setFilterRules(QStringLiteral("quillbox*.debug=true"));
        const QString message = withCause(QStringLiteral("No File Specified"), error);
        // The message for the user is the heading, a carriage return and the cause, so the part
        // before the first "\r" must be the heading unchanged.
        QCOMPARE(message.section(QLatin1Char('\r'), 0, 0), QStringLiteral("No File Specified"));
        QCOMPARE(logged.size(), 1);
        QCOMPARE(logged[0].category, QStringLiteral("quillbox.cardfile"));
        QCOMPARE(logged[0].type, QtDebugMsg);
        // What failed, the file and the cause, as the system words it.
        QVERIFY2(logged[0].text.startsWith(QLatin1String("No File Specified: ")),
                 qPrintable(logged[0].text));
        QVERIFY2(logged[0].text.contains(path), qPrintable(logged[0].text));
        QVERIFY2(logged[0].text.endsWith(error.cause()), qPrintable(logged[0].text));
        QVERIFY(!error.cause().isEmpty());
    }

    // Each failure goes to the category of the part that met it; a card-file failure is
    // the card file's wherever it is met.
    void eachFailureHasItsCategory()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("quillbox*.debug=true"));
        const std::runtime_error printer("the printer is out of paper");
        const std::runtime_error read("unexpected end of file");
        withCause(QStringLiteral("Printing error"), printer, logOutput());
        withCause(QStringLiteral("The file could not be read:"), read, logImport());
        // The output category is passed, yet the entry is expected under quillbox.cardfile: the
        // type of the exception outweighs the argument.
        withCause(QStringLiteral("Printing error"), cardfile::CardFileError(QStringLiteral("x")),
                  logOutput());
        QVERIFY(!skipOnFailure([] { throw std::runtime_error("no picture"); }));
        logFailure(logDialer(), QStringLiteral("Dialing"), std::runtime_error("port busy"));
        QCOMPARE(withCause(QStringLiteral("No lock file can be made."),
                           QStringLiteral("Permission denied"), logCardFile()),
                 QStringLiteral("No lock file can be made.\rPermission denied"));

        QStringList seen;
        for (const Logged& entry : logged)
            seen << entry.category + QStringLiteral(" | ") + entry.text;
        // Entries stand in the order of the calls above. A heading's closing full stop or colon is
        // not doubled in the log: "No lock file can be made." becomes "No lock file can be made:
        // Permission denied".
        QCOMPARE(seen, (QStringList{
                           "quillbox.output | Printing error: the printer is out of paper",
                           "quillbox.import | The file could not be read: unexpected end of file",
                           "quillbox.cardfile | Printing error: x",
                           "quillbox | A step was skipped: no picture",
                           "quillbox.dialer | Dialing: port busy",
                           "quillbox.cardfile | No lock file can be made: Permission denied",
                       }));
    }

private:
    QtMessageHandler m_previous = nullptr;
};

QBOX_TEST_MAIN(FailuresTest)
#include "tst_failures.moc"
