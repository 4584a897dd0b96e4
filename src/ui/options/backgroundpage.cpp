#include "ui/options/backgroundpage.h"

#include "app/cardsession.h"
#include "app/commands.h"
#include "app/mainview.h"
#include "app/settings.h"
#include "platform/documentsfolder.h"
#include "platform/events.h"
#include "platform/storedvalues.h"
#include "platform/vbconv.h"
#include "platform/widgets/windoweffects.h"
#include "ui/controls.h"
#include "ui/drawingsurface.h"
#include "ui/options/clicklabel.h"
#include "ui/options/colorspage.h"
#include "ui/options/fontspage.h"
#include "ui/pictures.h"

#include <QCheckBox>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QWindow>

#include <algorithm>

using namespace qbox::platform;
using qbox::ui::place;
using qbox::ui::BuiltInPicture;
using qbox::ui::makeCheckBox;
using qbox::ui::makeControl;
using qbox::ui::twipsRect;

namespace
{

// SetWindowTopmost: above all other windows, and back among them.
constexpr qint16 Topmost = -1;
constexpr qint16 NotTopmost = 0;

QLabel* makeHolder(const char* name, const QPixmap& picture, QWidget* parent)
{
    QLabel* holder = makeControl<QLabel>(QString::fromLatin1(name), QString(), parent);
    holder->hide();
    holder->setPixmap(picture);
    holder->resize(picture.size());
    return holder;
}

} // namespace

const QString BackgroundPage::NoGraphicsFile =
    QStringLiteral(QT_TR_NOOP("No Graphics file selected"));

BackgroundPage::BackgroundPage(OptionsTab& frame) : OptionsPage(frame, OptionsTab::Background)
{
    // The panel, with a border, fills the page as the tab widget sizes it (resizeEvent).
    m_border = makeControl<QFrame>(QStringLiteral("Picture1Border"), QString(), this);
    m_border->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture1 = makeControl<qbox::ui::DrawingSurface>(QStringLiteral("Picture1"),
                                                     tr("Background preview"), m_border);

    txtCardTitleB =
        makeControl<QLineEdit>(QStringLiteral("txtCardTitleB"), tr("Sample card title"), Picture1);
    txtCardTitleB->setCursor(Qt::ArrowCursor);
    place(txtCardTitleB, 240, 240, 3315, 315);
    // The boxes with scroll bars keep their design size, whatever their size hint.
    txtCardContentsB = makeControl<QPlainTextEdit>(QStringLiteral("txtCardContentsB"),
                                                   tr("Sample card contents"), Picture1);
    txtCardContentsB->viewport()->setCursor(Qt::ArrowCursor);
    txtCardContentsB->setGeometry(twipsRect(240, 720, 3315, 1875));
    ListB = makeControl<QListWidget>(QStringLiteral("ListB"), tr("Sample title list"), Picture1);
    ListB->setGeometry(twipsRect(3780, 240, 1500, 2400));

    Picture2 = makeControl<QFrame>(QStringLiteral("Picture2"), QString(), Picture1);
    Picture2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Picture2->setAutoFillBackground(true);
    place(Picture2, 240, 2820, 5175, 495);
    Image2 = makeControl<ClickLabel>(QStringLiteral("Image2"), tr("Select Image"), Picture2);
    Image2->setToolTip(tr("Click to select an image as your background"));
    place(Image2, 360, 70, 285, 270);
    Image2->setPixmap(
        QIcon(QStringLiteral(":/icons/selectimage.svg")).pixmap(Image2->contentsRect().size()));
    Label1 = qbox::ui::makeLabel(QStringLiteral("Label1"), tr("Select Image"), Picture2);
    place(Label1, 840, 120, 1005, 225);
    // Only the box shows; the label beside it carries the caption.
    chkUseBmp = makeCheckBox(QStringLiteral("chkUseBmp"), QString(), Picture2,
                             tr("Use graphic as a background"));
    place(chkUseBmp, 2400, 100, 225, 225);
    Label13 =
        qbox::ui::makeLabel(QStringLiteral("Label13"), tr("Use graphic as a background"), Picture2);
    place(Label13, 2700, 120, 2175, 195);
    // Beside the caption-less box, on its middle line; the strip holds the caption whole.
    Label13->move(Label13->x(), chkUseBmp->geometry().center().y() - Label13->height() / 2);
    Picture2->resize(std::max(Picture2->width(), Label13->geometry().right() + Image2->x()),
                     Picture2->height());

    Image3 =
        makeHolder("Image3", qbox::ui::builtInPicture(BuiltInPicture::BackgroundPreview), this);
    Image13 = makeHolder("Image13", qbox::ui::builtInPicture(BuiltInPicture::NoPictureTile), this);

    // Clicks by the user only: filling the page raises no handler.
    connect(Image2, &ClickLabel::clicked, this, &BackgroundPage::Image2_Click);
    connect(chkUseBmp, &QCheckBox::clicked, this, &BackgroundPage::chkUseBmp_Click);
}

void BackgroundPage::TileBackground(qbox::ui::DrawingSurface* DrawObj, const QLabel* Src,
                                    int StartY)
{
    qbox::ui::TilePicture(DrawObj, Src, StartY);
}

void BackgroundPage::resizeEvent(QResizeEvent* event)
{
    OptionsPage::resizeEvent(event);
    // In from the page's edges as the design has it: 60 twips left and below, 35 right.
    m_border->setGeometry(
        rect().adjusted(twipsToPixels(60), 0, -twipsToPixels(35), -twipsToPixels(60)));
    Picture1->setGeometry(m_border->contentsRect());
    // The panel grown shows the picture on show over all of it.
    if (m_tiled)
        tile(m_tiled);
}

