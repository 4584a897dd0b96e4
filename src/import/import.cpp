// The Import window: its controls, the start of an import, the automatic import, the
// scratch file and the save step. The manual import is in manualimport.cpp.

#include "import/import.h"

#include "app/cardsession.h"
#include "app/commands.h"
#include "app/failures.h"
#include "app/mainview.h"
#include "app/module1.h"
#include "cardfile/cardfile.h"
#include "cardfile/cardfilelock.h"
#include "import/reader/cardfileimport.h"
#include "platform/documentsfolder.h"
#include "platform/events.h"
#include "platform/prompts.h"
#include "platform/stopsignals.h"
#include "platform/widgets/colorvalue.h"
#include "platform/widgets/qtprompts.h"
#include "platform/vbconv.h"
#include "ui/controls.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>
#include <QTimer>

using namespace qbox::cardfile;
using namespace qbox::core;
using namespace qbox::platform;
using qbox::ui::makeButton;
using qbox::ui::makeControl;
using qbox::ui::makeLabel;

namespace
{

// The one import window of this program: set by the constructor and cleared by Form_Unload. Being
// a QPointer, it also turns null by itself if the window is destroyed.
QPointer<Import> g_openWindow;

const QString ScratchName = QStringLiteral("quillbox.tmp");
// The title of the import's message boxes.
QString importTitle()
{
    return Import::tr("Quillbox Import");
}
const QString HelpFileName = QStringLiteral("Qbox.hlp");

CommonDialog& openDialog()
{
    static CommonDialog dialog; // keeps its properties between imports, as a dialog does
    return dialog;
}

// Writes record n of a card file: in place, or after the last record.
void writeRecord(const CardFile& file, qint16 n, const CardRecord& record)
{
    // In a file of 5 records, n = 5 rewrites the last and n = 6 appends. A higher n would land at
    // 6 as well, so callers must go through new records in order, without gaps.
    file.touch();
    if (n <= file.count())
        file.rewrite(n, record);
    else
        file.append(record);
}

// The scratch file of an import: quillbox.tmp in the program's folder.
QString scratchFilePath()
{
    const QString folder = Module1::AppPath();
    // A folder that is a root ends in its separator already.
    return folder.endsWith(QLatin1Char('/')) ? folder + ScratchName
                                             : folder + QLatin1Char('/') + ScratchName;
}

// The lock of the scratch file for a new import; nullptr, after a message, while another
// window's import uses it or when no lock can be made beside it.
std::unique_ptr<CardFileLock> lockScratchFile()
{
    const QString scratch = scratchFilePath();
    auto lock = std::make_unique<CardFileLock>(scratch);
    switch (lock->tryLock()) {
    case CardFileLock::Result::Locked:
        return lock;
    case CardFileLock::Result::HeldElsewhere:
        MsgBox(Import::tr("Another Quillbox window is importing a file.\r"
                          "Please try again once its import has ended."),
               Exclamation, importTitle());
        return nullptr;
    case CardFileLock::Result::CannotLock:
        MsgBox(qbox::withCause(
                   Import::tr("The import cannot use its scratch file %1: no lock file can be "
                              "made beside it.")
                       .arg(Module1::shownPath(scratch)),
                   lock->cause(), qbox::logImport()),
               Exclamation, importTitle());
        return nullptr;
    }
    return nullptr;
}

void cannotRead(const std::exception& error)
{
    MsgBox(qbox::withCause(Import::tr("The file could not be read:"), error, qbox::logImport()),
           Exclamation, importTitle());
}

} // namespace

