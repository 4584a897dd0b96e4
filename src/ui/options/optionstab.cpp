#include "ui/options/optionstab.h"

#include "app/commands.h"
#include "app/mainview.h"
#include "platform/events.h"
#include "platform/widgets/keycodes.h"
#include "platform/vbconv.h"
#include "ui/controls.h"
#include "ui/options/backgroundpage.h"
#include "ui/options/colorspage.h"
#include "ui/options/fontspage.h"
#include "ui/options/generalpage.h"
#include "ui/options/passwordpage.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QWindow>

using namespace qbox::platform;
using qbox::ui::makeButton;

namespace
{

struct TabDesign {
    const char* caption;
    const char* toolTip;
};
// clang-format off
const TabDesign Tabs[OptionsTab::TabCount] = {
    {QT_TRANSLATE_NOOP("OptionsTab", "General"), QT_TRANSLATE_NOOP("OptionsTab", "Set General Options")},
    {QT_TRANSLATE_NOOP("OptionsTab", "Fonts"), QT_TRANSLATE_NOOP("OptionsTab", "Set Options for Fonts")},
    {QT_TRANSLATE_NOOP("OptionsTab", "Colors"), QT_TRANSLATE_NOOP("OptionsTab", "Set Options for Colors")},
    {QT_TRANSLATE_NOOP("OptionsTab", "Background"), QT_TRANSLATE_NOOP("OptionsTab", "Set option for background")},
    {QT_TRANSLATE_NOOP("OptionsTab", "Modem"), QT_TRANSLATE_NOOP("OptionsTab", "Set Options for auto-dialing")},
    {QT_TRANSLATE_NOOP("OptionsTab", "Password"), QT_TRANSLATE_NOOP("OptionsTab", "Set options for password protection")},
};
// clang-format on

// The loaders run in this order: the Colors page copies what the Fonts page loaded.
const OptionsTab::Tab LoadOrder[] = {OptionsTab::Fonts,   OptionsTab::Colors,
                                     OptionsTab::Modem,   OptionsTab::Password,
                                     OptionsTab::General, OptionsTab::Background};
// OK saves in this order; the Background page reloads the main window, so it comes last.
const OptionsTab::Tab SaveOrder[] = {OptionsTab::General, OptionsTab::Fonts,
                                     OptionsTab::Modem,   OptionsTab::Password,
                                     OptionsTab::Colors,  OptionsTab::Background};

QPushButton* makeFrameButton(const char* name, const char* caption, QWidget* parent, int left,
                             int top)
{
    QPushButton* button = makeButton(QString::fromLatin1(name), OptionsTab::tr(caption), parent);
    // No button answers Enter, so OK is never pressed by accident.
    button->setAutoDefault(false);
    button->setGeometry(qbox::ui::twipsRect(left, top, 1095, 375));
    return button;
}

} // namespace

OptionsPage::OptionsPage(OptionsTab& frame, int tab) : m_frame(frame), m_tab(tab)
{
    setObjectName(QStringLiteral("Picture1(%1)").arg(tab));
}

void OptionsPage::recordChange()
{
    setChanged(true);
    setApplyEnabled(true);
}

bool OptionsPage::changed() const
{
    return m_frame.changes(m_tab);
}

qbox::platform::CommonDialog& OptionsPage::commonDialog()
{
    return m_frame.CommonDialog1;
}

