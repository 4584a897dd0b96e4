/*
 * Shows and saves a handful of start-up and main-window options through one GeneralOptions value.
 * On load, GetGeneralSettings() gathers that value from the settings, the tray helper and the main
 * window, and show() puts it into the controls. From then on the controls hold the state: click
 * handlers mostly just record a change, which turns Apply on, and SaveGeneral() reads everything
 * back through chosen(). The default file label doubles as data, so its text is either a path or
 * the translated caption for no file, and show() and chosen() convert between that caption and the
 * stored one.
 */
#include "ui/options/generalpage.h"

#include "app/cardsession.h"
#include "app/commands.h"
#include "app/mainview.h"
#include "app/settings.h"
#include "platform/documentsfolder.h"
#include "platform/events.h"
#include "platform/storedvalues.h"
#include "platform/vbconv.h"
#include "platform/widgets/colorvalue.h"
#include "ui/controls.h"
#include "ui/options/clicklabel.h"
#include "ui/options/traycontrol.h"

#include <QAction>
#include <QCheckBox>
#include <QCursor>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>

using namespace qbox::platform;
using qbox::ui::place;
using qbox::ui::makeCheckBox;
using qbox::ui::makeControl;

// Stored as it stands in every language; shown in the user's.
const QString GeneralPage::NoDefaultFile = QStringLiteral(QT_TR_NOOP("No default file selected"));

// The untranslated constant is itself the lookup key, which QT_TR_NOOP marks for the translators.
// With no translation loaded, tr() returns the key, so caption and constant are then the same
// text.
QString GeneralPage::noDefaultFileCaption()
{
    return tr(NoDefaultFile.toLatin1().constData());
}

GeneralPage::GeneralPage(OptionsTab& frame) : OptionsPage(frame, OptionsTab::General)
{
    chkSystemTray = makeCheckBox(QStringLiteral("chkSystemTray"),
                                 tr("Place Quillbox icon in the system tray"), this);
    chkSystemTray->setToolTip(tr("Click here to place a Quillbox icon in the System Tray"));
    place(chkSystemTray, 480, 780, 3435, 315);

    Image4 = makeControl<ClickLabel>(QStringLiteral("Image4"),
                                     tr("Example of icons in the System Tray"), this);
    Image4->setToolTip(tr("Example of icons in the System Tray"));
    Image4->setCursor(Qt::ArrowCursor);
    Image4->setFrameShape(QFrame::Box);
    place(Image4, 780, 1140, 3615, 480);
    // The picture is sized to the room inside the box frame, so the frame shape and the geometry
    // have to be set first.
    Image4->setPixmap(
        QIcon(QStringLiteral(":/icons/trayexample.svg")).pixmap(Image4->contentsRect().size()));
    mnuContextHelpSysTray = new QMenu(this);
    mnuContextHelpSysTray->setObjectName(QStringLiteral("mnuContextHelpSysTray"));
    mnPicSysTray = mnuContextHelpSysTray->addAction(tr("Example of icons in the System Tray"));
    mnPicSysTray->setObjectName(QStringLiteral("mnPicSysTray"));

    chkUseDefaultFile = makeCheckBox(QStringLiteral("chkUseDefaultFile"),
                                     tr("Load default file on start up"), this);
    place(chkUseDefaultFile, 480, 1740, 2415, 255);

    lblDefaultFile = makeControl<ClickLabel>(QStringLiteral("lblDefaultFile"), QString(), this);
    // Stands only until load() runs and show() sets the real text.
    lblDefaultFile->setText(tr("No default file "));
    lblDefaultFile->setToolTip(tr("Click here to change the default file"));
    {
        QPalette palette = lblDefaultFile->palette();
        palette.setColor(QPalette::WindowText, qbox::platform::designBlueShown());
        lblDefaultFile->setPalette(palette);
    }
    place(lblDefaultFile, 780, 2040, 4725, 195);
    // Gives the label the full 4725 twips whatever its present text, as a path set later may be
    // much longer; the height stays as it was.
    lblDefaultFile->resize(twipsToPixels(4725), lblDefaultFile->height());

    chkNoSplash =
        makeCheckBox(QStringLiteral("chkNoSplash"), tr("No Splash Screen on start up"), this);
    place(chkNoSplash, 480, 2400, 2895, 285);

    chkToolbar = makeCheckBox(QStringLiteral("chkToolbar"), QString(), this, tr("Show Toolbar"));
    place(chkToolbar, 480, 3000, 255, 255);
    // The box beside it is "Show Toolbar" to a screen reader already; the label says what
    // a click on it does.
    lblShowtoolbr = makeControl<ClickLabel>(QStringLiteral("lblShowtoolbr"),
                                            tr("Customize the toolbar"), this);
    lblShowtoolbr->setText(tr("Show Toolbar"));
    lblShowtoolbr->setToolTip(tr("Click here to customize the toolbar"));
    // Only the left edge and the size last from here, as the move below sets the top anew. With a
    // box 17 pixels high at y 200, the centre is 208, and a label 13 pixels high goes to 208 - 6 =
    // 202.
    place(lblShowtoolbr, 780, 3030, 1095, 195);
    // The label beside the caption-less box sits on its middle line.
    lblShowtoolbr->move(lblShowtoolbr->x(),
                        chkToolbar->geometry().center().y() - lblShowtoolbr->height() / 2);

    tray = new TrayHelperControl(this);

    // Clicks by the user only: filling the page raises no handler.
    connect(chkNoSplash, &QCheckBox::clicked, this, &GeneralPage::chkNoSplash_Click);
    connect(chkToolbar, &QCheckBox::clicked, this, &GeneralPage::chkToolbar_Click);
    connect(chkUseDefaultFile, &QCheckBox::clicked, this, &GeneralPage::chkUseDefaultFile_Click);
    connect(chkSystemTray, &QCheckBox::clicked, this, &GeneralPage::chkSystemTray_Click);
    connect(lblDefaultFile, &ClickLabel::clicked, this, &GeneralPage::lblDefaultFile_Click);
    connect(lblShowtoolbr, &ClickLabel::clicked, this, &GeneralPage::lblShowtoolbr_Click);
    // Wired to the release rather than the click, because the handler needs to know which button
    // it was.
    connect(Image4, &ClickLabel::released, this, &GeneralPage::Image4_MouseUp);

    // Each call places its second widget right after its first, so the pairs must stay chained in
    // this order.
    setTabOrder(chkSystemTray, chkUseDefaultFile);
    setTabOrder(chkUseDefaultFile, lblDefaultFile);
    setTabOrder(lblDefaultFile, chkNoSplash);
    setTabOrder(chkNoSplash, chkToolbar);
    setTabOrder(chkToolbar, lblShowtoolbr);
}

