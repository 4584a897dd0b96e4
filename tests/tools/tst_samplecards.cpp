// The sample card file scripts/run opens: made from its source in title order, refused
// rather than cut when a card does not fit, and copied into the documents folder once.

#include "cardfile/cardfile.h"
#include "doubles/testhome.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace qbox::cardfile;

namespace
{

// Checks a built card file against its text source, then runs the tool as a separate process to
// see how it refuses bad sources and places a copy. The first test reads the finished file and
// starts no process. The other two go through runTool, which packs exit code, output and errors
// into this struct, and then look at what is on disk. The placing test runs the tool twice, with a
// change to the copy in between.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// If the tool does not start or runs past thirty seconds, the default Run comes back; its exitCode
// of -1 matches neither the 0 nor the 1 the tests expect. Output is trimmed because the placing
// test uses it as a path.
Run runTool(const QStringList& arguments)
{
    QProcess tool;
    tool.start(QStringLiteral(QBOX_SAMPLE_TOOL), arguments);
    if (!tool.waitForFinished(30000))
        return {};
    return {tool.exitCode(), QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed(),
            QString::fromLocal8Bit(tool.readAllStandardError())};
}

// Drops spaces only. A trailing CR LF survives, which the check on the end of the card text
// depends on; QString::trimmed would hide it.
QString trimmedEnd(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class SampleCardsTest : public QObject
{
    Q_OBJECT

private slots:
    void theSampleHoldsEveryCardOfItsSourceInTitleOrder()
    {
        QFile source(QStringLiteral(QBOX_SAMPLE_SOURCE));
        QVERIFY(source.open(QIODevice::ReadOnly | QIODevice::Text));
        QStringList sourceTitles;
        for (const QString& line : QString::fromUtf8(source.readAll()).split(QLatin1Char('\n')))
            if (line.startsWith(QLatin1String("== ")))
                sourceTitles << line.mid(3);

        const CardFile sample(QStringLiteral(QBOX_SAMPLE_FILE));
        QStringList titles, keys;
        // Stays empty if no card has the title looked for, and the startsWith check below then
        // fails.
        QString adding;
        sample.forEach([&](qint16, const CardRecord& record) {
            titles << trimmedEnd(record.titleText());
            keys << titleKey(record.Title);
            QCOMPARE(record.VersionTag, QByteArray(CurrentVersionTag));
            if (titles.last() == QLatin1String("Adding a card"))
                adding = trimmedEnd(record.text());
        });
        QVERIFY(titles.size() >= 5);
        QStringList sorted = keys;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(keys, sorted);
        QStringList expected = sourceTitles;
        // The keys were compared only with themselves; this ties the order to the source.
        // Comparing whole lists also catches a missing or doubled card.
        std::sort(expected.begin(), expected.end(),
                  [](const QString& a, const QString& b) { return a.toUpper() < b.toUpper(); });
        QCOMPARE(titles, expected);
        // Its lines as the text box shows them, ended by CR LF, the blank lines around dropped.
        QVERIFY(adding.startsWith(QLatin1String("1. Choose Edit > Add Card (Insert)")));
        // Three line ends with none after the last line make four lines.
        QCOMPARE(adding.count(QLatin1String("\r\n")), 3);
        QVERIFY(!adding.endsWith(QLatin1String("\r\n")));
    }

    void aSourceThatDoesNotFitIsRefused_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("message");
        QTest::newRow("title too long")
            << QStringLiteral("== Fine\nok\n== %1\ntext\n").arg(QString(65, QLatin1Char('T')))
            << QStringLiteral("longer than 64");
        // 599 x, a line break and y exceed 600 however the break is counted: 601 as one character,
        // 602 as CR LF.
        QTest::newRow("text too long")
            << QStringLiteral("== Fine\nok\n== Long\n%1\n").arg(QString(599, QLatin1Char('x')) +
                                                               QStringLiteral("\ny"))
            << QStringLiteral("text of \"Long\" is longer than 600");
        QTest::newRow("text before a title")
            << QStringLiteral("# a note\nstray\n== Card\ntext\n") << QStringLiteral(":2: text");
        QTest::newRow("no card") << QStringLiteral("# only a note\n")
                                 << QStringLiteral("holds no card");
    }
    void aSourceThatDoesNotFitIsRefused()
    {
        QFETCH(QString, source);
        QFETCH(QString, message);
        QTemporaryDir dir;
        const QString sourcePath = dir.filePath(QStringLiteral("cards.txt"));
        QFile file(sourcePath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(source.toUtf8());
        file.close();
        const QString output = dir.filePath(QStringLiteral("sample.qbox"));
        const Run run = runTool({sourcePath, output});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(message), qPrintable(run.err));
        QVERIFY(!QFile::exists(output));
    }

    void theSampleIsCopiedIntoTheDocumentsFolderOnce()
    {
        const QString documents =
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(documents.startsWith(QDir::homePath())); // the test's own home
        // The folder must be missing at first, so that the tool has to create it.
        QVERIFY(!QDir(documents).exists());
        const Run first = runTool({QStringLiteral("--place"), QStringLiteral(QBOX_SAMPLE_FILE)});
        QCOMPARE(first.exitCode, 0);
        QCOMPARE(first.out, QDir(documents).filePath(QStringLiteral("Quillbox sample.qbox")));
        QCOMPARE(contentsOf(first.out), contentsOf(QStringLiteral(QBOX_SAMPLE_FILE)));

        // From then on it is the user's: a later run opens it as the user left it.
        const CardFile copy(first.out);
        // Makes the copy differ from the sample; otherwise a second run that overwrote it would
        // leave the same bytes and go unnoticed.
        copy.remove(1);
        const QByteArray changed = contentsOf(first.out);
        const Run again = runTool({QStringLiteral("--place"), QStringLiteral(QBOX_SAMPLE_FILE)});
        QCOMPARE(again.exitCode, 0);
        QCOMPARE(again.out, first.out);
        QCOMPARE(contentsOf(first.out), changed);
    }
};

QBOX_CORE_TEST_MAIN(SampleCardsTest)
#include "tst_samplecards.moc"
