#pragma once
// Qt's own dialogs behind CommonDialog (not the desktop's native ones, so they look and
// behave the same everywhere), with the translation of the dialog's properties exposed
// for tests.

#include "platform/commondialog.h"

#include <QStringList>

class QFileDialog;

namespace qbox::platform
{

// "Card Files (*.qbox)|*.qbox|All Files(*.*)|*.*" -> {"Card Files (*.qbox)", "All Files (*)"}.
// Patterns are separated by ";" in the filter and by blanks in Qt; "*.*" means every
// file, with or without an extension. A trailing "(...)" in a description is replaced
// by the patterns that really apply.
QStringList qtNameFilters(const QString& filter);

// Sets up an open (save == false) or save dialog from the dialog's properties. A
// FileName holding "*" or "?" is a name filter: the dialog lists the files it matches,
// and the pattern stays in the name field.
void configureFileDialog(QFileDialog& fileDialog, const CommonDialog& dialog, bool save);

// The help file as named, or else a file in the same folder whose name differs only in
// letter case. Empty when there is neither.
QString resolveHelpFile(const QString& path);

// Qt's message boxes, input boxes and dialogs become the defaults of prompts() and
// dialogProvider(): the program's start does it first of all.
void useQtDialogs();

class QtDialogProvider : public DialogProvider
{
public:
    bool open(CommonDialog& dialog) override;
    bool save(CommonDialog& dialog) override;
    bool color(CommonDialog& dialog) override;
    bool font(CommonDialog& dialog) override;
    void help(CommonDialog& dialog) override;
};

} // namespace qbox::platform
