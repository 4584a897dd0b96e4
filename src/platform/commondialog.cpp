#include "platform/commondialog.h"
#include "platform/documentsfolder.h"
#include "platform/filenames.h"
#include "platform/programfolder.h"
#include "platform/prompts.h"

#include <QDir>

#include <QFileInfo>

namespace qbox::platform
{

namespace
{

DialogProvider* g_replacement = nullptr;
DialogProvider* g_default = nullptr;

// Runs one dialog and says whether it was answered. A cancel puts every property back as
// it was before the dialog, whatever the provider did meanwhile, and raises the cancel
// error when asked to.
template <typename Show> bool runDialog(CommonDialog& dialog, Show show)
{
    const CommonDialog before = dialog;
    if (show(dialogProvider()))
        return true;
    dialog = before;
    if (dialog.CancelError)
        throw DialogCancelled();
    return false;
}

// A file chosen whose name the toolkit could not keep (its bytes are not valid UTF-8)
// would be another file, or a new one: it is refused, and the dialog counts as cancelled.
bool keptName(const CommonDialog& dialog)
{
    if (nameKeptExactly(dialog.FileName))
        return true;
    MsgBox(nameNotKeptMessage(dialog.FileName), Exclamation);
    return false;
}

} // namespace

DialogProvider& dialogProvider()
{
    if (g_replacement)
        return *g_replacement;
    if (!g_default)
        qFatal("No dialogs in place: the program's start puts Qt's there (useQtDialogs)");
    return *g_default;
}

void setDialogProvider(DialogProvider* replacement)
{
    g_replacement = replacement;
}

void setDefaultDialogProvider(DialogProvider& provider)
{
    g_default = &provider;
}

QString withDefaultExtension(const QString& path, const QString& extension)
{
    if (extension.isEmpty() || path.isEmpty() ||
        QFileInfo(path).fileName().contains(QLatin1Char('.')))
        return path;
    return path + QLatin1Char('.') + extension;
}

void CommonDialog::ShowOpen()
{
    if (runDialog(*this, [this](DialogProvider& p) { return p.open(*this) && keptName(*this); }))
        rememberDocumentsFolder(FileName);
}

void CommonDialog::ShowSave()
{
    if (!runDialog(*this, [this](DialogProvider& p) { return p.save(*this) && keptName(*this); }))
        return;
    FileName = withDefaultExtension(FileName, DefaultExt);
    rememberDocumentsFolder(FileName);
}

void CommonDialog::ShowColor()
{
    runDialog(*this, [this](DialogProvider& p) { return p.color(*this); });
}

// A cancelled font dialog hands back the presets (and raises only with CancelError,
// which a dialog object shared with the file dialogs may still have on).
void CommonDialog::ShowFont()
{
    runDialog(*this, [this](DialogProvider& p) { return p.font(*this); });
}

void CommonDialog::ShowHelp()
{
    dialogProvider().help(*this);
}

void ShowHelpTopic(const HelpTopic& help)
{
    CommonDialog dialog;
    dialog.HelpFile = help.file;
    if (QFileInfo(help.file).isRelative()) {
        const QString found = findProgramFile(help.file);
        dialog.HelpFile = found.isEmpty() ? QDir(programFolder()).filePath(help.file) : found;
    }
    dialog.HelpCommand = cdl::HelpContext;
    dialog.HelpContext = help.context;
    dialog.ShowHelp();
}

} // namespace qbox::platform