void StartImport(qbox::CardSession& session, qbox::MainView& view)
{
    if (Import* open = Import::openWindow()) {
        open->show();
        open->raise();
        open->activateWindow();
        return;
    }
    if (!view.titleOnShow().isEmpty())
        view.UpdateCurrentRecord();

    CommonDialog& dialog = openDialog();
    dialog.Filter = Import::tr("Card Files (*.crd)|*.crd|All Files(*.*)|*.*");
    dialog.Flags = cdl::HideReadOnly;
    dialog.DialogTitle = Import::tr("Select File to Import");
    dialog.FileName.clear();
    dialog.InitDir = documentsFolder(session.CurrentFile());
    dialog.CancelError = true;
    if (!qbox::unlessCancelled([&] { dialog.ShowOpen(); }) || dialog.FileName.isEmpty())
        return;
    const QString importFile = dialog.FileName;

    bool cardfile = false;
    try {
        CardfileBytes bytes(importFile);
        cardfile = hasCardfileSignature(bytes);
    } catch (const NotACardfile&) {
    } catch (const CardfileReadError& error) {
        cannotRead(error);
        return;
    }
    if (!cardfile) {
        MsgBox(Import::tr("Not a Windows 3.1 cardfile"), Information, importTitle());
        return;
    }
    std::unique_ptr<CardFileLock> scratchLock = lockScratchFile();
    if (!scratchLock)
        return;
    (new Import(session, view, importFile, view.window(), std::move(scratchLock)))->show();
    DoEvents();
}

Import::Import(qbox::CardSession& session, qbox::MainView& view, const QString& importFile,
               QWidget* parent, std::unique_ptr<CardFileLock> scratchLock)
    : QWidget(parent, Qt::Dialog), ImportFile(importFile), m_session(session), m_view(view),
      m_scratchLock(std::move(scratchLock))
{
    g_openWindow = this;
    Form_Initialize();
    createControls();
    Form_Load();
}

// Covers a window destroyed without having been closed, for instance along with its parent. After
// a normal close Form_Unload has already run and does nothing more.
Import::~Import()
{
    Form_Unload();
}

Import* Import::openWindow()
{
    return g_openWindow;
}

void Import::Form_Initialize()
{
    QDir::setCurrent(Module1::AppPath());
    ImportedFile = scratchFilePath();
}

