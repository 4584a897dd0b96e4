// The main window's commands, one row each: where the command sits in the menus, its
// toolbar button, what it runs and when it is enabled. The menu bar, the toolbar, the
// toolbar's customize dialog and the command state are all built from this table.

#include "ui/main/qboxmain.h"

#include "app/commands.h"

#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <algorithm>

namespace
{

enum class Place { File, Print, Edit, View, Bar, Help };

// What opening or closing a card file does to a command.
enum class Switch {
    Leave,    // nothing
    Both,     // the menu item and its button
    MenuOnly, // the menu item only
};

struct Command {
    QAction* qboxmain::*menuItem;
    const char* name; // the menu item's name
    const char* caption;
    // The key that runs it from anywhere in the window, in portable text ("Ctrl+N"), or
    // nullptr. None takes a key a control of the window handles itself (Enter and Escape
    // in the title box, Delete in the list), which is why Add Card is Insert and not
    // Ctrl+Enter. Cut, Copy and Paste keep their usual keys: a text box with the focus
    // takes them for itself, so they work on the box being typed in.
    const char* shortcut;
    Place place;
    // A separator goes before the item: "" for a plain one, or the separator's own name.
    const char* separatorBefore;
    bool enabledAtStart; // the menu item, as the window is created (buttons start enabled)
    int buttonPlace;     // 1 to 14: the button's place on the design toolbar; 0: no button
    const char* buttonKey;
    const char* toolTip;
    void (qboxmain::*handler)();
    Switch onOpen;               // switched on by OpenFileEnables
    Switch onClose;              // switched off by CloseFileDisables
};

using M = qboxmain;
constexpr Switch Leave = Switch::Leave, Both = Switch::Both, MenuOnly = Switch::MenuOnly;

} // namespace

// The table's rows name the window's menu items, which are its own. Captions and tool tips
// are marked for translation here and translated where they are shown.
struct CommandTable {
    static const Command rows[];
};

