#pragma once
// The text a line printer makes of the printer stream, laid out on pages of a fixed number
// of columns and rows, for printers that take pages rather than bytes. Lines end at CR LF
// (a lone CR or LF ends one too); a line longer than a row goes on in the next row, as a
// printer wraps it; a page that fills up goes on on the next; the page eject (and a form
// feed) ends a page. Control codes are not printed: a printer escape sequence is taken out
// whole, any other control character dropped, a tab moves to the next multiple of eight.
// Blanks at the end of a line are not kept: they print as nothing.

#include <QByteArray>
#include <QStringList>

#include <functional>

namespace qbox::core
{

class PrintedPages
{
public:
    // Gets each finished page, its rows top down; an empty row is an empty line.
    using PageDone = std::function<void(const QStringList& rows)>;

    PrintedPages(int columns, int rows, PageDone pageDone);

    // The next bytes of the stream; a line or sequence cut between two calls is joined.
    void feed(QByteArrayView bytes);
    // The end of the stream: a last line without its line end, and a page not yet ejected,
    // are finished. A page with nothing on it is never handed on.
    void finish();

private:
    void endLine();
    void addRow(const QString& row);
    void endPage();
    void escapeByte(char byte);

    int m_columns;
    int m_rows;
    PageDone m_pageDone;
    QStringList m_page;
    QByteArray m_line;
    bool m_lineStarted = false; // bytes seen since the last line end, printable or not
    bool m_afterCr = false;     // the LF of a CR LF ends nothing more
    // A printer escape sequence being read: the bytes after the escape character.
    bool m_inEscape = false;
    QByteArray m_escape;
};

} // namespace qbox::core
