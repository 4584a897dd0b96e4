#pragma once
// The main window: the title list beside the card on show, the menus and toolbar,
// the status bar. One class over several source files, one concern each:
//   qboxmain.cpp        controls, initialisation, load, close
//   titles.cpp          the title list, the card on show, the status panels
//   filecommands.cpp    New, Open, Close, Save As, drops, and the lock of a file to open
//   editing.cpp         adding, saving, title edits, deleting, the text boxes' keys and focus
//   commandtable.cpp    the command table: menu bar, toolbar and command dispatch
//   commandstate.cpp    which commands are enabled, the toolbar timers and arrangement
//   layout.cpp          geometry: restore, layout pass, save at exit
//   appearance.cpp      fonts, colours and the tiled background picture
//   recentfiles.cpp     the recent-files entries of the File menu
//   properties.cpp      opening the Properties dialog
//   searchcommand.cpp   the Search window
//   pluggedcommands.cpp the commands whose code lives above the windows (export, printing,
//                       import, dial), plugged in by the program's entry
//   clipboard.cpp       cut, copy and paste
//   viewers.cpp         the clipboard viewer, the technical notes, help and the about box
// and the controls of its own, each a class of its own files:
//   cardboxes.h         the title and text boxes' field widths and stored text
//   titlelist.h         the title list
//   statusbar.h         the status bar and its two panels
//   toolbarcustomize.h  the toolbar's customize dialog

#include "app/mainview.h"
#include "platform/commondialog.h"
#include "ui/drawingsurface.h"

#include <QFont>
#include <QHash>
#include <QMainWindow>

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class CardTextEdit;
class QProgressBar;
class QTimer;
class QToolBar;
class StatusBar;
class TitleList;
namespace qbox
{
class CardSession;
}
namespace qbox::cardfile
{
struct CardRecord;
} // namespace qbox::cardfile

class qboxmain : public QMainWindow, public qbox::MainView
{
    Q_OBJECT
public:
    // The window shows the session's card file, and hands the session and the view (which
    // stands for whichever main window is loaded) to the windows it opens; both outlive it.
    qboxmain(qbox::CardSession& session, qbox::MainView& view, QWidget* parent = nullptr);
    ~qboxmain() override;

    // --- what start-up needs
    // Runs at every load of the window; each step stands alone.
    void Form_Load();
    // Opens this card file as Open does once the file is chosen: the same lock, the same
    // messages. Run it as part of a command (qbox::runCommand).
    void openCardFile(const QString& path);
    // A card being added or under title edit as it stands in the boxes, with the caret:
    // what a reload carries from the window it unloads into the one it loads.
    struct CardInProgress {
        bool editingTitle = false;
        QString titleBeforeEdit;
        qint16 editedRecord = 0;
        qint16 recordNo = 0; // the card on show before it (the one Cancel brings back)
        int selectedRow = -1;
        QString title, text;
        int titleCaret = 0, textCaret = 0;
        bool caretInText = false;
    };
    // Takes it out of this window: the boxes empty and nothing under edit, so that the
    // window's unload neither stores nor drops it. Nothing when no card is under edit.
    std::optional<CardInProgress> takeCardInProgress();
    // Puts it on show in this window, under edit as it was.
    void carryOn(const CardInProgress& card);
    // Closes the window as its close box does, but the program goes on: a new main window
    // takes its place (a reload).
    void unloadForReload();
    // True once the window has been unloaded; a later load makes a new window.
    bool unloaded() const { return m_unloaded; }
    // Before the program is ended from outside (a signal, the session's end): the card
    // text is written back as leaving its box does, a card being added is stored when it
    // has a title and a title edit ends as Enter ends it. Asks nothing; a card being added
    // without a title cannot be stored and is let go.
    void storeWhatWasTyped();

