#include "ui/main/qboxmain.h"

#include "app/cardsession.h"
#include "app/commands.h"
#include "app/failures.h"
#include "app/module1.h"
#include "app/settings.h"
#include "cardfile/cardfile.h"
#include "platform/events.h"
#include "platform/storedvalues.h"
#include "platform/widgets/keycodes.h"
#include "platform/vbconv.h"
#include "platform/widgets/windowplace.h"
#include "ui/controls.h"
#include "ui/main/cardboxes.h"
#include "ui/main/statusbar.h"
#include "ui/main/titlelist.h"
#include "ui/pictures.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QResizeEvent>
#include <QTimer>
#include <QToolBar>

using namespace Module1;
using namespace qbox::platform;
using qbox::skipOnFailure;
using qbox::ui::makeControl;

namespace
{
// The scratch file that lets the load run the same steps when no card file is opened.
const QString PlaceholderFile = QStringLiteral("okznotufydwo");
} // namespace

qboxmain::qboxmain(qbox::CardSession& session, qbox::MainView& view, QWidget* parent)
    : QMainWindow(parent), m_session(session), m_view(view)
{
    setObjectName(QStringLiteral("qboxmain"));
    setWindowTitle(QStringLiteral("Quillbox"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/quillbox.svg")));
    // Design place and size of the window: 600, 1515 and 7680 x 4575 twips. The place
    // stays where the restore of the saved geometry stops before it; where the window
    // system places windows itself, the place is not ours to give.
    if (windowPlacesKnown())
        move(twipsToPixels(600), twipsToPixels(1515));
    resize(twipsToPixels(7680), twipsToPixels(4575));

    m_designFont = QFont(QStringLiteral("Arial"));
    m_designFont.setPointSizeF(8.25);
    m_designFont.setItalic(true);

    createControls();
    createMenus();
    createToolbar();
    watchClipboard();
    qbox::setBeforeEachCommand(this, [this] { writeBackPendingText(); });
    followSettings();
    followSession();
    Form_Initialize();
}

qboxmain::~qboxmain() = default;

void qboxmain::createControls()
{
    clientArea = new qbox::ui::DrawingSurface(this);
    clientArea->setObjectName(QStringLiteral("clientArea"));
    clientArea->setPicture(qbox::ui::builtInPicture(qbox::ui::BuiltInPicture::WindowStrip));
    // The client area is placed by the window itself, not as the frame's central widget:
    // the frame moves its central widget through an animation object, and the layout pass
    // that a resize runs lets window events run, which must not happen inside it.
    clientArea->installEventFilter(this);
    menuBar()->installEventFilter(this);
    // Card files dropped from a file manager open here; the text boxes keep the drops of
    // text they take.
    setAcceptDrops(true);

    StatusBar1 = new StatusBar(clientArea);
    StatusBar1->setPanelText(1, tr("No Card File Open "));
    StatusBar1->setPanelToolTip(1, tr("Current File Path"));
    StatusBar1->setPanelText(2, tr("0 Cards"));
    StatusBar1->setPanelToolTip(2, tr("Card Status"));

    txtName = makeControl<QLineEdit>(QStringLiteral("txtName"), tr("Card title"), clientArea);
    txtName->setGeometry(16, TitleTopBelowToolbar, 311, 24);
    txtName->setValidator(new FieldWidthValidator(qbox::cardfile::TitleLength, txtName));
    txtName->hide();
    txtName->installEventFilter(this);

    txtComments = makeControl<CardTextEdit>(QStringLiteral("txtComments"), tr("Card text"),
                                            clientArea, qbox::cardfile::ContentsLength);
    txtComments->setGeometry(16, 80, 311, 145);
    txtComments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtComments->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    txtComments->setTabChangesFocus(true);
    txtComments->installEventFilter(this);

    List1 = makeControl<TitleList>(QStringLiteral("List1"), tr("Card titles"), clientArea);
    List1->setTitleModel(&m_session.titles()); // the open file's titles, as the session lists them
    List1->setGeometry(351, 44, 145, 199);
    applyColor(WindowColor::ListFont, colorValue(WindowColor::ListFont));
    applyColor(WindowColor::List, colorValue(WindowColor::List));
    {
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setStyleHint(QFont::SansSerif);
        font.setPointSizeF(8.25);
        List1->setFont(font);
    }
    List1->hide();
    List1->installEventFilter(this);
    List1->viewport()->installEventFilter(this);
    // The card on show follows the selected title, whoever moves it; focus alone, which
    // only makes a row current, chooses nothing.
    connect(List1, &TitleList::selectedRowChanged, this, [this](int row) {
        if (row < 0)
            return;
        if (m_selectingTitle)
            List1_Click();
        else
            qbox::runCommand([this, row] { titleChosen(row); });
    });
    // While a new card is typed, a click on the highlighted title shows that card too.
    connect(List1, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (m_session.CardUnsaved() && !m_session.EditingTitle() &&
            index.row() == List1->selectedRow())
            qbox::runCommand([this, row = index.row()] { titleChosen(row); });
    });

    txtWarning =
        makeControl<QLineEdit>(QStringLiteral("txtWarning"), tr("Unsaved card"), clientArea);
    txtWarning->setReadOnly(true);
    txtWarning->setFocusPolicy(Qt::NoFocus);
    txtWarning->setAlignment(Qt::AlignCenter);
    txtWarning->setGeometry(0, 264, 162, 19);
    {
        QPalette palette = txtWarning->palette();
        palette.setColor(QPalette::Text, QColor(0x80, 0x40, 0x00));
        txtWarning->setPalette(palette);
        QFont font(QStringLiteral("Times New Roman"));
        font.setStyleHint(QFont::Serif);
        font.setPointSizeF(9.75);
        font.setBold(true);
        txtWarning->setFont(font);
    }
    txtWarning->hide();

    Picture1 = makeControl<QWidget>(QStringLiteral("Picture1"), QString(), clientArea);
    Picture1->setGeometry(0, 284, 269, 21);
    ProgressBar1 =
        makeControl<QProgressBar>(QStringLiteral("ProgressBar1"), tr("Loading titles"), Picture1);
    ProgressBar1->setGeometry(0, 0, 194, 18);
    ProgressBar1->setTextVisible(false);
    Picture1->hide();

    Image1 = makeControl<QLabel>(QStringLiteral("Image1"), QString(), clientArea);
    Image1->move(272, 252);
    Image1->setPixmap(qbox::ui::builtInPicture(qbox::ui::BuiltInPicture::BackgroundTile));
    Image1->resize(Image1->pixmap().size());
    Image1->hide();

    lblContentsTip = makeControl<QLabel>(QStringLiteral("lblContentsTip"), QString(), clientArea);
    lblContentsTip->setGeometry(8, 72, 13, 13);
    lblContentsTip->setCursor(Qt::IBeamCursor);

    Displayer = new QTimer(this);
    Displayer->setObjectName(QStringLiteral("Displayer"));
    Displayer->setInterval(1000);
    connect(Displayer, &QTimer::timeout, this, &qboxmain::Displayer_Timer);
    Displayer->start();

    ToolBarTimer = new QTimer(this);
    ToolBarTimer->setObjectName(QStringLiteral("ToolBarTimer"));
    ToolBarTimer->setInterval(500);
    connect(ToolBarTimer, &QTimer::timeout, this, &qboxmain::ToolBarTimer_Timer);
    ToolBarTimer->start();

    ToolBarLoadTimer = new QTimer(this);
    ToolBarLoadTimer->setObjectName(QStringLiteral("ToolBarLoadTimer"));
    connect(ToolBarLoadTimer, &QTimer::timeout, this, &qboxmain::ToolBarLoadTimer_Timer);

    PrintDisplay = new QTimer(this);
    PrintDisplay->setObjectName(QStringLiteral("PrintDisplay"));
    PrintDisplay->setInterval(5);
    connect(PrintDisplay, &QTimer::timeout, this, &qboxmain::PrintDisplay_Timer);
}

void qboxmain::Form_Initialize()
{
    qbox::settings().setAppDir(AppPath());
    QDir::setCurrent(AppPath());
    m_session.endEdit();
}

void qboxmain::followSettings()
{
    // What the Properties dialog saves shows at once, as it is saved.
    qbox::Settings& options = qbox::settings();
    connect(&options, &qbox::Settings::colorChanged, this, &qboxmain::applyColor);
    connect(&options, &qbox::Settings::fontChanged, this,
            [this](qbox::WindowFont which, const qbox::FontChoice& font) {
                applyFont(which, {font.face, font.bold, font.italic, font.size});
            });
    connect(&options, &qbox::Settings::toolbarChanged, this, &qboxmain::showToolbar);
    connect(&options, &qbox::Settings::recentFilesChanged, this, &qboxmain::showRecentFiles);
}

void qboxmain::followSession()
{
    connect(&m_session, &qbox::CardSession::fileOpened, this, [this] {
        RefreshFileNameBox();
        OpenFileEnables();
    });
    connect(&m_session, &qbox::CardSession::fileSavedAs, this, &qboxmain::RefreshFileNameBox);
    connect(&m_session, &qbox::CardSession::fileClosed, this, [this] {
        CloseFileDisables();
        StatusBar1->setPanelText(1, tr("No File Open"));
    });
    connect(&m_session, &qbox::CardSession::titlesChanged, this, &qboxmain::RefreshList);
    connect(&m_session, &qbox::CardSession::recordShown, this, &qboxmain::cardShown);
    connect(&m_session, &qbox::CardSession::editStateChanged, this, [this] {
        if (m_session.CardUnsaved())
            editStarted();
    });
}

void qboxmain::stopFollowing()
{
    disconnect(&m_session, nullptr, this, nullptr);
    disconnect(&qbox::settings(), nullptr, this, nullptr);
}

void qboxmain::Form_Load()
{
    // The load names, opens and lists the file itself, step by step; what it does to the
    // session shows through its own steps.
    const QSignalBlocker quiet(m_session);
    skipOnFailure([&] { DisplayFileList(); });
    skipOnFailure([&] { SetColor(); });
    skipOnFailure([&] { SetTopLeft(); });
    skipOnFailure([&] { SetFonts(); });
    skipOnFailure([&] { SetBackGround(); });
    skipOnFailure([&] {
        GetToolBarSetting();
        if (Toolbar)
            SetToolBarTimerInterval();
        else
            Toolbar2->hide();
    });
    skipOnFailure([&] {
        if (!m_session.isOpen()) {
            if (qbox::settings().useDefaultFile())
                m_session.setCurrentFile(qbox::settings().defaultFile());
        }
    });
    // A card file another window has open is not opened here as well, and a file that
    // is no card file is not opened at all. A default file in a folder that does not
    // exist stays named, though no lock is taken, so nothing is ever written into it: the
    // refresh below says that it cannot be read.
    skipOnFailure([&] {
        if (m_session.isOpen() &&
            !QFileInfo(QFileInfo(m_session.CurrentFile()).absolutePath()).isDir())
            return;
        if (m_session.isOpen() &&
            (!mayOpenAsCardFile(m_session.CurrentFile()) || !lockCardFile(m_session.CurrentFile())))
            m_session.setCurrentFile(QString());
        m_session.keepLockedFile();
    });
    skipOnFailure([&] {
        if (!m_session.isOpen())
            m_session.setCurrentFile(PlaceholderFile);
    });
    // No card is on show until one is chosen, so the record number names none: text
    // typed into the empty boxes can never be written over a stored card.
    skipOnFailure([&] {
        m_session.setCurrentRecordNo(0);
        m_session.touch();
    });
    skipOnFailure([&] {
        RefreshFileNameBox();
        RefreshList();
    });
    skipOnFailure(
        [&] { StatusBar1->setPanelText(2, tr("%1 Cards").arg(withSignPlace(recordCount()))); });
    skipOnFailure([&] {
        QFile::remove(QDir::current().filePath(PlaceholderFile));
        if (m_session.CurrentFile() == PlaceholderFile)
            m_session.setCurrentFile(QString());
    });
    skipOnFailure([&] {
        if (m_session.isOpen())
            OpenFileEnables();
        else
            StatusBar1->setPanelText(1, tr("No File Open"));
    });
    skipOnFailure([&] { ResizeControls(); });
    DoEvents();
}

qint16 qboxmain::recordCount() const
{
    try {
        return m_session.count();
    } catch (const qbox::cardfile::CardFileError&) {
        return 0;
    }
}

QString qboxmain::textOnShow() const
{
    return txtComments->storedText();
}

QString qboxmain::selectedText() const
{
    return txtComments->storedSelection();
}

void qboxmain::writeBackPendingText()
{
    if (txtComments->hasFocus() && txtComments->document()->isModified())
        txtComments_LostFocus();
}

void qboxmain::alignBars()
{
    const int w = clientArea->width(), h = clientArea->height();
    Toolbar2->setGeometry(0, 0, w, 28);
    StatusBar1->setGeometry(0, h - StatusBar::DesignHeight, w, StatusBar::DesignHeight);
}

void qboxmain::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    placeClientArea();
}

