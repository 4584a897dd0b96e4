#include "output/exporttext.h"

#include "app/cardsession.h"
#include "app/failures.h"
#include "app/mainview.h"
#include "app/module1.h"
#include "cardfile/cardfile.h"
#include "output/layout/outputlayout.h"
#include "platform/documentsfolder.h"
#include "platform/prompts.h"

#include <QCoreApplication>
#include <QFileInfo>

using namespace qbox::platform;

namespace qbox::output
{

namespace
{
// The title of the export's boxes.
QString exportTitle()
{
    return QCoreApplication::translate("Export", "Quillbox Export");
}

// The count shown is the file's length over the record length, as it stands: 1.5 for a
// file of 1,005 bytes.
void showCardStatus(const CardSession& session, MainView& view, double quotient)
{
    const qint16 recordNo = session.CurrentRecordNo();
    view.setCardStatus(recordNo != 0 ? viewingText(recordNo, quotient) : QString());
}
} // namespace

void exportCardFile(const CardSession& session, MainView& view)
{
    try {
        const qint16 count = session.count();
        const double quotient =
            double(QFileInfo(session.CurrentFile()).size()) / cardfile::RecordLength;
        view.setCardStatus(QCoreApplication::translate("Export", "Exporting"));
        const QString answer = prompts().inputBox(
            QCoreApplication::translate("Export", "Enter the file name to export to.\r"
                                                  "a '.txt' extension is automatically added"),
            exportTitle(), QCoreApplication::translate("Export", "FileName"));
        if (answer.isEmpty()) {
            showCardStatus(session, view, quotient);
            return;
        }
        // Into the folder of the user's files. The name is taken as typed: a folder or an
        // extension in it is not interpreted.
        const QString folder = documentsFolder(session.CurrentFile());
        const QString output =
            (folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/')) + answer +
            QStringLiteral(".txt");
        QByteArray text;
        text.reserve(qsizetype(count) * (cardfile::RecordLength + 6));
        session.forEachView([&](qint16, const cardfile::CardRecordView& card) {
            qbox::core::appendExportedCard(text, card);
        });
        cardfile::replaceFile(output, text);
        showCardStatus(session, view, quotient);
        MsgBox(QCoreApplication::translate("Export", "%1\rhas been exported to\r%2")
                   .arg(Module1::shownPath(session.CurrentFile()), Module1::shownPath(output)),
               Information, exportTitle());
    } catch (const cardfile::CardFileError& error) {
        MsgBox(withCause(QCoreApplication::translate("Export", "No file open"), error,
                         qbox::logOutput()),
               Information, exportTitle());
    }
}

} // namespace qbox::output
