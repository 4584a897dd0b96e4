/*
 * Builds the bytes of exported and printed cards. Export appends the title bytes and decoded text
 * to the caller's buffer, while the printer functions pad strings, convert them to single-byte
 * text and return a new array.
 */
#include "output/layout/outputlayout.h"

namespace qbox::core
{

using namespace qbox::cardfile;

namespace
{

const QByteArray LineEnd = QByteArrayLiteral("\r\n");
const QByteArray RuleLine = QByteArray(30, '-') + LineEnd;
const QByteArray StarLine = QByteArray(29, '*') + ' ' + LineEnd;
const QByteArray BlankLine = QByteArrayLiteral(" \r\n");

// Padding only lengthens: a width of 0, or one shorter than the text, leaves the text whole.
QByteArray line(const QString& text, int width)
{
    return toAnsi(text.leftJustified(width, QLatin1Char(' '))) + LineEnd;
}

} // namespace

void appendExportedCard(QByteArray& out, const CardRecordView& card)
{
    out.append(card.Title);
    out.append(LineEnd);
    // Growing may move the buffer, so the text's place is kept as an offset and the pointer taken
    // afterwards.
    const qsizetype text = out.size();
    out.resize(text + card.Contents.size());
    decodeBytes(card.Contents, out.data() + text);
    out.append(LineEnd);
    out.append(LineEnd);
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
