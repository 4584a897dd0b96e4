#pragma once
// What the windows above the main window show in it or ask of it: the card status, the
// card on show, the title list, the toolbar and the colours. The windows take it beside
// the session. It stands for whichever main window is loaded, across reloads, and does
// nothing (gives nothing) while none is.

#include "app/settings.h"

#include <QString>

class QWidget;

// The card status while a card is on show: "Viewing " + its record number + " of " + the
// count, both numbers with their sign place. The count is a whole number of records, or
// the file's length over the record length where a text shows that (" 1.5").
QString viewingText(qint16 recordNo, double count);

namespace qbox
{

class MainView
{
public:
    virtual ~MainView() = default;

    // The main window, which the other windows belong to on the desktop.
    virtual QWidget* window() const = 0;

    // --- the card on show and its status (the status bar's second panel)
    virtual void setCardStatus(const QString& text) = 0;
    // A moment from now the status names the card on show again (after a print).
    virtual void showCardStatusSoon() = 0;
    virtual QString titleOnShow() const = 0;
    // The card text, and the part of it selected (empty for none), line breaks as CR LF.
    virtual QString textOnShow() const = 0;
    virtual QString selectedText() const = 0;
    // Writes the card on show back; false when another program changed the card file, so
    // that nothing was written and the card stays on show as one being added.
    virtual bool UpdateCurrentRecord() = 0;
    virtual bool settleNewCardFirst() = 0;
    virtual bool endTitleEditFirst() = 0;
    virtual bool SelectTitle(const QString& storedTitle) = 0;

    // --- what the Properties dialog shows of it; what it changes reaches the window
    // through the Settings object's signals
    virtual bool toolbarShown() const = 0;
    virtual void customizeToolbar() = 0;
    virtual qint64 colorValue(WindowColor which) const = 0;
};

} // namespace qbox