// clang-format off
const Command CommandTable::rows[] = {
    {&M::mnuNewFile, "mnuNewFile", QT_TRANSLATE_NOOP("qboxmain", "&New"), "Ctrl+N", Place::File,
     nullptr, true, 3, "New", QT_TRANSLATE_NOOP("qboxmain", "New File"), &M::mnuNewFile_Click,
     Leave, Leave},
    {&M::mnuOpenFile, "mnuOpenFile", QT_TRANSLATE_NOOP("qboxmain", "&Open"), "Ctrl+O", Place::File,
     nullptr, true, 1, "Open", QT_TRANSLATE_NOOP("qboxmain", "Open File"), &M::mnuOpenFile_Click,
     Leave, Leave},
    {&M::mnuClose, "mnuClose", QT_TRANSLATE_NOOP("qboxmain", "&Close"), "Ctrl+W", Place::File,
     nullptr, false, 2, "Close", QT_TRANSLATE_NOOP("qboxmain", "Close File"), &M::mnuClose_Click,
     Both, Both},
    {&M::mnuSaveAs, "mnuSaveAs", QT_TRANSLATE_NOOP("qboxmain", "&Save As"), nullptr, Place::File,
     nullptr, false, 0, nullptr, nullptr, &M::mnuSaveAs_Click, Both, Both},
    {&M::mnuImport, "mnuImport", QT_TRANSLATE_NOOP("qboxmain", "&Import *.crd"), nullptr,
     Place::File, "", true, 0, nullptr, nullptr, &M::mnuImport_Click, Leave, Leave},
    {&M::mnuExport, "mnuExport", QT_TRANSLATE_NOOP("qboxmain", "&Export *.txt"), nullptr,
     Place::File, nullptr, false, 0, nullptr, nullptr, &M::mnuExport_Click, Both, Both},
    {&M::mnuPrintAll, "mnuPrintAll", QT_TRANSLATE_NOOP("qboxmain", "All Cards"), nullptr,
     Place::Print, nullptr, false, 0, nullptr, nullptr, &M::mnuPrintAll_Click, Both, Both},
    {&M::mnuPrintCurrentCard, "mnuPrintCurrentCard", QT_TRANSLATE_NOOP("qboxmain", "Current Card"),
     "Ctrl+P", Place::Print, nullptr, false, 14, "Print",
     QT_TRANSLATE_NOOP("qboxmain", "Print Current Card"), &M::mnuPrintCurrentCard_Click, Leave,
     Leave},
    {&M::mnuPrevFile1, "mnuPrevFile1", "PrevFile1", "Ctrl+1", Place::File, "mnuSeperater9", true, 0,
     nullptr, nullptr, &M::mnuPrevFile1_Click, Leave, Leave},
    {&M::mnuPrevFile2, "mnuPrevFile2", "PrevFile2", "Ctrl+2", Place::File, nullptr, true, 0,
     nullptr, nullptr, &M::mnuPrevFile2_Click, Leave, Leave},
    {&M::mnuPrevFile3, "mnuPrevFile3", "PrevFile3", "Ctrl+3", Place::File, nullptr, true, 0,
     nullptr, nullptr, &M::mnuPrevFile3_Click, Leave, Leave},
    {&M::mnuExit, "mnuExit", QT_TRANSLATE_NOOP("qboxmain", "E&xit"), "Ctrl+Q", Place::File, "",
     true, 0, nullptr, nullptr, &M::mnuExit_Click, Leave, Leave},

    {&M::mnuCut, "mnuCut", QT_TRANSLATE_NOOP("qboxmain", "Cu&t"), "Ctrl+X", Place::Edit, nullptr,
     false, 9, "Cut", QT_TRANSLATE_NOOP("qboxmain", "Cut Selected Text"), &M::mnuCut_Click, Leave,
     Leave},
    {&M::mnuCopy, "mnuCopy", QT_TRANSLATE_NOOP("qboxmain", "&Copy"), "Ctrl+C", Place::Edit, nullptr,
     false, 10, "Copy", QT_TRANSLATE_NOOP("qboxmain", "Copy Selected Text"), &M::mnuCopy_Click,
     Leave, Leave},
    {&M::mnuPaste, "mnuPaste", QT_TRANSLATE_NOOP("qboxmain", "&Paste"), "Ctrl+V", Place::Edit,
     nullptr, false, 11, "Paste", QT_TRANSLATE_NOOP("qboxmain", "Paste Selected Text"),
     &M::mnuPaste_Click, Leave, MenuOnly},
    {&M::mnuAddCard, "mnuAddCard", QT_TRANSLATE_NOOP("qboxmain", "&Add Card"), "Ins", Place::Edit,
     "", false, 4, "AddCard", QT_TRANSLATE_NOOP("qboxmain", "Add Card"), &M::mnuAddCard_Click, Both,
     Both},
    {&M::mnuSaveCard, "mnuSaveCard", QT_TRANSLATE_NOOP("qboxmain", "&Save Card"), "Ctrl+S",
     Place::Edit, nullptr, false, 8, "SaveCard",
     QT_TRANSLATE_NOOP("qboxmain", "Save Title Edit or New Card"), &M::mnuSaveCard_Click, Both,
     Both},
    {&M::mnuDeleteCard, "mnuDeleteCard", QT_TRANSLATE_NOOP("qboxmain", "&Delete Card"), nullptr,
     Place::Edit, nullptr, false, 5, "DeleteCard",
     QT_TRANSLATE_NOOP("qboxmain", "Delete Current Card"), &M::mnuDeleteCard_Click, Both, Both},
    {&M::mnuEditTitle, "mnuEditTitle", QT_TRANSLATE_NOOP("qboxmain", "&Edit Title"), "F2",
     Place::Edit, nullptr, false, 6, "EditTitle",
     QT_TRANSLATE_NOOP("qboxmain", "Edit Current Card Title"), &M::mnuEditTitle_Click, Both, Both},
    {&M::mnuCancel, "mnuCancel", QT_TRANSLATE_NOOP("qboxmain", "Ca&ncel Save/Edit"), nullptr,
     Place::Edit, "", false, 7, "Cancel",
     QT_TRANSLATE_NOOP("qboxmain", "Cancel Title Edit or Add New Card"), &M::mnuCancel_Click, Leave,
     Leave},

    {&M::mnuClipboardContents, "mnuClipboardContents",
     QT_TRANSLATE_NOOP("qboxmain", "&Clipboard Contents"), nullptr, Place::View, nullptr, true, 12,
     "ClipboardContents", QT_TRANSLATE_NOOP("qboxmain", "What's on the Clipboard?"),
     &M::mnuClipboardContents_Click, Both, Leave},
    {&M::mnuTechNotes, "mnuTechNotes", QT_TRANSLATE_NOOP("qboxmain", "&Technical Notes"), nullptr,
     Place::View, nullptr, true, 0, nullptr, nullptr, &M::mnuTechNotes_Click, Leave, Leave},

    {&M::mnuSearch, "mnuSearch", QT_TRANSLATE_NOOP("qboxmain", "&Search"), "Ctrl+F", Place::Bar,
     nullptr, true, 0, nullptr, nullptr, &M::mnuSearch_Click, Leave, Leave},
    {&M::mnuDial, "mnuDial", QT_TRANSLATE_NOOP("qboxmain", "&Dial"), nullptr, Place::Bar, nullptr,
     true, 13, "Modem", QT_TRANSLATE_NOOP("qboxmain", "Dial Selected Phone Number"),
     &M::mnuDial_Click, Leave, Leave},
    {&M::mnuProperties, "mnuProperties", QT_TRANSLATE_NOOP("qboxmain", "&Properties"), nullptr,
     Place::Bar, nullptr, true, 0, nullptr, nullptr, &M::mnuProperties_Click, Leave, Leave},

    {&M::mnuHelpContents, "mnuHelpContents", QT_TRANSLATE_NOOP("qboxmain", "&Contents"), "F1",
     Place::Help, nullptr, true, 0, nullptr, nullptr, &M::mnuHelpContents_Click, Leave, Leave},
    {&M::mnuAbout, "mnuAbout", QT_TRANSLATE_NOOP("qboxmain", "&About Quillbox"), nullptr,
     Place::Help, "", true, 0, nullptr, nullptr, &M::mnuAbout_Click, Leave, Leave},
};
// clang-format on