    // --- what the other windows see of it
    QWidget* window() const override { return const_cast<qboxmain*>(this); }
    // The card status, the status bar's second panel.
    void setCardStatus(const QString& text) override;
    // A moment from now the card status names the card on show again.
    void showCardStatusSoon() override;
    QString titleOnShow() const override; // as the title box holds it
    // The card text as the program holds it: line breaks as carriage return + line feed.
    QString textOnShow() const override;
    // The part of it selected, the same way; empty for none.
    QString selectedText() const override;
    // False when the card file was changed by another program: nothing was written, the
    // titles were read again, and the card on show stays as a card being added, which the
    // command that wrote it back must not clear.
    bool UpdateCurrentRecord() override;
    // A card under title edit lives only in the text boxes: before another command it
    // goes back into the file, as Cancel puts it. False when it could not be stored.
    bool endTitleEditFirst() override;
    // A card being added lives only in the text boxes too: before a command that would
    // clear them, the user says what becomes of it ("Save the new card ...?"): Yes stores
    // it as Save Card does, No drops it as Cancel does, and either way the command goes
    // on; Cancel keeps it and the command does not run (false). A card with nothing typed
    // is dropped without a question.
    bool settleNewCardFirst() override;
    // Selects the first title equal to this stored title (letter case disregarded), which
    // shows its card as a click does. False when no title matches.
    bool SelectTitle(const QString& storedTitle) override;
    bool toolbarShown() const override;
    void customizeToolbar() override; // the toolbar's customize dialog
    using WindowColor = qbox::WindowColor;
    // The colour value the window shows, as the settings hold it: a system colour stays
    // a reference (a negative value), as it is while the window keeps its design colours.
    qint64 colorValue(WindowColor which) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    friend struct CommandTable; // its rows name the menu items and handlers (commandtable.cpp)


    // The toolbar's setting, whether a picture is tiled over the window and the picture's
    // name, as the window holds them.
    bool Toolbar = true;
    bool UseBackgroundBitmap = false;
    QString BitmapName;
    // --- card editing
    bool SaveTheRecord(); // false when the card could not be stored


    // --- the title list and the card on show
    void RefreshList();
    void SetHScroll();
    void List1_Click();
    void OpenCurrentRecord();
    void OpenEntryJustSaved();
    void RefreshFileNameBox();
    void MakeTextControlsVisible();
    // "No File Specified", with what went wrong on a line of its own.
    void ErrorMessage(const std::exception& pending);
    void Displayer_Timer();

    // --- file commands
    void mnuNewFile_Click();
    void CreateNewFile();
    void mnuOpenFile_Click();
    // A card file dropped on the window: opened as Open opens the file chosen.
    void openDroppedFile(const QString& path);
    void mnuClose_Click();
    void mnuSaveAs_Click();
    void mnuImport_Click();

    void mnuAddCard_Click();
    void mnuSaveCard_Click();
    void mnuEditTitle_Click();
    void mnuCancel_Click();
    void mnuDeleteCard_Click();
    void txtName_KeyDown(int KeyCode, int Shift);
    void List1_KeyDown(int KeyCode, int Shift);
    void txtName_GotFocus();
    void txtName_LostFocus();
    void txtComments_LostFocus();

    // --- layout and persistence
    void SetTopLeft();
    void ResizeControls();
    void UnloadingEvents();
    void mnuExit_Click();

    // --- command state and toolbar
    void OpenFileEnables();
    void CloseFileDisables();
    void ToolBarTimer_Timer();
    // Keeps what the timer's Paste rule asks of the clipboard up to date.
    void watchClipboard();
    void mnuFile_Click();
    void Toolbar2_ButtonClick(const QString& key);
    void GetToolBarSetting();
    void SetToolBarTimerInterval();
    void ToolBarLoadTimer_Timer();
    void Toolbar2_Change();
    // Shows or hides the toolbar, the card area moving by its band from where the other
    // state left it (so the same choice again moves nothing). Lets window events run.
    void showToolbar(bool shown);
    QStringList toolbarArrangement() const;
    void setToolbarArrangement(const QStringList& keys);
    static QStringList toolbarButtonKeys(); // the design arrangement
    // The controls sit this much lower while the toolbar is shown.
    static constexpr int ToolbarBand = 30;
    // txtName's top while the toolbar is shown; hidden, the card area sits a band higher.
    static constexpr int TitleTopBelowToolbar = 44;
    // Moves txtName, txtComments and List1 down by dy pixels (up when negative); the text
    // box and the list keep their bottoms.
    void moveCardArea(int dy);
    QAction* toolbarButton(const QString& key) const;

    // --- search, export and printing (each opens its window or runs its command)
    void mnuSearch_Click();
    void mnuExport_Click();
    void mnuPrintAll_Click();
    void mnuPrintCurrentCard_Click();
    void PrintDisplay_Timer();

