#pragma once
// The import of Windows 3.x Cardfile files: the "Quillbox Import Manager" window reads
// the titles of a Cardfile file's index and the card texts of its data area into a
// scratch card file, quillbox.tmp in the program's folder, and saves that under a name
// the user chooses. The automatic import finds the texts by their length bytes; the
// manual import, its fallback, cuts the data into runs at zero bytes and asks about the
// doubtful ones. The window reads the Cardfile file and writes only the scratch file and
// the file chosen to save to; it never holds the main window's card file open.

#include "cardfile/cardfilelock.h"
#include "platform/commondialog.h"
#include "platform/events.h"
#include "platform/prompts.h"

#include <QWidget>
#include <memory>

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTimer;
namespace qbox
{
class CardSession;
class MainView;
} // namespace qbox
namespace qbox::cardfile
{
class CardFile;
class CardFileError;
} // namespace qbox::cardfile
namespace qbox::core
{
class CardfileBytes;
}

// "&Import *.crd": asks for a Cardfile file and, when it is one, opens the Import window
// for it. While an Import window is open it is brought to the front instead, since
// imports share the scratch file.
void StartImport(qbox::CardSession& session, qbox::MainView& view);

namespace qbox::import
{
// Plugs Import into the main window's File menu (the program's entry does it once).
void plugIn();
} // namespace qbox::import

class Import : public QWidget
{
    Q_OBJECT
public:
    // Imports the Cardfile file importFile, chosen by StartImport. The import starts 500 ms after
    // the window is made. Made with new: once closed, the window deletes itself.
    // The session's folder is where the file is saved by default; Back starts another
    // import from the main window the view stands for.
    // The lock of the scratch file, held while the window lives: another Import window,
    // in this program or another, then uses no scratch file of the same name meanwhile.
    Import(qbox::CardSession& session, qbox::MainView& view, const QString& importFile,
           QWidget* parent = nullptr,
           std::unique_ptr<qbox::cardfile::CardFileLock> scratchLock = {});
    ~Import() override;

    // The Import window not yet closed, or nullptr.
    static Import* openWindow();

    QString ImportedFile;    // the scratch card file
    qint16 RecordNumber = 0; // card texts written into the scratch file so far

    void Timer1_Timer();
    void ImportGo();
    // Writes a new record n into the scratch file: the title, no text yet (zero bytes).
    // Both throw CardFileError when the scratch file cannot be written.
    void SaveTitleToFile(qint16 n, const QString& TitleText);
    // Puts the next text into the next record of the scratch file, encoded.
    void SaveContentsToFile(const QString& RecordContents);
    // The save dialog, the copy to the chosen file, and the window closed.
    void OpenSaveAs();

    void cmdBack_Click();
    void cmdCancel_Click();
    void cmdSave_Click();
    void cmdManImport_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* lblTitle = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Label1 = nullptr;
    QPlainTextEdit* txtFileContents = nullptr;
    QWidget* Picture1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* lblYellow = nullptr;
    QLabel* StatusBar1 = nullptr; // the status bar's first panel
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdManImport = nullptr;
    QLabel* PicLogo = nullptr;
    QTimer* Timer1 = nullptr;
    qbox::platform::CommonDialog CommonDialog1;

    const QString ImportFile; // the Cardfile file being imported
    qbox::CardSession& m_session;
    qbox::MainView& m_view;
    std::unique_ptr<qbox::cardfile::CardFileLock> m_scratchLock;
    // While a scan runs the window stays in being: closing it stops the scan, and the
    // window goes once the scan has returned.
    class Running
    {
    public:
        explicit Running(Import& window) : m_window(window) { m_window.m_running = true; }
        ~Running()
        {
            m_window.m_running = false;
            if (m_window.m_unloaded)
                m_window.deleteLater();
        }

    private:
        Import& m_window;
    };

    void Form_Initialize();
    void createControls();
    void Form_Load();
    qbox::cardfile::CardFile scratchFile() const;
    // Deletes the scratch file, once; false when the window was unloaded already.
    bool Form_Unload();
    // Every button but Cancel, which each scan sets as it goes.
    void setOtherButtonsEnabled(bool enabled);
    // After a failed or stopped scan: save, manual import, back and cancel are offered.
    void waitForUser();
    // The Cardfile file being imported; nullptr (after a message) when it cannot be read.
    std::unique_ptr<qbox::core::CardfileBytes> openImportFile();
    void readFailed(const std::exception& error);
    // A record that could not be written: the scratch file is incomplete, so it goes,
    // and the import ends with a message that says why; "Save as" has nothing to save.
    void scratchWriteFailed(const qbox::cardfile::CardFileError& error);
    // The number of cards to import, asked with the count in the file as the default;
    // 0 for an answer that is no count.
    qint16 askCardCount(const QString& title, int defaultCount,
                        const qbox::platform::InputBoxOptions& options);
    // Reads the titles of cards 1 to count into the scratch file; the offset after the
    // last one, or -1 when the window was closed meanwhile.
    qint64 readTitlesIntoScratch(qbox::core::CardfileBytes& bytes, qint16 count);
    void showFound(const QString& text);
    bool yieldToWindows();

    qbox::platform::PeriodicYield m_yield;
    int m_stepsToClock = 0;
    bool m_running = false;  // a scan runs; the window is not deleted meanwhile
    bool m_unloaded = false; // closed: a running scan stops, nothing more is written
};