void BackgroundPage::tile(const QLabel* Src)
{
    m_tiled = Src;
    TileBackground(Picture1, Src, Src->height());
}

bool BackgroundPage::loadImage3()
{
    const QPixmap picture = qbox::ui::loadPicture(BitmapName);
    if (picture.isNull())
        return false;
    Image3->setPixmap(picture);
    Image3->resize(picture.size());
    return true;
}

void BackgroundPage::tileThePicture()
{
    loadImage3();
    tile(Image3);
}

void BackgroundPage::paintTheGreyTile()
{
    tile(Image13);
}

BackgroundOptions BackgroundPage::chosen() const
{
    return {chkUseBmp->isChecked(), BitmapName};
}

void BackgroundPage::showStoredNameAsToolTip()
{
    const QString stored = qbox::settings().backgroundPictureName();
    Picture1->setToolTip(stored.isEmpty() ? tr(NoGraphicsFile.toLatin1().constData()) : stored);
}

void BackgroundPage::GetBackgroundSettings()
{
    if (qbox::settings().backgroundPicture()) {
        chkUseBmp->setChecked(true);
        const QString name = qbox::settings().backgroundPictureName();
        if (!name.isEmpty()) {
            BitmapName = name;
            tileThePicture();
            return;
        }
    }
    chkUseBmp->setChecked(false);
    paintTheGreyTile();
}

void BackgroundPage::BackgroundTab()
{
    // ActiveTab and Apply are the frame's, as for every tab.
    showStoredNameAsToolTip();
    ListB->clear();
    for (int n = 1; n <= 20; ++n)
        ListB->addItem(tr("Card Title%1").arg(withSignPlace(n)));
    txtCardContentsB->setPlainText(tr("Card Contents"));
    txtCardTitleB->setText(tr("Card Title"));

    // The background colours of the Colors tab's model, then the fonts and their colours
    // of the Fonts tab's samples; a tab without its samples gives nothing.
    QWidget* const samples[] = {txtCardTitleB, txtCardContentsB, ListB}; // as qbox::WindowFont
    if (const ColorsPage* colors = m_frame.pageOf<ColorsPage>()) {
        const ColorOptions backgrounds = colors->chosen();
        for (size_t which = 0; which < std::size(samples); ++which)
            setSampleColor(samples[which], QPalette::Base, backgrounds.back[which]);
    }
    if (const FontsPage* fonts = m_frame.pageOf<FontsPage>()) {
        const FontOptions chosen = fonts->chosen();
        for (size_t which = 0; which < std::size(samples); ++which) {
            setSampleFont(samples[which], chosen.font[which]);
            setSampleColor(samples[which], QPalette::Text, chosen.text[which]);
        }
    }
}

void BackgroundPage::Image2_Click()
{
    qbox::runCommand([this] {
        CommonDialog& dialog = commonDialog();
        dialog.Filter =
            tr("OS/2 or Windows Bitmap files (*.bmp)|*.bmp|JPEG - JFIF Compliant files "
               "(*.jpg)|*.jpg|CompuServe files (*.GIF)|*.gif|Windows Meta files (*.wmf)|*.wmf|All "
               "Files(*.*)|*.*");
        dialog.Flags = cdl::HideReadOnly;
        dialog.DialogTitle = tr("Select Image File as Tiled Background");
        // A cancel ends the click here, quietly, with nothing changed.
        dialog.InitDir = documentsFolder(m_frame.session().CurrentFile());
        dialog.CancelError = true;
        dialog.ShowOpen();
        if (dialog.FileName.isEmpty())
            return;
        BitmapName = dialog.FileName;
        Picture1->setToolTip(BitmapName);
        // A file that is no picture the page can read keeps its name but marks no change.
        if (!loadImage3())
            return;
        tile(Image3);
        recordChange();
    });
}

void BackgroundPage::chkUseBmp_Click()
{
    const bool saved = qbox::settings().backgroundPicture();
    // Back at the saved state Apply goes off, but OK still saves the tab.
    setApplyEnabled(chkUseBmp->isChecked() != saved);
    setChanged(true);
    // A picture chosen and not saved gives way to the saved one.
    const QString name = qbox::settings().backgroundPictureName();
    if (!name.isEmpty()) {
        BitmapName = name;
        tileThePicture();
    }
    if (!chkUseBmp->isChecked())
        paintTheGreyTile();
}

void BackgroundPage::SaveBackground()
{
    if (BitmapName.isEmpty())
        BitmapName = QStringLiteral("Image1");
    qbox::Settings& options = qbox::settings();
    options.setBackgroundPictureName(BitmapName);
    DoEvents();
    // While the main window is unloaded and loaded again the dialog stays above it.
    if (chkUseBmp->isChecked()) {
        SetWindowTopmost(m_frame, Topmost);
        options.setBackgroundPicture(true);
        DoEvents();
        DoEvents();
    } else {
        options.setBackgroundPicture(false);
        DoEvents();
        DoEvents();
        paintTheGreyTile();
        SetWindowTopmost(m_frame, Topmost);
    }
    {
        // Also when the reload fails: the program goes on, and the dialog is among the
        // other windows again, in front of the main window, which keeps the focus it
        // took when it was loaded.
        const auto reloaded = qScopeGuard([this] {
            SetWindowTopmost(m_frame, NotTopmost);
        });
        const QWidget* main = qbox::reloadMainWindow();
        // The dialog belongs to the new window as it did to the old one.
        if (main && m_frame.windowHandle() && main->windowHandle())
            m_frame.windowHandle()->setTransientParent(main->windowHandle());
    }
    showStoredNameAsToolTip();
    setChanged(false);
    setApplyEnabled(false);
}
