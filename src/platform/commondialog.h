#pragma once
// The common dialog object: properties that keep their values between uses, and one
// call per dialog. The dialogs themselves come from an injectable provider: Qt's own
// dialogs in the program (the same on every desktop), a scripted provider in tests.

#include "platform/prompts.h"

#include <QString>
#include <stdexcept>

namespace qbox::platform
{

// Raised by a cancelled dialog when CancelError is on.
class DialogCancelled : public std::runtime_error
{
public:
    static constexpr int Number = 32755;
    DialogCancelled() : std::runtime_error("Cancel was selected.") {}
};

namespace cdl
{
inline constexpr int ReadOnly = 0x1;        // open/save: (unused here)
inline constexpr int OverwritePrompt = 0x2; // save: ask before replacing a file
inline constexpr int HideReadOnly = 0x4;    // open/save: no read-only box
inline constexpr int RGBInit = 0x1;         // colour: start from Color
inline constexpr int ScreenFonts = 0x1;     // font: screen fonts
inline constexpr int HelpContext = 1;       // help: the topic of HelpContext
inline constexpr int HelpContents = 3;      // help: contents
inline constexpr int HelpFinder = 11;       // help: the topics window
} // namespace cdl

class CommonDialog;

// What a dialog provider is asked to do. Each returns false when the user cancelled.
class DialogProvider
{
public:
    virtual ~DialogProvider() = default;
    virtual bool open(CommonDialog& dialog) = 0;  // sets dialog.FileName
    virtual bool save(CommonDialog& dialog) = 0;  // sets dialog.FileName
    virtual bool color(CommonDialog& dialog) = 0; // sets dialog.Color
    virtual bool font(CommonDialog& dialog) = 0;  // sets the Font* properties
    virtual void help(CommonDialog& dialog) = 0;
};

// The provider in use: the one set by setDialogProvider, else the default (Qt's dialogs,
// which the program's start puts in place with useQtDialogs).
DialogProvider& dialogProvider();
void setDialogProvider(DialogProvider* replacement); // nullptr restores the default; not owned
void setDefaultDialogProvider(DialogProvider& provider); // not owned

// The path with ".extension" added when its file name holds no dot at all.
QString withDefaultExtension(const QString& path, const QString& extension);

class CommonDialog
{
public:
    QString Filter; // "Description|pattern|Description|pattern"
    QString DialogTitle;
    int Flags = 0;
    QString FileName;
    QString InitDir;
    QString DefaultExt; // save: added, after a dot, to a name typed without one
    quint32 Color = 0;  // 32-bit colour value, red in the low byte
    QString FontName;
    bool FontBold = false;
    bool FontItalic = false;
    double FontSize = 8.25;
    QString HelpFile;
    int HelpCommand = 0;
    int HelpContext = 0;
    bool CancelError = false;

    // Each shows its dialog through the provider. A cancel raises DialogCancelled when
    // CancelError is on and otherwise leaves the properties as they were. A file chosen
    // in ShowOpen or ShowSave leaves its folder as the one the user's files are asked for
    // in next (documentsFolder()).
    void ShowOpen();
    void ShowSave();
    void ShowColor();
    void ShowFont();
    void ShowHelp();
};

// Opens a help topic in the help viewer, through the common dialog's help (a message
// box's Help button does).
void ShowHelpTopic(const HelpTopic& help);

} // namespace qbox::platform
