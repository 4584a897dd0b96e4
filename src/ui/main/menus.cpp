// The menu bar, the toolbar and how their commands are dispatched.

#include "ui/main/qboxmain.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace
{

// Builds the menu bar and the toolbar and routes their commands to the same handlers. A menu entry
// holds a pointer to a qboxmain method, while a toolbar button holds a text key that
// Toolbar2_ButtonClick turns into such a pointer; both then go through runCommand. The key also
// gives a button its icon path, its object name and its entry in m_buttons, so renaming one means
// changing the commands table and the icon file as well. createToolbar needs clientArea, so
// createControls has to run first.
struct ButtonDesign {
    const char* key;
    const char* toolTip;
};

// The toolbar's buttons in their design order.
constexpr ButtonDesign Buttons[] = {
    {"Open", "Open File"},
    {"Close", "Close File"},
    {"New", "New File"},
    {"AddCard", "Add Card"},
    {"DeleteCard", "Delete Current Card"},
    {"EditTitle", "Edit Current Card Title"},
    {"Cancel", "Cancel Title Edit or Add New Card"},
    {"SaveCard", "Save Title Edit or New Card"},
    {"Cut", "Cut Selected Text"},
    {"Copy", "Copy Selected Text"},
    {"Paste", "Paste Selected Text"},
    {"ClipboardContents", "What's on the Clipboard?"},
    {"Modem", "Dial Selected Phone Number"},
    {"Print", "Print Current Card"},
};

} // namespace

// The order comes from Buttons, since m_buttons is looked up by key and does not keep the design
// order.
QStringList qboxmain::toolbarButtonKeys()
{
    QStringList keys;
    for (const ButtonDesign& button : Buttons)
        keys << QString::fromLatin1(button.key);
    return keys;
}

// An unknown key gives a null pointer, and so does any key before createToolbar has filled
// m_buttons.
QAction* qboxmain::toolbarButton(const QString& key) const
{
    return m_buttons.value(key);
}

void qboxmain::createMenus()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("menuBar"));

    // command == nullptr: the entry exists and does nothing yet.
    auto add = [this](QMenu* menu, const char* name, const QString& caption,
                      void (qboxmain::*command)(), bool enabled = true) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setEnabled(enabled);
        // The method pointer is captured by value because the parameter is gone by the time the
        // entry is clicked.
        if (command)
            connect(action, &QAction::triggered, this, [this, command] { runCommand(command); });
        return action;
    };
    auto addMenu = [bar](const char* name, const QString& caption) {
        QMenu* menu = bar->addMenu(caption);
        menu->setObjectName(QString::fromLatin1(name));
        // The bar shows a menu through its action, which is a separate object, so both get the
        // name and either can be found by it.
        menu->menuAction()->setObjectName(QString::fromLatin1(name));
        return menu;
    };

    mnuFile = addMenu("mnuFile", QStringLiteral("&File"));
    mnuNewFile = add(mnuFile, "mnuNewFile", QStringLiteral("&New"), &qboxmain::mnuNewFile_Click);
    mnuOpenFile =
        add(mnuFile, "mnuOpenFile", QStringLiteral("&Open"), &qboxmain::mnuOpenFile_Click);
    mnuClose = add(mnuFile, "mnuClose", QStringLiteral("&Close"), &qboxmain::mnuClose_Click, false);
    mnuSaveAs =
        add(mnuFile, "mnuSaveAs", QStringLiteral("&Save As"), &qboxmain::mnuSaveAs_Click, false);
    mnuFile->addSeparator();
    mnuImport = add(mnuFile, "mnuImport", QStringLiteral("&Import *.crd"), nullptr);
    mnuExport = add(mnuFile, "mnuExport", QStringLiteral("&Export *.txt"), nullptr, false);
    mnuFile->addSeparator();
    // The addMenu helper puts menus on the bar, so this submenu of File is made directly.
    mnuPrintMenu = mnuFile->addMenu(QStringLiteral("&Print"));
    mnuPrintMenu->setObjectName(QStringLiteral("mnuPrintMenu"));
    // This action is the submenu's own entry in File, so disabling it shuts off the whole submenu.
    mnuPrint = mnuPrintMenu->menuAction();
    mnuPrint->setObjectName(QStringLiteral("mnuPrint"));
    mnuPrintAll = add(mnuPrintMenu, "mnuPrintAll", QStringLiteral("All Cards"), nullptr, false);
    mnuPrintCurrentCard =
        add(mnuPrintMenu, "mnuPrintCurrentCard", QStringLiteral("Current Card"), nullptr, false);
    // Unlike the other separators this one is kept in a member and named, so it can be reached
    // after the menu is built.
    mnuSeperater9 = mnuFile->addSeparator();
    mnuSeperater9->setObjectName(QStringLiteral("mnuSeperater9"));
    mnuPrevFile1 =
        add(mnuFile, "mnuPrevFile1", QStringLiteral("PrevFile1"), &qboxmain::mnuPrevFile1_Click);
    mnuPrevFile2 =
        add(mnuFile, "mnuPrevFile2", QStringLiteral("PrevFile2"), &qboxmain::mnuPrevFile2_Click);
    mnuPrevFile3 =
        add(mnuFile, "mnuPrevFile3", QStringLiteral("PrevFile3"), &qboxmain::mnuPrevFile3_Click);
    mnuFile->addSeparator();
    mnuExit = add(mnuFile, "mnuExit", QStringLiteral("E&xit"), &qboxmain::mnuExit_Click);
    // Runs each time the File menu is about to open, before it is drawn, so changes made there
    // already show. It is connected directly and does not pass through runCommand.
    connect(mnuFile, &QMenu::aboutToShow, this, &qboxmain::mnuFile_Click);

    // Every entry in this menu starts disabled and has to be enabled before it can be chosen.
    mnuEdit = addMenu("mnuEdit", QStringLiteral("&Edit"));
    mnuCut = add(mnuEdit, "mnuCut", QStringLiteral("Cu&t"), nullptr, false);
    mnuCopy = add(mnuEdit, "mnuCopy", QStringLiteral("&Copy"), nullptr, false);
    mnuPaste = add(mnuEdit, "mnuPaste", QStringLiteral("&Paste"), nullptr, false);
    mnuEdit->addSeparator();
    mnuAddCard =
        add(mnuEdit, "mnuAddCard", QStringLiteral("&Add Card"), &qboxmain::mnuAddCard_Click, false);
    mnuSaveCard = add(mnuEdit, "mnuSaveCard", QStringLiteral("&Save Card"),
                      &qboxmain::mnuSaveCard_Click, false);
    mnuDeleteCard = add(mnuEdit, "mnuDeleteCard", QStringLiteral("&Delete Card"),
                        &qboxmain::mnuDeleteCard_Click, false);
    mnuEditTitle = add(mnuEdit, "mnuEditTitle", QStringLiteral("&Edit Title"),
                       &qboxmain::mnuEditTitle_Click, false);
    mnuEdit->addSeparator();
    mnuCancel = add(mnuEdit, "mnuCancel", QStringLiteral("Ca&ncel Save/Edit"),
                    &qboxmain::mnuCancel_Click, false);

    mnuView = addMenu("mnuView", QStringLiteral("&View"));
    mnuClipboardContents =
        add(mnuView, "mnuClipboardContents", QStringLiteral("&Clipboard Contents"), nullptr);
    mnuTechNotes = add(mnuView, "mnuTechNotes", QStringLiteral("&Technical Notes"), nullptr);

    // Commands on the menu bar itself.
    auto addBarCommand = [this, bar](const char* name, const QString& caption) {
        // The action sits on the bar without a menu, so a click triggers it at once and nothing
        // drops down.
        QAction* action = bar->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };
    mnuSearch = addBarCommand("mnuSearch", QStringLiteral("&Search"));
    mnuDial = addBarCommand("mnuDial", QStringLiteral("&Dial"));
    mnuProperties = addBarCommand("mnuProperties", QStringLiteral("&Properties"));

    mnuHelp = addMenu("mnuHelp", QStringLiteral("&Help"));
    mnuHelpContents = add(mnuHelp, "mnuHelpContents", QStringLiteral("&Contents"), nullptr);
    mnuHelp->addSeparator();
    mnuAbout = add(mnuHelp, "mnuAbout", QStringLiteral("&About Quillbox"), nullptr);
}