    // --- recent files
    void DisplayFileList();
    void UpdateRecentFiles();
    // The entries of the recent files, most recent first.
    void showRecentFiles(const std::array<QString, 3>& files);
    void mnuPrevFile1_Click();
    void mnuPrevFile2_Click();
    void mnuPrevFile3_Click();

    // --- the other windows
    void mnuProperties_Click();
    // --- dialling
    void mnuDial_Click();
    // --- clipboard, viewers and help
    void mnuCut_Click();
    void mnuCopy_Click();
    void mnuPaste_Click();
    void mnuClipboardContents_Click();
    void mnuTechNotes_Click();
    void mnuHelpContents_Click();
    void mnuAbout_Click();

    // --- appearance. Each applies what the settings hold now, so it may run again at
    // any time; a new background shows with the next layout pass (or a reload).
    void SetColor();
    void SetFonts();
    void SetBackGround();


    // Controls, named as everywhere in the program. The client area keeps what is
    // drawn on it (the tiled picture) across repaints.
    qbox::ui::DrawingSurface* clientArea = nullptr;
    QToolBar* Toolbar2 = nullptr;
    StatusBar* StatusBar1 = nullptr;
    QLineEdit* txtName = nullptr;
    CardTextEdit* txtComments = nullptr;
    TitleList* List1 = nullptr;
    QLineEdit* txtWarning = nullptr;
    QWidget* Picture1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* lblContentsTip = nullptr;
    QTimer* Displayer = nullptr;
    QTimer* ToolBarTimer = nullptr;
    QTimer* ToolBarLoadTimer = nullptr;
    QTimer* PrintDisplay = nullptr;
    qbox::platform::CommonDialog CommonDialog1;

    QMenu* mnuFile = nullptr;
    QMenu* mnuEdit = nullptr;
    QMenu* mnuView = nullptr;
    QMenu* mnuHelp = nullptr;
    QMenu* mnuPrintMenu = nullptr;
    QAction* mnuNewFile = nullptr;
    QAction* mnuOpenFile = nullptr;
    QAction* mnuClose = nullptr;
    QAction* mnuSaveAs = nullptr;
    QAction* mnuImport = nullptr;
    QAction* mnuExport = nullptr;
    QAction* mnuPrint = nullptr;
    QAction* mnuPrintAll = nullptr;
    QAction* mnuPrintCurrentCard = nullptr;
    QAction* mnuSeperater9 = nullptr;
    QAction* mnuPrevFile1 = nullptr;
    QAction* mnuPrevFile2 = nullptr;
    QAction* mnuPrevFile3 = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuCut = nullptr;
    QAction* mnuCopy = nullptr;
    QAction* mnuPaste = nullptr;
    QAction* mnuAddCard = nullptr;
    QAction* mnuSaveCard = nullptr;
    QAction* mnuDeleteCard = nullptr;
    QAction* mnuEditTitle = nullptr;
    QAction* mnuCancel = nullptr;
    QAction* mnuClipboardContents = nullptr;
    QAction* mnuTechNotes = nullptr;
    QAction* mnuSearch = nullptr;
    QAction* mnuDial = nullptr;
    QAction* mnuProperties = nullptr;
    QAction* mnuHelpContents = nullptr;
    QAction* mnuAbout = nullptr;

    void Form_Initialize();
    void createControls();
    void createMenus();
    void createToolbar();
    void alignBars(); // the toolbar at the top and the status bar at the bottom of the client area
    void Form_Resize();
    void placeClientArea(); // under the menu bar, the rest of the window
    void showWarningStrip(const QString& text);
    void setCancelEnabled(bool enabled); // the Cancel menu item and toolbar button
    void keepUnsavedState();
    bool storeCardOnShow();
    void storeEditedTitle();
    void dropNewCard();
    void selectTitle(int row); // a selection made by the program: the click handling runs
    void titleChosen(int row); // the user chose a title in the list
    void openRecord(bool sayWhenEmpty);
    // The removal shared by both delete commands; the card kept when the file changed.
    void removeCurrentRecord(const QString& title, const QString& text);
    // A write of the card file; a failure is told. When another program changed the file
    // meanwhile, nothing was written: the titles are read again and the card on show
    // stays in the boxes as a card being added, to be stored or dropped.
    bool writeCardFile(const std::function<void()>& write,
                       const std::function<void(const std::exception&)>& tell);
    void takeUpChangedFile();
    qint16 recordCount() const; // of the open file; 0 when it cannot be read

