// The manual import: the fallback for Cardfile files the automatic import cannot read.
// The titles are read as there; the data area is cut into runs at its zero bytes, and a
// run's length decides whether it is a card text, the user deciding the doubtful ones.

#include "import/import.h"

#include "app/commands.h"
#include "cardfile/cardfile.h"
#include "import/reader/cardfileimport.h"
#include "platform/prompts.h"
#include "platform/vbconv.h"

#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

using namespace qbox::core;
using namespace qbox::platform;
using qbox::cardfile::fromAnsi;

void Import::cmdManImport_Click()
{
    qbox::runCommand([this] {
        const Running running(*this);
        cmdCancel->setEnabled(false);
        setOtherButtonsEnabled(false);
        txtFileContents->clear();
        QFile::remove(ImportedFile);
        RecordNumber = 0;
        List1->clear();

        std::unique_ptr<CardfileBytes> bytes = openImportFile();
        if (!bytes)
            return;
        const qint16 TRecords =
            askCardCount(tr("Quillbox Import Manager"), cardCountLowByte(*bytes), {});
        if (TRecords == 0) {
            setOtherButtonsEnabled(true);
            return;
        }
        Picture1->show();
        ProgressBar1->setMaximum(TRecords);

        bool finished = false;
        try {
            const qint64 titlesEnd = readTitlesIntoScratch(*bytes, TRecords);
            if (titlesEnd < 0)
                return;
            int accepted = 0;
            finished = scanRuns(
                *bytes, titlesEnd, [this] { return yieldToWindows(); },
                [](const QByteArray& run, qint64 zeroPosition) {
                    const MsgResult answer = MsgBox(
                        tr("Is the follwing text a valid record\r\r"
                           "Starting here>%1<Ending here")
                            .arg(fromAnsi(trimBlanks(run))),
                        YesNoCancel | Question,
                        tr("Quillbox Manual Import: byte %1").arg(withSignPlace(zeroPosition)));
                    return answer == Yes  ? RunAnswer::Accept
                           : answer == No ? RunAnswer::Drop
                                          : RunAnswer::Stop;
                },
                [this, &accepted](const QByteArray& run) {
                    showFound(QStringLiteral("\r\n") +
                              tr("Record %1").arg(withSignPlace(++accepted)) +
                              QStringLiteral("\r\n--------------\r\n") + fromAnsi(run) +
                              QStringLiteral("\r\n\r\n\r\n"));
                    SaveContentsToFile(fromAnsi(trimBlanks(run)));
                });
        } catch (const CardfileReadError& error) {
            readFailed(error);
            return;
        } catch (const qbox::cardfile::CardFileError& error) {
            scratchWriteFailed(error);
            return;
        }
        if (m_unloaded)
            return;
        if (!finished) { // answered Cancel: what was found so far stays in the scratch file
            waitForUser();
            return;
        }
        bytes.reset();
        cmdSave->setEnabled(true);
        txtFileContents->resize(twipsToPixels(3435), txtFileContents->height());
        cmdManImport->hide();
        PicLogo->show();
        cmdCancel->setEnabled(true);
        setOtherButtonsEnabled(true); // Back too, should the copy fail and the window stay
        Picture1->hide();
        OpenSaveAs();
    });
}