void qboxmain::createToolbar()
{
    // The toolbar is a child of clientArea and is not added to the main window's toolbar areas, so
    // alignBars has to place it on each resize.
    Toolbar2 = new QToolBar(clientArea);
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    Toolbar2->setAccessibleName(QStringLiteral("Toolbar"));
    Toolbar2->setMovable(false);
    Toolbar2->setFloatable(false);
    Toolbar2->setIconSize(QSize(16, 16));
    Toolbar2->setToolButtonStyle(Qt::ToolButtonIconOnly);
    // With this policy a right click only emits the signal connected below, which opens the
    // customizing step.
    Toolbar2->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Toolbar2, &QWidget::customContextMenuRequested, this, [this] { customizeToolbar(); });
    for (const ButtonDesign& design : Buttons) {
        const QString key = QString::fromLatin1(design.key);
        // The window owns the actions, so taking a button off the toolbar does not delete it and
        // the pointers in m_buttons stay valid.
        auto* button = new QAction(this);
        button->setObjectName(QStringLiteral("Toolbar2_") + key);
        // Lets code that walks the toolbar's actions get back from a button to its key.
        button->setData(key);
        button->setToolTip(QString::fromLatin1(design.toolTip));
        // The icon-only style keeps this text off the button's face.
        button->setText(QString::fromLatin1(design.toolTip));
        // The key is the icon's file name, letter case included: AddCard loads
        // :/icons/toolbar/AddCard.svg.
        button->setIcon(QIcon(QStringLiteral(":/icons/toolbar/%1.svg").arg(key)));
        connect(button, &QAction::triggered, this, [this, key] { Toolbar2_ButtonClick(key); });
        m_buttons.insert(key, button);
        Toolbar2->addAction(button);
    }
}

void qboxmain::Toolbar2_ButtonClick(const QString& key)
{
    // Built once, on the first click. SaveCard, for example, leads to mnuSaveCard_Click, the
    // method the Edit menu's entry runs.
    static const QHash<QString, void (qboxmain::*)()> commands = {
        {QStringLiteral("Open"), &qboxmain::mnuOpenFile_Click},
        {QStringLiteral("Close"), &qboxmain::mnuClose_Click},
        {QStringLiteral("New"), &qboxmain::mnuNewFile_Click},
        {QStringLiteral("AddCard"), &qboxmain::mnuAddCard_Click},
        {QStringLiteral("DeleteCard"), &qboxmain::mnuDeleteCard_Click},
        {QStringLiteral("EditTitle"), &qboxmain::mnuEditTitle_Click},
        {QStringLiteral("Cancel"), &qboxmain::mnuCancel_Click},
        {QStringLiteral("SaveCard"), &qboxmain::mnuSaveCard_Click},
    };
    // A key with no entry must stop here, because a plain value lookup would give a null method
    // pointer to call.
    const auto command = commands.constFind(key);
    if (command != commands.constEnd())
        runCommand(command.value());
}
