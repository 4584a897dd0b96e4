#pragma once
// What printing shows: a printed PDF document's text, read back by pdftotext
// (poppler-utils) page by page, and the message of a failed print.

#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

namespace qbox::test
{

class ScriptedPrompts;

// The last message was that of a failed print: "Printing error", then on a line of its own
// its cause, which holds this text.
void verifyPrintingError(const ScriptedPrompts& prompts, const QString& cause);

// The rule and star lines of the printer stream as printed: blanks at the end taken off.
inline const QString PrintedRule = QString(30, QLatin1Char('-'));
inline const QString PrintedStars = QString(29, QLatin1Char('*'));

// The text of each page, as pdftotext lays it out; a test fails when it cannot be read.
QStringList pdfPages(const QString& pdf);

// The lines of a page that hold something, blanks at their ends taken off.
QStringList printedLines(const QString& page);

// Every printed line of the document in order, and the document's title.
QStringList printedLinesOf(const QString& pdf);
QString pdfTitle(const QString& pdf);

// Each word printed, where it stands on its page (in points, from the top left corner).
struct PrintedWord {
    int page; // from 0
    QString text;
    QRectF box;
    QRectF paper;
};
QList<PrintedWord> pdfWords(const QString& pdf);

} // namespace qbox::test
