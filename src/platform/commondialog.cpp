#include "commondialog.h"
#include "qtdialogs.h"

namespace qbox::platform
{

namespace
{

DialogProvider* g_replacement = nullptr;

// Runs one dialog; a cancel puts every property back as it was before the dialog,
// whatever the provider did meanwhile, and raises the cancel error when asked to.
template <typename Show> void runDialog(CommonDialog& dialog, Show show)
{
    const CommonDialog before = dialog;
    if (show(dialogProvider()))
        return;
    dialog = before;
    if (dialog.CancelError)
        throw DialogCancelled();
}

} // namespace

DialogProvider& dialogProvider()
{
    static QtDialogProvider qtDialogs;
    return g_replacement ? *g_replacement : qtDialogs;
}

void setDialogProvider(DialogProvider* replacement)
{
    g_replacement = replacement;
}

void CommonDialog::ShowOpen()
{
    runDialog(*this, [this](DialogProvider& p) { return p.open(*this); });
}

void CommonDialog::ShowSave()
{
    runDialog(*this, [this](DialogProvider& p) { return p.save(*this); });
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

} // namespace qbox::platform
