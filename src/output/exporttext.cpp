#include "output/exporttext.h"

#include "app/cardsession.h"
#include "app/failures.h"
#include "app/mainview.h"
#include "cardfile/cardfile.h"
#include "output/layout/outputlayout.h"
#include "platform/documentsfolder.h"
#include "platform/widgets/prompts.h"

#include <QFileInfo>

using namespace qbox::platform;

namespace qbox::output
{

namespace
{
const QString ExportTitle = QStringLiteral("Quillbox Export");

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
        view.setCardStatus(QStringLiteral("Exporting"));
        const QString answer =
            prompts().inputBox(QStringLiteral("Enter the file name to export to.\r"
                                              "a '.txt' extension is automatically added"),
                               ExportTitle, QStringLiteral("FileName"));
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
        MsgBox(session.CurrentFile() + QStringLiteral("\rhas been exported to\r") + output,
               Information, ExportTitle);
    } catch (const cardfile::CardFileError& error) {
        MsgBox(withCause(QStringLiteral("No file open"), error, qbox::logOutput()), Information,
               ExportTitle);
    }
}

} // namespace qbox::output