void qboxmain::placeClientArea()
{
    const int top = menuBar()->isHidden() ? 0 : menuBar()->geometry().bottom() + 1;
    clientArea->setGeometry(0, top, width(), qMax(0, height() - top));
}

void qboxmain::Form_Resize()
{
    alignBars();
    ResizeControls();
}

bool qboxmain::eventFilter(QObject* watched, QEvent* event)
{
    // The desktop turned dark or light: the colours follow it as they did at the load (the
    // application tells every control of the window, the client area among them).
    if (watched == clientArea && event->type() == QEvent::ApplicationPaletteChange)
        applyColors();
    // While a command runs, the title list takes no clicks or keys: a selection it cannot
    // act on would leave a highlighted title whose card is not on show.
    if (List1 && (watched == List1 || watched == List1->viewport()) && qbox::commandRunning()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
            return true;
        default:
            break;
        }
    }
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        if (watched == menuBar())
            placeClientArea();
        if (watched == clientArea && event->type() == QEvent::Resize)
            Form_Resize();
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        const int shift = shiftState(*key);
        if (watched == txtName && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            qbox::runCommand([this, shift] { txtName_KeyDown(KeyReturn, shift); });
            return true;
        }
        if (watched == txtName && key->key() == Qt::Key_Escape) {
            qbox::runCommand([this, shift] { txtName_KeyDown(KeyEscape, shift); });
            return true;
        }
        if (watched == List1 && key->key() == Qt::Key_Delete) {
            qbox::runCommand([this, shift] { List1_KeyDown(KeyDelete, shift); });
            return true;
        }
        break;
    }
    case QEvent::FocusIn:
        if (watched == txtName)
            txtName_GotFocus();
        break;
    case QEvent::FocusOut: {
        // Opening a menu or switching to another window does not leave the box.
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason ||
            reason == Qt::MenuBarFocusReason)
            break;
        if (watched == txtName)
            txtName_LostFocus();
        // While a command rewrites the card file the text stays in the box; it is
        // written back when the box is left again.
        else if (watched == txtComments && !qbox::commandRunning())
            txtComments_LostFocus();
        break;
    }
    default:
        break;
    }
    return QMainWindow::eventFilter(watched, event);
}

void qboxmain::closeEvent(QCloseEvent* event)
{
    // Exit has saved everything already and ends the program.
    if (m_unloaded) {
        stopFollowing();
        m_session.releaseCardFile();
        event->accept();
        return;
    }
    // A close while a command rewrites the card file would cut it short; a reload is
    // that command's own close.
    if (qbox::commandRunning() && !m_reloading) {
        event->ignore();
        return;
    }
    // A card being added is not closed away without the user's word; a reload carries it.
    bool leave = true;
    if (!m_reloading)
        qbox::runCommand([&] { leave = settleNewCardFirst() && UpdateCurrentRecord(); });
    if (!leave) {
        event->ignore();
        return;
    }
    {
        m_unloaded = true;
        UnloadingEvents();
        stopFollowing();
        m_session.releaseCardFile();
        if (!m_reloading)
            QCoreApplication::quit();
    }
    event->accept();
}

void qboxmain::unloadForReload()
{
    m_reloading = true;
    close();
}
