#pragma once
// The General tab: the default card file, the splash window, the main window's toolbar
// and the tray helper.

#include "ui/options/optionstab.h"

class QCheckBox;
class QMenu;
class QAction;
class ClickLabel;
class TrayHelperControl;

// What the General tab holds.
struct GeneralOptions {
    bool systemTray = false;
    bool useDefaultFile = false;
    QString defaultFile; // the label's caption: a path, or NoDefaultFile
    bool noSplash = false;
    bool toolbar = true;
};

class GeneralPage : public OptionsPage
{
    Q_OBJECT
public:
    explicit GeneralPage(OptionsTab& frame);

    GeneralOptions chosen() const;

    void load() override { GetGeneralSettings(); }
    void save() override { SaveGeneral(); }

    void GetGeneralSettings();
    void SaveGeneral();

    void chkNoSplash_Click();
    void chkToolbar_Click();
    void chkUseDefaultFile_Click();
    void chkSystemTray_Click();
    void lblDefaultFile_Click();
    void lblShowtoolbr_Click();
    void Image4_MouseUp(Qt::MouseButton Button);

    // The caption of lblDefaultFile while no default file is chosen.
    static const QString NoDefaultFile;
    // Its caption on the page, in the user's language.
    static QString noDefaultFileCaption();

    // "DefaultFile" as it was read when the dialog opened.
    QString Defaultfile;

private:
    QCheckBox* chkSystemTray = nullptr;
    ClickLabel* Image4 = nullptr;
    QCheckBox* chkUseDefaultFile = nullptr;
    ClickLabel* lblDefaultFile = nullptr;
    QCheckBox* chkNoSplash = nullptr;
    QCheckBox* chkToolbar = nullptr;
    ClickLabel* lblShowtoolbr = nullptr;
    QMenu* mnuContextHelpSysTray = nullptr;
    QAction* mnPicSysTray = nullptr;
    TrayHelperControl* tray = nullptr;


    void show(const GeneralOptions& options);
};