    QFont m_designFont;
    QHash<QString, QAction*> m_buttons; // toolbar buttons by key
    void openRecentFile(int number);
    // The list of the file just opened, no card on show, the file at the head of the recent files.
    void listOpenedFile();
    void layoutYield();
    void setCommandEnabled(QAction* menuItem, const char* buttonKey, bool enabled);
    void switchCommands(bool fileOpen); // the table's rule on opening or closing a file
    void runTableCommand(void (qboxmain::*handler)());
    // Menus and toolbar buttons leave the focus where it is, so a changed card text
    // would otherwise miss the write-back that leaving the box gives it.
    void writeBackPendingText();
    // A cut or paste made from outside the box is written back at once.
    void writeBackUnfocusedText();
    void clearCardOnShow(); // both boxes empty, no stored card on show
    void showCard(const qbox::cardfile::CardRecord& record);
    // The stored card on show, as the boxes held it when it was shown or last written
    // back; nothing while the boxes show no stored card.
    struct ShownCard {
        QString title, text;
        bool operator==(const ShownCard&) const = default;
    };
    std::optional<ShownCard> m_cardOnShow;
    // After a failure that left the boxes empty, no record is the write-back target.
    void forgetCardIfNoneShown();
    bool isMinimizedForSaving() const;
    void saveToolbarArrangement();
    // The layout pass's first step: the picture named by BitmapName, tiled over the window.
    void tileBackground();
    void applyColor(WindowColor which, qint64 value);
    // Every colour again, as the desktop's palette now shows the system colours and the
    // design's own.
    void applyColors();
    // A font's parts as stored; a part that is empty, or that the desktop cannot show,
    // leaves the control's font as it was.
    void applyFont(qbox::WindowFont which, const qbox::StoredFont& font);
    void followSettings(); // the options the window shows, as they are saved
    // What the window shows of the card file, as the session changes it: the command
    // groups and the file's name as a file opens or closes, the titles as they change,
    // the card on show, and the warning strip and Cancel as an edit starts.
    void followSession();
    // Neither the session nor the settings reach a window once it is unloaded.
    void stopFollowing();
    void cardShown(qint16 recordNo, qint16 count, const qbox::cardfile::CardRecord& record);
    void editStarted(); // a card being added or a title under edit

    // False, after a message, for a file that is neither a card file nor one of version
    // 1.02: such a file is never opened, so never rewritten. A missing file (opening
    // makes it) and one that cannot be read (opening says why) pass; a name the toolkit
    // cannot keep does not (as lockCardFile).
    bool mayOpenAsCardFile(const QString& path);
    // What Open does before the file is chosen: a card being added is settled, the card
    // on show written back. False when the user went back to the card being added, or
    // the card could not be written back.
    bool readyToOpen();
    // The session's lock on a file about to be opened or made; false, with a message,
    // when another window holds it (which then comes forward when asked for), or when its
    // name is one the toolkit cannot keep (platform/filenames.h): the file is then neither
    // opened nor made.
    enum class HolderWindow { StaysWhereItIs, BringForward };
    bool lockCardFile(const QString& path,
                      HolderWindow holderWindow = HolderWindow::StaysWhereItIs);
    qbox::CardSession& m_session;
    qbox::MainView& m_view;

    static std::array<qint64, 7> designColors();
    std::array<qint64, 7> m_colorValues = designColors(); // until SetColor applies a setting
    // The picture file last loaded into Image1, or tried, as it was then.
    struct PictureFile {
        QString path;
        qint64 size = -1;
        qint64 modified = -1; // ms since the epoch
        bool operator==(const PictureFile&) const = default;
    };
    PictureFile m_triedPicture;

    bool m_textOnClipboard = false; // as the clipboard last said
    bool m_unloaded = false;
    bool m_reloading = false;
    bool m_refreshing = false;
    std::array<QString, 3> m_recentFiles; // RecentFile1 to RecentFile3
    int m_layoutDepth = 0;
    bool m_selectingTitle = false;
};
