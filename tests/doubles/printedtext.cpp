/*
 * Reads printed PDF documents back by running command-line tools and parsing what they write, and
 * checks the message of a failed print. The PDF readers go through run(), which marks the test as
 * failed and returns an empty string when a tool fails, so they carry on with empty results
 * instead of stopping. Plain text is split into pages and then lines, while word positions come
 * from a separate XML listing.
 */
#include "doubles/printedtext.h"

#include "doubles/scriptedprompts.h"

#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

namespace qbox::test
{

namespace
{

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // A tool that cannot be started, one still running after 30 seconds, a crash and a non-zero
    // exit code all end up here. The exit code means something only after a normal exit, so that
    // is tested first.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        QTest::qFail(qPrintable(QStringLiteral("%1 %2 failed: %3")
                                    .arg(program, arguments.join(QLatin1Char(' ')),
                                         QString::fromLocal8Bit(process.readAllStandardError()))),
                     __FILE__, __LINE__);
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

void verifyPrintingError(const ScriptedPrompts& prompts, const QString& cause)
{
    const QStringList lines = prompts.last().text.split(QLatin1Char('\r'));
    // A failed comparison returns at once, so a message without a second line never reaches
    // lines[1].
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral("Printing error"));
    QVERIFY2(lines[1].contains(cause), qPrintable(lines[1]));
    QCOMPARE(prompts.last().title, QStringLiteral("Quillbox"));
    QCOMPARE(prompts.last().style, int(platform::Critical));
}

QStringList pdfPages(const QString& pdf)
{
    QStringList pages =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-enc"),
                                          QStringLiteral("UTF-8"), pdf, QStringLiteral("-")})
            .split(QLatin1Char('\f'));
    // A form feed ends each page, so "A\fB\f" splits into "A", "B" and an empty piece, which is
    // dropped. One piece at most goes, so a blank last page still counts; empty output gives no
    // pages.
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

QStringList printedLines(const QString& page)
{
    QStringList lines;
    for (QString line : page.split(QLatin1Char('\n'))) {
        // Blanks at the front stay, as they show where the text stands in the layout.
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

QStringList printedLinesOf(const QString& pdf)
{
    QStringList lines;
    for (const QString& page : pdfPages(pdf))
        lines += printedLines(page);
    return lines;
}

QString pdfTitle(const QString& pdf)
{
    // The title is one line among several, so ^ and $ must match at line ends. Without such a line
    // the result is empty.
    static const QRegularExpression Title(QStringLiteral("^Title: *(.*)$"),
                                          QRegularExpression::MultilineOption);
    return Title.match(run(QStringLiteral("pdfinfo"), {pdf})).captured(1);
}

QList<PrintedWord> pdfWords(const QString& pdf)
{
    QXmlStreamReader xml(
        run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")}));
    QList<PrintedWord> words;
    // The first page element raises this to 0.
    int page = -1;
    QRectF paper;
    const auto number = [&](const char* name) {
        return xml.attributes().value(QLatin1String(name)).toDouble();
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("page")) {
            ++page;
            paper = QRectF(0, 0, number("width"), number("height"));
        } else if (xml.name() == QLatin1String("word")) {
            // The box is built before the text is read, because readElementText moves the reader
            // on to the end tag, where the attributes are no longer available.
            const QRectF box(QPointF(number("xMin"), number("yMin")),
                             QPointF(number("xMax"), number("yMax")));
            words << PrintedWord{page, xml.readElementText(), box, paper};
        }
    }
    // Malformed XML also ends the loop, so it is reported here, and the words read up to then are
    // still returned.
    if (xml.hasError())
        QTest::qFail(qPrintable(xml.errorString()), __FILE__, __LINE__);
    return words;
}

} // namespace qbox::test
