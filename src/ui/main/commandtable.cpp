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

// The table's rows name the window's menu items, which are its own.
struct CommandTable {
    static const Command rows[];
};

// clang-format off
const Command CommandTable::rows[] = {
    {&M::mnuNewFile, "mnuNewFile", "&New", "Ctrl+N", Place::File, nullptr, true,
     3, "New", "New File", &M::mnuNewFile_Click, Leave, Leave},
    {&M::mnuOpenFile, "mnuOpenFile", "&Open", "Ctrl+O", Place::File, nullptr, true,
     1, "Open", "Open File", &M::mnuOpenFile_Click, Leave, Leave},
    {&M::mnuClose, "mnuClose", "&Close", "Ctrl+W", Place::File, nullptr, false,
     2, "Close", "Close File", &M::mnuClose_Click, Both, Both},
    {&M::mnuSaveAs, "mnuSaveAs", "&Save As", nullptr, Place::File, nullptr, false,
     0, nullptr, nullptr, &M::mnuSaveAs_Click, Both, Both},
    {&M::mnuImport, "mnuImport", "&Import *.crd", nullptr, Place::File, "", true,
     0, nullptr, nullptr, &M::mnuImport_Click, Leave, Leave},
    {&M::mnuExport, "mnuExport", "&Export *.txt", nullptr, Place::File, nullptr, false,
     0, nullptr, nullptr, &M::mnuExport_Click, Both, Both},
    {&M::mnuPrintAll, "mnuPrintAll", "All Cards", nullptr, Place::Print, nullptr, false,
     0, nullptr, nullptr, &M::mnuPrintAll_Click, Both, Both},
    {&M::mnuPrintCurrentCard, "mnuPrintCurrentCard", "Current Card", "Ctrl+P", Place::Print,
     nullptr, false, 14, "Print", "Print Current Card", &M::mnuPrintCurrentCard_Click,
     Leave, Leave},
    {&M::mnuPrevFile1, "mnuPrevFile1", "PrevFile1", "Ctrl+1", Place::File, "mnuSeperater9",
     true, 0, nullptr, nullptr, &M::mnuPrevFile1_Click, Leave, Leave},
    {&M::mnuPrevFile2, "mnuPrevFile2", "PrevFile2", "Ctrl+2", Place::File, nullptr, true,
     0, nullptr, nullptr, &M::mnuPrevFile2_Click, Leave, Leave},
    {&M::mnuPrevFile3, "mnuPrevFile3", "PrevFile3", "Ctrl+3", Place::File, nullptr, true,
     0, nullptr, nullptr, &M::mnuPrevFile3_Click, Leave, Leave},
    {&M::mnuExit, "mnuExit", "E&xit", "Ctrl+Q", Place::File, "", true,
     0, nullptr, nullptr, &M::mnuExit_Click, Leave, Leave},

    {&M::mnuCut, "mnuCut", "Cu&t", "Ctrl+X", Place::Edit, nullptr, false,
     9, "Cut", "Cut Selected Text", &M::mnuCut_Click, Leave, Leave},
    {&M::mnuCopy, "mnuCopy", "&Copy", "Ctrl+C", Place::Edit, nullptr, false,
     10, "Copy", "Copy Selected Text", &M::mnuCopy_Click, Leave, Leave},
    {&M::mnuPaste, "mnuPaste", "&Paste", "Ctrl+V", Place::Edit, nullptr, false,
     11, "Paste", "Paste Selected Text", &M::mnuPaste_Click, Leave, MenuOnly},
    {&M::mnuAddCard, "mnuAddCard", "&Add Card", "Ins", Place::Edit, "", false,
     4, "AddCard", "Add Card", &M::mnuAddCard_Click, Both, Both},
    {&M::mnuSaveCard, "mnuSaveCard", "&Save Card", "Ctrl+S", Place::Edit, nullptr, false,
     8, "SaveCard", "Save Title Edit or New Card", &M::mnuSaveCard_Click, Both, Both},
    {&M::mnuDeleteCard, "mnuDeleteCard", "&Delete Card", nullptr, Place::Edit, nullptr, false,
     5, "DeleteCard", "Delete Current Card", &M::mnuDeleteCard_Click, Both, Both},
    {&M::mnuEditTitle, "mnuEditTitle", "&Edit Title", "F2", Place::Edit, nullptr, false,
     6, "EditTitle", "Edit Current Card Title", &M::mnuEditTitle_Click, Both, Both},
    {&M::mnuCancel, "mnuCancel", "Ca&ncel Save/Edit", nullptr, Place::Edit, "", false,
     7, "Cancel", "Cancel Title Edit or Add New Card", &M::mnuCancel_Click, Leave, Leave},

    {&M::mnuClipboardContents, "mnuClipboardContents", "&Clipboard Contents", nullptr, Place::View,
     nullptr, true, 12, "ClipboardContents", "What's on the Clipboard?", &M::mnuClipboardContents_Click,
     Both, Leave},
    {&M::mnuTechNotes, "mnuTechNotes", "&Technical Notes", nullptr, Place::View, nullptr, true,
     0, nullptr, nullptr, &M::mnuTechNotes_Click, Leave, Leave},

    {&M::mnuSearch, "mnuSearch", "&Search", "Ctrl+F", Place::Bar, nullptr, true,
     0, nullptr, nullptr, &M::mnuSearch_Click, Leave, Leave},
    {&M::mnuDial, "mnuDial", "&Dial", nullptr, Place::Bar, nullptr, true,
     13, "Modem", "Dial Selected Phone Number", &M::mnuDial_Click, Leave, Leave},
    {&M::mnuProperties, "mnuProperties", "&Properties", nullptr, Place::Bar, nullptr, true,
     0, nullptr, nullptr, &M::mnuProperties_Click, Leave, Leave},

    {&M::mnuHelpContents, "mnuHelpContents", "&Contents", "F1", Place::Help, nullptr, true,
     0, nullptr, nullptr, &M::mnuHelpContents_Click, Leave, Leave},
    {&M::mnuAbout, "mnuAbout", "&About Quillbox", nullptr, Place::Help, "", true,
     0, nullptr, nullptr, &M::mnuAbout_Click, Leave, Leave},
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
        QMenu* menu = bar->addMenu(QString::fromLatin1(caption));
        menu->setObjectName(QString::fromLatin1(name));
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
        return menu;
    };
    // Each menu comes onto the bar with its first command, so the bar follows the table.
    auto menuOf = [&](Place place) -> QMenu* {
        switch (place) {
        case Place::File:
            if (!mnuFile) {
                mnuFile = addMenu("mnuFile", "&File");
                connect(mnuFile, &QMenu::aboutToShow, this, &qboxmain::mnuFile_Click);
            }
            return mnuFile;
        case Place::Print:
            if (!mnuPrintMenu) {
                mnuFile->addSeparator();
                mnuPrintMenu = mnuFile->addMenu(QStringLiteral("&Print"));
                mnuPrintMenu->setObjectName(QStringLiteral("mnuPrintMenu"));
                mnuPrint = mnuPrintMenu->menuAction();
                mnuPrint->setObjectName(QStringLiteral("mnuPrint"));
            }
            return mnuPrintMenu;
        case Place::Edit:
            return mnuEdit ? mnuEdit : (mnuEdit = addMenu("mnuEdit", "&Edit"));
        case Place::View:
            return mnuView ? mnuView : (mnuView = addMenu("mnuView", "&View"));
        case Place::Help:
            return mnuHelp ? mnuHelp : (mnuHelp = addMenu("mnuHelp", "&Help"));
        case Place::Bar:
            return nullptr;
        }
        return nullptr;
    };

    for (const Command& command : Commands) {
        const QString caption = QString::fromLatin1(command.caption);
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
    Toolbar2->setAccessibleName(QStringLiteral("Toolbar"));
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
        button->setToolTip(QString::fromLatin1(command->toolTip));
        button->setText(QString::fromLatin1(command->toolTip));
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