namespace
{

constexpr const auto& Commands = CommandTable::rows;

// The rows with a button, in the design order of the toolbar.
std::vector<const Command*> buttonRows()
{
    std::vector<const Command*> rows;
    for (const Command& command : Commands) {
        if (command.buttonPlace > 0)
            rows.push_back(&command);
    }
    std::sort(rows.begin(), rows.end(),
              [](const Command* a, const Command* b) { return a->buttonPlace < b->buttonPlace; });
    return rows;
}

const Command* rowOfButton(const QString& key)
{
    for (const Command& command : Commands) {
        if (command.buttonKey && key == QLatin1String(command.buttonKey))
            return &command;
    }
    return nullptr;
}

} // namespace

QStringList qboxmain::toolbarButtonKeys()
{
    QStringList keys;
    for (const Command* command : buttonRows())
        keys << QString::fromLatin1(command->buttonKey);
    return keys;
}

QAction* qboxmain::toolbarButton(const QString& key) const
{
    return m_buttons.value(key);
}

void qboxmain::runTableCommand(void (qboxmain::*handler)())
{
    qbox::runCommand([this, handler] { (this->*handler)(); });
}

void qboxmain::createMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));
    auto addMenu = [bar](const char* name, const char* caption) {
        QMenu* menu = bar->addMenu(tr(caption));
        menu->setObjectName(QString::fromLatin1(name));
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    // Each menu comes onto the bar with its first command, so the bar follows the table.
    auto menuOf = [&](Place place) -> QMenu* {
        switch (place) {
        case Place::File:
            if (!mnuFile) {
                mnuFile = addMenu("mnuFile", QT_TR_NOOP("&File"));
                connect(mnuFile, &QMenu::aboutToShow, this, &qboxmain::mnuFile_Click);
            }
            return mnuFile;
        case Place::Print:
            if (!mnuPrintMenu) {
                mnuFile->addSeparator();
                mnuPrintMenu = mnuFile->addMenu(tr("&Print"));
                mnuPrintMenu->setObjectName(QStringLiteral("mnuPrintMenu"));
                mnuPrint = mnuPrintMenu->menuAction();
                mnuPrint->setObjectName(QStringLiteral("mnuPrint"));
            }
            return mnuPrintMenu;
        case Place::Edit:
            return mnuEdit ? mnuEdit : (mnuEdit = addMenu("mnuEdit", QT_TR_NOOP("&Edit")));
        case Place::View:
            return mnuView ? mnuView : (mnuView = addMenu("mnuView", QT_TR_NOOP("&View")));
        case Place::Help:
            return mnuHelp ? mnuHelp : (mnuHelp = addMenu("mnuHelp", QT_TR_NOOP("&Help")));
        case Place::Bar:
            return nullptr;
        }
        return nullptr;
    };

    for (const Command& command : Commands) {
        const QString caption = tr(command.caption); // the recent files' stay as they are
        QMenu* menu = menuOf(command.place);
        if (menu && command.separatorBefore) {
            QAction* separator = menu->addSeparator();
            separator->setObjectName(QString::fromLatin1(command.separatorBefore));
            if (qstrcmp(command.separatorBefore, "mnuSeperater9") == 0)
                mnuSeperater9 = separator;
        }
        QAction* item = menu ? menu->addAction(caption) : bar->addAction(caption);
        item->setObjectName(QString::fromLatin1(command.name));
        item->setEnabled(command.enabledAtStart);
        if (command.shortcut)
            item->setShortcut(QKeySequence(QString::fromLatin1(command.shortcut)));
        connect(item, &QAction::triggered, this,
                [this, handler = command.handler] { runTableCommand(handler); });
        this->*command.menuItem = item;
    }
}