OptionsTab::OptionsTab(qbox::CardSession& session, qbox::MainView& mainView, QWidget* parent)
    : QDialog(parent), m_session(session), m_mainView(mainView)
{
    setObjectName(QStringLiteral("OptionsTab"));
    setWindowTitle(tr("Quillbox Properties"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(twipsToPixels(6120), twipsToPixels(4755));

    tbsOptions =
        qbox::ui::makeControl<QTabWidget>(QStringLiteral("tbsOptions"), tr("Properties"), this);
    tbsOptions->setGeometry(qbox::ui::twipsRect(105, 120, 5820, 4065));
    // The pages in the order of the tabs; the Modem page's code lives with the dialer, which
    // names its maker (an empty panel stands in where none is named, as in some tests).
    setPage(General, new GeneralPage(*this));
    setPage(Fonts, new FontsPage(*this));
    setPage(Colors, new ColorsPage(*this));
    setPage(Background, new BackgroundPage(*this));
    setPage(Modem,
            pageMakers()[Modem] ? pageMakers()[Modem](*this) : new OptionsPage(*this, Modem));
    setPage(Password, new PasswordPage(*this));
    tbsOptions->setCurrentIndex(General);
    connect(tbsOptions, &QTabWidget::currentChanged, this, &OptionsTab::tbsOptions_Click);

    cmdOK = makeFrameButton("cmdOK", QT_TR_NOOP("OK"), this, 2070, 4275);
    cmdCancel = makeFrameButton("cmdCancel", QT_TR_NOOP("Cancel"), this, 3240, 4275);
    cmdApply = makeFrameButton("cmdApply", QT_TR_NOOP("Apply"), this, 4380, 4260);
    // Every tab shows its caption whole: where the desktop's font needs more room than
    // the design gave, the dialog grows wider and the buttons keep to its right.
    const int wider = tbsOptions->tabBar()->sizeHint().width() + 8 - tbsOptions->width();
    if (wider > 0) {
        setFixedWidth(width() + wider);
        tbsOptions->resize(tbsOptions->width() + wider, tbsOptions->height());
        for (QPushButton* button : {cmdOK, cmdCancel, cmdApply})
            button->move(button->x() + wider, button->y());
    }
    cmdApply->setEnabled(false);
    connect(cmdOK, &QPushButton::clicked, this, &OptionsTab::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &OptionsTab::cmdCancel_Click);
    connect(cmdApply, &QPushButton::clicked, this, &OptionsTab::cmdApply_Click);

    mnuContextApply = new QMenu(this);
    mnuContextApply->setObjectName(QStringLiteral("mnuContextApply"));
    mnuBtnApply = mnuContextApply->addAction(tr("Apply Button, sets option RIGHT NOW"));
    mnuBtnApply->setObjectName(QStringLiteral("mnuBtnApply"));

    // The dialog sees every key before its controls do.
    qApp->installEventFilter(this);
}

OptionsTab::~OptionsTab()
{
    qApp->removeEventFilter(this);
}

std::array<OptionsTab::PageMaker, OptionsTab::TabCount>& OptionsTab::pageMakers()
{
    static std::array<PageMaker, TabCount> makers{};
    return makers;
}

void OptionsTab::setPageMaker(Tab tab, PageMaker maker)
{
    pageMakers()[tab] = maker;
}

void OptionsTab::setPage(Tab tab, OptionsPage* page)
{
    const QSignalBlocker quiet(tbsOptions);
    const int current = tbsOptions->currentIndex();
    if (OptionsPage* old = m_pages.at(tab)) {
        tbsOptions->removeTab(tab);
        delete old;
    }
    m_pages.at(tab) = page;
    // What the page tells of its edits.
    connect(page, &OptionsPage::changesSet, this, [this, tab](bool changed) {
        changeFlag(tab) = changed;
    });
    connect(page, &OptionsPage::applyEnabledSet, this,
            [this](bool enabled) { cmdApply->setEnabled(enabled); });
    connect(page, &OptionsPage::passwordErrorSet, this,
            [this](bool error) { PasswordError = error; });
    tbsOptions->insertTab(tab, page, tr(Tabs[tab].caption));
    tbsOptions->setTabToolTip(tab, tr(Tabs[tab].toolTip));
    if (current >= 0)
        tbsOptions->setCurrentIndex(current);
}

bool& OptionsTab::changeFlag(int tab)
{
    switch (tab) {
    case Fonts:
        return FontChanges;
    case Colors:
        return ColorChanges;
    case Background:
        return BackgroundChanges;
    case Modem:
        return ModemChanges;
    case Password:
        return PasswordChanges;
    default:
        return GeneralChanges;
    }
}

void OptionsTab::Form_Load()
{
    const QRect screenArea = screen()->geometry();
    move(screenArea.x() + (screenArea.width() - width()) / 2,
         screenArea.y() + (screenArea.height() - height()) / 2);
    for (const Tab tab : LoadOrder)
        page(tab)->load();
    tbsOptions->setCurrentIndex(General);
    // Filling the pages is no edit: the dialog opens with nothing to apply.
    cmdApply->setEnabled(false);
    for (int tab = 0; tab < TabCount; ++tab)
        changeFlag(tab) = false;
    PasswordError = false;
    ActiveTab = General;
}

void OptionsTab::tbsOptions_Click()
{
    ActiveTab = qint16(tbsOptions->currentIndex());
    // The Password tab leaves Apply as the tab before it had it.
    if (ActiveTab != Password)
        cmdApply->setEnabled(changes(ActiveTab));
    page(ActiveTab)->selected();
}

bool OptionsTab::Form_KeyDown(int KeyCode, int Shift)
{
    if (KeyCode != KeyTab || Shift != ControlKey)
        return false;
    tbsOptions->setCurrentIndex((tbsOptions->currentIndex() + 1) % TabCount);
    return true;
}

bool OptionsTab::runSaves(const std::function<void()>& saves)
{
    return qbox::runCommand([&] {
        const QScopedValueRollback<bool> saving(m_saving, true);
        saves();
    });
}

void OptionsTab::cmdApply_Click()
{
    runSaves([this] {
        page(ActiveTab)->save();
        cmdApply->setEnabled(false);
        if (PasswordError)
            cmdApply->setEnabled(true);
    });
}

void OptionsTab::cmdOK_Click()
{
    const bool ran = runSaves([this] {
        for (const Tab tab : SaveOrder) {
            if (!changes(tab))
                continue;
            page(tab)->save();
            DoEvents();
        }
    });
    if (ran)
        close();
}

void OptionsTab::cmdApply_MouseUp(Qt::MouseButton Button)
{
    if (Button == Qt::RightButton)
        mnuContextApply->popup(QCursor::pos());
}

void OptionsTab::cmdCancel_Click()
{
    close();
}

void OptionsTab::reject()
{
    cmdCancel_Click();
}

void OptionsTab::closeEvent(QCloseEvent* event)
{
    // Saves that yield keep the dialog until they are done.
    if (m_saving) {
        event->ignore();
        return;
    }
    for (int tab = 0; tab < TabCount; ++tab)
        changeFlag(tab) = false;
    PasswordError = false;
    for (OptionsPage* page : m_pages)
        page->unload();
    event->accept();
}

bool OptionsTab::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int shift = shiftState(*key);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        // Tab with Control is the dialog's alone: Ctrl+Tab selects the next tab, and with
        // Shift or Alt as well it does nothing (the tab strip would go its own way).
        if (tab && (shift & ControlKey)) {
            Form_KeyDown(KeyTab, shift);
            return true;
        }
    } else if (event->type() == QEvent::MouseButtonRelease && watched == cmdApply &&
               cmdApply->isEnabled()) {
        cmdApply_MouseUp(static_cast<QMouseEvent*>(event)->button());
    }
    return QDialog::eventFilter(watched, event);
}

OptionsTab* showOptionsTab(qbox::CardSession& session, qbox::MainView& mainView)
{
    return qbox::ui::showSoleWindow<OptionsTab>([&] {
        // No parent: the main window may be unloaded and loaded again while the dialog
        // stays open. Belonging to the owner's window keeps it off the task bar.
        auto* dialog = new OptionsTab(session, mainView);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->Form_Load();
        if (const QWidget* owner = mainView.window(); owner && owner->windowHandle()) {
            dialog->winId();
            dialog->windowHandle()->setTransientParent(owner->windowHandle());
        }
        return dialog;
    });
}
