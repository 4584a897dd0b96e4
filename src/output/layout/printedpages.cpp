#include "output/layout/printedpages.h"

#include "cardfile/cardfile.h"

namespace qbox::core
{

namespace
{

constexpr char Escape = 0x1b;
constexpr int TabStop = 8;

// A printer escape sequence: the escape character, then either one character ('0' to
// '~'), or a parameterized command: a character from '!' to '/', a group character, then
// values each followed by a parameter character, lower case while more follow, upper case
// for the last. "&l0H" prints and ejects the page. A sequence longer than any command is
// no command: it is dropped there.
constexpr qsizetype LongestSequence = 32;

bool isParameterized(char first)
{
    return first >= '!' && first <= '/';
}

bool endsParameterized(char byte)
{
    return byte >= '@' && byte <= '^';
}

bool isPageEject(const QByteArray& sequence)
{
    if (!sequence.startsWith("&l"))
        return false;
    QByteArray value;
    for (const char byte : sequence.mid(2)) {
        if ((byte >= '0' && byte <= '9') || byte == '+' || byte == '-' || byte == '.') {
            value += byte;
            continue;
        }
        if ((byte == 'H' || byte == 'h') && value == "0")
            return true;
        value.clear();
    }
    return false;
}

QString printable(const QByteArray& line)
{
    const QString decoded = cardfile::fromAnsi(line);
    QString text;
    text.reserve(decoded.size());
    for (const QChar ch : decoded) {
        if (ch == QLatin1Char('\t'))
            text += QString(TabStop - text.size() % TabStop, QLatin1Char(' '));
        else if (ch.category() != QChar::Other_Control)
            text += ch;
    }
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    text.truncate(end);
    return text;
}

} // namespace

PrintedPages::PrintedPages(int columns, int rows, PageDone pageDone)
    : m_columns(qMax(1, columns)), m_rows(qMax(1, rows)), m_pageDone(std::move(pageDone))
{
}

void PrintedPages::feed(QByteArrayView bytes)
{
    for (const char byte : bytes) {
        if (m_inEscape) {
            escapeByte(byte);
            continue;
        }
        const bool afterCr = std::exchange(m_afterCr, false);
        switch (byte) {
        case '\r':
            endLine();
            m_afterCr = true;
            break;
        case '\n':
            if (!afterCr)
                endLine();
            break;
        case '\f':
            if (m_lineStarted)
                endLine();
            endPage();
            break;
        case Escape:
            m_inEscape = true;
            m_escape.clear();
            m_lineStarted = true;
            break;
        default:
            m_lineStarted = true;
            if (byte == '\t' || uchar(byte) >= 0x20)
                m_line += byte;
        }
    }
}

void PrintedPages::escapeByte(char byte)
{
    const bool starts = m_escape.isEmpty();
    if (uchar(byte) < 0x20 || (starts && byte == ' ')) {
        // Not a sequence after all: what was read of it is dropped, the byte goes on.
        m_inEscape = false;
        feed(QByteArrayView(&byte, 1));
        return;
    }
    m_escape += byte;
    const bool parameterized = isParameterized(m_escape.front());
    if (parameterized && m_escape.size() > 2 && endsParameterized(byte)) {
        m_inEscape = false;
        if (isPageEject(m_escape)) {
            if (!m_line.isEmpty())
                endLine();
            endPage();
            m_lineStarted = true; // the rest of the eject's line prints nothing
        }
    } else if (!parameterized || m_escape.size() == LongestSequence) {
        m_inEscape = false;
    }
}

void PrintedPages::endLine()
{
    const bool onlyCodes = m_lineStarted && m_line.isEmpty();
    m_lineStarted = false;
    if (onlyCodes)
        return;
    QString text = printable(std::exchange(m_line, {}));
    if (text.isEmpty()) {
        addRow(text);
        return;
    }
    for (qsizetype at = 0; at < text.size(); at += m_columns)
        addRow(text.mid(at, m_columns));
}

void PrintedPages::addRow(const QString& row)
{
    if (m_page.size() == m_rows)
        endPage();
    m_page += row;
}

void PrintedPages::endPage()
{
    if (m_page.isEmpty())
        return;
    m_pageDone(std::exchange(m_page, {}));
}

void PrintedPages::finish()
{
    m_inEscape = false;
    if (m_lineStarted || !m_line.isEmpty())
        endLine();
    endPage();
}

} // namespace qbox::core