void qboxmain::createToolbar()
{
    Toolbar2 = new QToolBar(clientArea);
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    Toolbar2->setAccessibleName(tr("Toolbar"));
    Toolbar2->setMovable(false);
    Toolbar2->setFloatable(false);
    Toolbar2->setIconSize(QSize(16, 16));
    Toolbar2->setToolButtonStyle(Qt::ToolButtonIconOnly);
    Toolbar2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Toolbar2, &QWidget::customContextMenuRequested, this, [this] { customizeToolbar(); });
    for (const Command* command : buttonRows()) {
        const QString key = QString::fromLatin1(command->buttonKey);
        auto* button = new QAction(this);
        button->setObjectName(QStringLiteral("Toolbar2_") + key);
        button->setData(key);
        button->setToolTip(tr(command->toolTip));
        button->setText(tr(command->toolTip));
        button->setIcon(QIcon(QStringLiteral(":/icons/toolbar/%1.svg").arg(key)));
        connect(button, &QAction::triggered, this, [this, key] { Toolbar2_ButtonClick(key); });
        m_buttons.insert(key, button);
        Toolbar2->addAction(button);
    }
}

void qboxmain::Toolbar2_ButtonClick(const QString& key)
{
    if (const Command* command = rowOfButton(key))
        runTableCommand(command->handler);
}

void qboxmain::switchCommands(bool fileOpen)
{
    for (const Command& command : Commands) {
        const Switch rule = fileOpen ? command.onOpen : command.onClose;
        if (rule == Switch::Leave)
            continue;
        (this->*command.menuItem)->setEnabled(fileOpen);
        if (rule == Switch::Both && command.buttonKey)
            toolbarButton(QString::fromLatin1(command.buttonKey))->setEnabled(fileOpen);
    }
}