void GeneralPage::GetGeneralSettings()
{
    const qbox::Settings& options = qbox::settings();
    GeneralOptions loaded;
    loaded.noSplash = options.noSplash();
    loaded.useDefaultFile = options.useDefaultFile();
    Defaultfile = options.defaultFile();
    // Both an empty setting and the stored constant mean that no file is chosen; from here on only
    // the constant stands for it.
    loaded.defaultFile = Defaultfile.isEmpty() ? NoDefaultFile : Defaultfile;
    // The box shows whether the helper is running now, not a stored choice.
    loaded.systemTray = TrayHelperControl::helperRuns();
    loaded.toolbar = m_frame.mainView().toolbarShown();
    show(loaded);
}

void GeneralPage::show(const GeneralOptions& options)
{
    chkNoSplash->setChecked(options.noSplash);
    chkUseDefaultFile->setChecked(options.useDefaultFile);
    lblDefaultFile->setText(options.defaultFile == NoDefaultFile ? noDefaultFileCaption()
                                                                 : options.defaultFile);
    chkSystemTray->setChecked(options.systemTray);
    chkToolbar->setChecked(options.toolbar);
}

GeneralOptions GeneralPage::chosen() const
{
    const QString file = lblDefaultFile->text();
    // The values fill GeneralOptions by position, so they must follow the order of its fields.
    // Four of the five are bools, and swapping two of those would still compile.
    return {chkSystemTray->isChecked(), chkUseDefaultFile->isChecked(),
            file == noDefaultFileCaption() ? NoDefaultFile : file, chkNoSplash->isChecked(),
            chkToolbar->isChecked()};
}

void GeneralPage::chkNoSplash_Click()
{
    recordChange();
}

void GeneralPage::chkToolbar_Click()
{
    recordChange();
}

void GeneralPage::chkSystemTray_Click()
{
    recordChange();
}

void GeneralPage::chkUseDefaultFile_Click()
{
    // Without a chosen file the box alone is nothing to save.
    if (lblDefaultFile->text() != noDefaultFileCaption())
        recordChange();
}

void GeneralPage::lblDefaultFile_Click()
{
    // Run as a command, so the dialog does not open while another command is running.
    qbox::runCommand([this] {
        CommonDialog& dialog = commonDialog();
        dialog.Filter = tr("Card Files (*.qbox)|*.qbox|All Files(*.*)|*.*");
        dialog.Flags = cdl::HideReadOnly;
        dialog.DialogTitle = tr("Select Default File");
        // A cancel ends the click here, quietly, with nothing changed.
        dialog.InitDir = documentsFolder(m_frame.session().CurrentFile());
        dialog.CancelError = true;
        dialog.ShowOpen();
        if (dialog.FileName.isEmpty())
            return;
        // Choosing a file leaves the check box alone; whether the file is loaded at start-up is a
        // separate option.
        lblDefaultFile->setText(dialog.FileName);
        recordChange();
    });
}

void GeneralPage::lblShowtoolbr_Click()
{
    // Acts on the main window directly and records no change on this page.
    qbox::runCommand([this] { m_frame.mainView().customizeToolbar(); });
}

void GeneralPage::Image4_MouseUp(Qt::MouseButton Button)
{
    if (Button != Qt::RightButton)
        return;
    // From the menu key the pointer may be anywhere: the menu then comes up on the picture.
    mnuContextHelpSysTray->popup(
        Image4->underMouse() ? QCursor::pos() : Image4->mapToGlobal(Image4->rect().center()));
}

void GeneralPage::SaveGeneral()
{
    // Taken once, before anything is written, so the whole save works from one set of values even
    // though events run further down.
    const GeneralOptions options = chosen();
    qbox::Settings& stored = qbox::settings();
    stored.setNoSplash(options.noSplash);
    // With no file chosen this stores the untranslated constant, so the setting still reads as no
    // file after a change of language.
    stored.setDefaultFile(options.defaultFile);
    stored.setUseDefaultFile(options.useDefaultFile);
    // Runs on each save, even when the edit was to another option.
    if (options.systemTray)
        tray->PlaceIcon();
    else
        tray->RemoveIcon();
    // Saved, the toolbar shows or goes in the main window.
    stored.setToolbar(options.toolbar);
    DoEvents();
    setApplyEnabled(false);
}

