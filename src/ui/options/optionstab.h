#pragma once
// The Properties dialog: six tabs over one page each, and OK, Cancel and Apply. The
// frame owns the tab on show, each tab's change flag, the password error and the
// buttons; a page fills its tab when the dialog opens and saves it when Apply or OK
// asks. The dialog is modeless: the main window stays in use while it is open.

#include "platform/commondialog.h"

#include <QDialog>

#include <array>
#include <functional>

class QAction;
class QMenu;
class QPushButton;
class QTabWidget;
class GeneralPage;
class OptionsTab;
namespace qbox
{
class CardSession;
class MainView;
} // namespace qbox

// One tab's page. A tab whose page is not built yet has this empty panel, which loads
// and saves nothing.
class OptionsPage : public QWidget
{
    Q_OBJECT
public:
    OptionsPage(OptionsTab& frame, int tab);

    // The page's loaders, in their order; the frame runs them when the dialog opens.
    virtual void load() {}
    // The page's Save* procedure, run by Apply on its tab and by OK when it has changes.
    virtual void save() {}
    // Runs as the dialog closes: the page lets go of what it holds beyond its controls.
    virtual void unload() {}
    // Runs when its tab is selected, once the frame has set Apply from the tab's flag.
    virtual void selected() {}

signals:
    // What the page tells the frame: its tab counts as changed, or no longer; Apply goes
    // on or off; the last password save was refused, or not.
    void changesSet(bool changed);
    void applyEnabledSet(bool enabled);
    void passwordErrorSet(bool error);

protected:
    // What every handler that records an edit does: the tab counts as changed and Apply
    // comes on.
    void recordChange();
    // The tab's change flag, as OK reads it.
    bool changed() const;
    void setChanged(bool changed) { emit changesSet(changed); }
    void setApplyEnabled(bool enabled) { emit applyEnabledSet(enabled); }
    // The last password save was refused (Apply then stays on).
    void setPasswordError(bool error) { emit passwordErrorSet(error); }
    // The file, font and colour dialog the pages share.
    qbox::platform::CommonDialog& commonDialog();

    OptionsTab& m_frame;
    const int m_tab;
};

class OptionsTab : public QDialog
{
    Q_OBJECT
public:
    // The tabs in the order of the tab strip, counted as ActiveTab counts them.
    enum Tab : qint16 { General, Fonts, Colors, Background, Modem, Password, TabCount };

    // The open card file, and what the pages show of the main window and change in it:
    // the view stands for whichever main window is loaded, as the dialog stays open
    // across reloads.
    OptionsTab(qbox::CardSession& session, qbox::MainView& mainView, QWidget* parent = nullptr);
    qbox::CardSession& session() const { return m_session; }
    qbox::MainView& mainView() const { return m_mainView; }
    ~OptionsTab() override;

    // Puts a page on a tab in place of the one there; the frame takes it over.
    void setPage(Tab tab, OptionsPage* page);
    // How the page of a tab whose code lives above the windows (the Modem page, with the
    // dialer) is made; the program's entry names it once. A tab without a maker gets its
    // own page, or the empty panel.
    using PageMaker = OptionsPage* (*)(OptionsTab& frame);
    static void setPageMaker(Tab tab, PageMaker maker);
    OptionsPage* page(int tab) const { return m_pages.at(tab); }
    // The page of this class, whichever tab it is on; nullptr when no tab has one.
    template <class Page> Page* pageOf() const
    {
        for (OptionsPage* each : m_pages)
            if (auto* found = qobject_cast<Page*>(each))
                return found;
        return nullptr;
    }

    // Runs once per opening: centred on the screen, every page loaded, nothing changed.
    void Form_Load();

    // The tab on show, counted from 0; whether a tab holds an edit OK saves; whether the
    // last password save was refused.
    qint16 activeTab() const { return ActiveTab; }
    bool changes(int tab) const { return const_cast<OptionsTab*>(this)->changeFlag(tab); }
    bool passwordError() const { return PasswordError; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override; // Esc

private:
    friend class OptionsPage; // the pages share the frame's common dialog

    void tbsOptions_Click();
    // Ctrl+Tab selects the next tab, after the last the first; no other key is handled.
    // KeyCode 9 is Tab; Shift holds shift 1, control 2, alt 4. True when the key was used.
    bool Form_KeyDown(int KeyCode, int Shift);
    void cmdOK_Click();
    void cmdApply_Click();
    void cmdApply_MouseUp(Qt::MouseButton Button);
    void cmdCancel_Click();
    // The change flag of a tab.
    bool& changeFlag(int tab);

    qint16 ActiveTab = General;
    bool GeneralChanges = false;
    bool FontChanges = false;
    bool ColorChanges = false;
    bool BackgroundChanges = false;
    bool ModemChanges = false;
    bool PasswordChanges = false;
    bool PasswordError = false;

    QTabWidget* tbsOptions = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdApply = nullptr;
    QMenu* mnuContextApply = nullptr;
    QAction* mnuBtnApply = nullptr;
    // The file and font dialog of the pages.
    qbox::platform::CommonDialog CommonDialog1;

    static std::array<PageMaker, TabCount>& pageMakers();
    // Runs saves as one command: never beside another, and the dialog stays while they
    // yield. False when another command was running.
    bool runSaves(const std::function<void()>& saves);

    qbox::CardSession& m_session;
    qbox::MainView& m_mainView;
    std::array<OptionsPage*, TabCount> m_pages{};
    bool m_saving = false;
};

// The Properties command: makes and loads the dialog when it is not open, and brings it
// forward either way. It belongs to the main window on the desktop.
OptionsTab* showOptionsTab(qbox::CardSession& session, qbox::MainView& mainView);