void Import::createControls()
{
    setObjectName(QStringLiteral("Import"));
    setWindowTitle(tr("Quillbox Import Manager"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    move(twipsToPixels(2010), twipsToPixels(2055));
    setFixedSize(272, 268);

    lblTitle = makeLabel(QStringLiteral("lblTitle"), tr("Titles"), this);
    lblTitle->setGeometry(8, 6, 256, 16);
    List1 = makeControl<QListWidget>(QStringLiteral("List1"), tr("Titles"), this);
    List1->setGeometry(8, 22, 256, 22);
    List1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lblTitle->setBuddy(List1);

    Label1 = makeLabel(QStringLiteral("Label1"), tr("Card Contents"), this);
    Label1->setGeometry(8, 50, 256, 16);
    txtFileContents =
        makeControl<QPlainTextEdit>(QStringLiteral("txtFileContents"), tr("Card Contents"), this);
    txtFileContents->setGeometry(8, 66, 256, 112);
    txtFileContents->setReadOnly(true);
    txtFileContents->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Label1->setBuddy(txtFileContents);

    cmdBack = makeButton(QStringLiteral("cmdBack"), tr("Back"), this);
    cmdBack->setGeometry(8, 186, 80, 26);
    cmdCancel = makeButton(QStringLiteral("cmdCancel"), tr("Cancel"), this);
    cmdCancel->setGeometry(96, 186, 80, 26);
    cmdSave = makeButton(QStringLiteral("cmdSave"), tr("Save as"), this);
    cmdSave->setGeometry(184, 186, 80, 26);
    cmdManImport = makeButton(QStringLiteral("cmdManImport"), tr("Manual Import"), this);
    cmdManImport->setGeometry(76, 218, 120, 26);
    cmdManImport->hide(); // revealed when the automatic import fails; the logo is seen till then
    PicLogo = makeControl<QLabel>(QStringLiteral("PicLogo"), QStringLiteral("Quillbox"), this);
    PicLogo->setGeometry(76, 216, 120, 30);
    PicLogo->setAlignment(Qt::AlignCenter);
    PicLogo->setPixmap(QIcon(QStringLiteral(":/icons/quillbox.svg")).pixmap(28, 28));

    Picture1 = makeControl<QWidget>(QStringLiteral("Picture1"), QString(), this);
    Picture1->setGeometry(0, 214, 272, 32);
    Picture1->setAutoFillBackground(true);
    ProgressBar1 =
        makeControl<QProgressBar>(QStringLiteral("ProgressBar1"), tr("Progress"), Picture1);
    ProgressBar1->setGeometry(8, 2, 256, 12);
    ProgressBar1->setTextVisible(false);
    lblYellow = makeLabel(QStringLiteral("lblYellow"), QString(), Picture1);
    lblYellow->setGeometry(8, 15, 256, 16);
    lblYellow->setAlignment(Qt::AlignCenter);
    QPalette darkBlue = lblYellow->palette();
    darkBlue.setColor(QPalette::WindowText, qbox::platform::designBlueShown());
    lblYellow->setPalette(darkBlue);

    auto* statusBar = makeControl<QStatusBar>(QStringLiteral("StatusBar"), QString(), this);
    statusBar->setGeometry(0, 246, 272, 22);
    statusBar->setSizeGripEnabled(false);
    StatusBar1 = makeLabel(QStringLiteral("StatusBar1"), QString(), statusBar);
    statusBar->addWidget(StatusBar1, 1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(500);
    connect(Timer1, &QTimer::timeout, this, &Import::Timer1_Timer);

    connect(cmdBack, &QPushButton::clicked, this, &Import::cmdBack_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &Import::cmdCancel_Click);
    connect(cmdSave, &QPushButton::clicked, this, &Import::cmdSave_Click);
    connect(cmdManImport, &QPushButton::clicked, this, &Import::cmdManImport_Click);
}

void Import::Form_Load()
{
    Picture1->hide();
    ProgressBar1->setValue(0);
    cmdSave->setEnabled(false);
    StatusBar1->setText(tr(" Importing %1  ").arg(ImportFile));
    Timer1->start();
}

void Import::Timer1_Timer()
{
    Timer1->stop();
    // Should another command be running just now, the import starts at the next tick.
    if (!qbox::runCommand([this] { ImportGo(); }))
        Timer1->start();
}

void Import::ImportGo()
{
    const Running running(*this);
    cmdCancel->setEnabled(false);
    setOtherButtonsEnabled(false);
    RecordNumber = 0;
    txtFileContents->clear();
    List1->clear();
    // A scratch file left behind by a program that was stopped must not lend its records.
    QFile::remove(ImportedFile);

    std::unique_ptr<CardfileBytes> bytes = openImportFile();
    if (!bytes)
        return;
    const qint16 TRecords = askCardCount(tr("Total Cards To Import"), cardCountLowByte(*bytes),
                                         {QPoint(500, 500), HelpTopic{HelpFileName, 29}});
    if (TRecords == 0) {
        setOtherButtonsEnabled(true);
        return;
    }

    Picture1->show();
    ProgressBar1->setMaximum(TRecords);
    int found = -1;
    try {
        const qint64 titlesEnd = readTitlesIntoScratch(*bytes, TRecords);
        if (titlesEnd < 0)
            return;
        ProgressBar1->setValue(0);
        found = scanTexts(
            *bytes, titlesEnd, TRecords, [this] { return yieldToWindows(); },
            [this, count = 0](const QByteArray& text) mutable {
                SaveContentsToFile(fromAnsi(text));
                showFound(tr("Record %1").arg(withSignPlace(++count)) +
                          QStringLiteral("\r\n------------------\r\n") + fromAnsi(text) +
                          QStringLiteral("\r\n\r\n"));
            });
    } catch (const CardfileReadError& error) {
        readFailed(error);
        return;
    } catch (const CardFileError& error) {
        scratchWriteFailed(error);
        return;
    }
    if (found < 0)
        return;
    bytes.reset();

    if (found == TRecords) {
        cmdSave->setEnabled(true);
        cmdCancel->setEnabled(true);
        setOtherButtonsEnabled(true);
        Picture1->hide();
        OpenSaveAs();
        return;
    }
    RecordNumber = 0;
    MsgBox(tr("A long record has caused an error in the import process\r\r"
              "You can save the file and scan for an \r"
              "invalid record or use manual import"),
           Information | MsgBoxHelpButton, importTitle(), HelpTopic{HelpFileName, 30});
    cmdManImport->show();
    PicLogo->hide();
    waitForUser();
}

void Import::SaveTitleToFile(qint16 n, const QString& TitleText)
{
    CardRecord record;
    record.Title = fitField(toAnsi(TitleText), TitleLength);
    record.Contents = QByteArray(ContentsLength, '\0'); // no text yet, and no blanks either
    record.VersionTag = CurrentVersionTag;
    writeRecord(scratchFile(), n, record);
    lblYellow->setText(tr("Getting Title %1").arg(n));
    ProgressBar1->setValue(n);
}

void Import::SaveContentsToFile(const QString& RecordContents)
{
    // Past the last record a card file can hold nothing is written.
    if (RecordNumber == MaxRecords)
        return;
    const qint16 n = ++RecordNumber;
    const CardFile scratch = scratchFile();
    scratch.touch();
    // A text beyond the last title makes a record of its own, with an empty title.
    CardRecord record = n <= scratch.count() ? scratch.read(n) : CardRecord::fromText({}, {});
    record.Contents = fitField(toAnsi(EncodeText(RecordContents)), ContentsLength);
    writeRecord(scratch, n, record);
    lblYellow->setText(tr("Getting Record %1").arg(n));
    ProgressBar1->setValue(n); // beyond the maximum it is simply not shown
}

void Import::OpenSaveAs()
{
    CommonDialog1.CancelError = true;
    CommonDialog1.Filter = tr("All files (*.*)|*.*");
    CommonDialog1.Flags = cdl::OverwritePrompt | cdl::HideReadOnly;
    CommonDialog1.FileName = QStringLiteral("*.qbox");
    CommonDialog1.DefaultExt = QStringLiteral("qbox");
    CommonDialog1.InitDir = documentsFolder(m_session.CurrentFile());
    const bool chosen = qbox::unlessCancelled([&] { CommonDialog1.ShowSave(); }) &&
                        !CommonDialog1.FileName.isEmpty();
    if (chosen) {
        // A card file a window has open, this program's or another's, is not replaced
        // under it; held for the copy, the file stays closed to other windows meanwhile.
        const QString target = CommonDialog1.FileName;
        CardFileLock lock(target);
        if (lock.tryLock() == CardFileLock::Result::HeldElsewhere) {
            MsgBox(tr("The card file %1 is open in a Quillbox window.")
                       .arg(Module1::shownPath(target)),
                   Exclamation);
            return;
        }
        // A copy that fails leaves the window open, so that "Save as" can be tried again.
        if (!qbox::skipOnFailure([&] { scratchFile().copyTo(target); }))
            return;
    }
    close();
}

void Import::cmdSave_Click()
{
    // Goes through runCommand, as the timer does, so the save does not start while another command
    // is running.
    qbox::runCommand([this] { OpenSaveAs(); });
}

void Import::cmdCancel_Click()
{
    RecordNumber = 0;
    close();
}

void Import::cmdBack_Click()
{
    RecordNumber = 0;
    // Closing clears g_openWindow and frees the scratch lock, and StartImport needs both, or it
    // would raise the old window or find the file in use.
    close();
    // Captures the session and the view themselves and not this: the window is due for deletion
    // and may be gone while the file dialog is up.
    qbox::runCommand([&session = m_session, &view = m_view] { StartImport(session, view); });
}

void Import::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    // While an import runs, ImportGo is still on the stack and goes on using the members, so the
    // window must not be deleted from here. The clean-up above has been done in either case.
    if (!m_running)
        deleteLater();
    event->accept();
}

// Gives up what the window holds, once: closeEvent and the destructor both call it, and only the
// first call does the work and returns true.
bool Import::Form_Unload()
{
    if (m_unloaded)
        return false;
    // Also the stop signal for a running scan, which sees it through yieldToWindows.
    m_unloaded = true;
    if (g_openWindow == this)
        g_openWindow = nullptr;
    // Deleted while the lock is still held. The other way round, another window could take the
    // lock and start its scratch file, only to have it deleted here.
    QFile::remove(ImportedFile); // a file that cannot be deleted is left
    m_scratchLock.reset();
    return true;
}

// Builds a new CardFile on the path at each call, so no object is kept that could outlast the
// file's deletion.
CardFile Import::scratchFile() const
{
    // The copy to the chosen file is flushed as every card file is.
    return CardFile(ImportedFile, CardFile::Flushing::Scratch);
}

void Import::setOtherButtonsEnabled(bool enabled)
{
    cmdBack->setEnabled(enabled);
    cmdManImport->setEnabled(enabled);
    // "Save as" stays off until there is something to save.
    if (!enabled)
        cmdSave->setEnabled(false);
}

// The state after an import that did not complete: the user can cancel, go back, import manually
// or, if a scratch file exists, save what it holds. "Save as" is decided here because
// setOtherButtonsEnabled(true) leaves it alone.
void Import::waitForUser()
{
    cmdCancel->setEnabled(true);
    cmdSave->setEnabled(QFile::exists(ImportedFile)); // nothing to save when nothing was read
    setOtherButtonsEnabled(true);
    Picture1->hide();
}

std::unique_ptr<CardfileBytes> Import::openImportFile()
{
    try {
        return std::make_unique<CardfileBytes>(ImportFile);
    } catch (const CardfileReadError& error) {
        readFailed(error);
        return nullptr;
    }
}

void Import::readFailed(const std::exception& error)
{
    cannotRead(error);
    waitForUser();
}

void Import::scratchWriteFailed(const CardFileError& error)
{
    RecordNumber = 0;
    QFile::remove(ImportedFile);
    MsgBox(qbox::withCause(tr("The import has stopped: the cards read could not be written to "
                              "its scratch file %1.")
                               .arg(Module1::shownPath(ImportedFile)),
                           error),
           Exclamation, importTitle());
    waitForUser();
}

qint16 Import::askCardCount(const QString& title, int defaultCount, const InputBoxOptions& options)
{
    const QString answer =
        prompts().inputBox(tr("If the file to import contains more than 255 cards,\r"
                              "please enter the correct number of cards here.\r"
                              "Click okay to continue."),
                           title, QString::number(defaultCount), options);
    const double count = roundHalfEven(leadingNumberFromText(answer));
    // Beyond what a record number reaches an answer counts as no answer.
    if (!(count >= 1 && count <= MaxRecords))
        return 0;
    return qint16(count);
}

// Returns what readTitles returns, the position scanTexts continues from. The list is cleared for
// each title, so it shows just the latest one.
qint64 Import::readTitlesIntoScratch(CardfileBytes& bytes, qint16 count)
{
    return readTitles(
        bytes, count, [this] { return yieldToWindows(); },
        [this](int n, const QByteArray& title) {
            List1->clear();
            List1->addItem(fromAnsi(title));
            SaveTitleToFile(qint16(n), fromAnsi(title));
        });
}

void Import::showFound(const QString& text)
{
    txtFileContents->clear();
    txtFileContents->setPlainText(promptDisplayText(text));
}

bool Import::yieldToWindows()
{
    // The scans yield before every byte; the clock is looked at every few thousand.
    if (--m_stepsToClock <= 0) {
        m_stepsToClock = 4096;
        m_yield();
    }
    // Asked to end, the program stops the import as Cancel does: the window closes and
    // the scratch file goes.
    if (stopRequested() && !m_unloaded)
        close();
    return !m_unloaded;
}
