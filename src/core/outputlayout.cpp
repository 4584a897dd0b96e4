/*
 * Builds the bytes of a card for export and for print, each line ended by CR LF. An export is the
 * title, the text and one empty line; a print adds a rule below the title, and a print of a whole
 * file also ends each card with a line of stars.
 */
#include "core/outputlayout.h"

namespace qbox::core
{

using namespace qbox::cardfile;

namespace
{

const QByteArray LineEnd = QByteArrayLiteral("\r\n");
const QByteArray RuleLine = QByteArray(30, '-') + LineEnd;
const QByteArray StarLine = QByteArray(29, '*') + ' ' + LineEnd;
const QByteArray BlankLine = QByteArrayLiteral(" \r\n");

// Pads with blanks up to the width and never cuts: a longer text keeps its length, and a width of
// 0 adds nothing, which is how unpadded fields are printed.
QByteArray line(const QString& text, int width)
{
    return toAnsi(text.leftJustified(width, QLatin1Char(' '))) + LineEnd;
}

} // namespace

QByteArray exportedCard(const CardRecord& card)
{
    QByteArray out;
    out.reserve(TitleLength + ContentsLength + 3 * LineEnd.size());
    out += card.Title;
    out += LineEnd;
    out += toAnsi(card.text());
    out += LineEnd;
    out += LineEnd;
    return out;
}

QByteArray printedFileName(const QString& cardFile)
{
    return toAnsi(cardFile) + LineEnd + LineEnd;
}

QByteArray printedCard(const QString& title, const QString& text, Fields fields)
{
    const bool padded = fields == Fields::Padded;
    return line(title, padded ? TitleLength : 0) + RuleLine +
           line(text, padded ? ContentsLength : 0) + BlankLine;
}

QByteArray printedCardOfFile(const CardRecord& card)
{
    return printedCard(card.titleText(), card.text(), Fields::Padded) + StarLine + BlankLine;
}

} // namespace qbox::core
