#pragma once
// The Background tab: a picture file tiled over the main window. The page's panel is its
// own preview: the chosen picture tiled behind copies of the card boxes and the title
// list, or plain grey while no picture is used. Saving reloads the main window, which
// is how it takes up a new background.

#include "ui/options/optionstab.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class ClickLabel;
namespace qbox::ui
{
class DrawingSurface;
}

// What the Background tab holds: whether the picture is tiled over the main window, and
// the picture.
struct BackgroundOptions {
    bool tiled = false;
    QString picture;
};

class BackgroundPage : public OptionsPage
{
    Q_OBJECT
public:
    explicit BackgroundPage(OptionsTab& frame);

    BackgroundOptions chosen() const;

    void load() override { GetBackgroundSettings(); }
    void save() override { SaveBackground(); }
    void selected() override { BackgroundTab(); }

    // The main window's tiling, over the panel.
    static void TileBackground(qbox::ui::DrawingSurface* DrawObj, const QLabel* Src, int StartY);

    void GetBackgroundSettings();
    // Runs when the tab is selected: the samples take the look of the Fonts and Colors
    // tabs' samples.
    void BackgroundTab();
    void Image2_Click();
    void chkUseBmp_Click();
    void SaveBackground();

    // The panel's tool tip while no picture is stored.
    static const QString NoGraphicsFile;

    // The picture chosen or read in this opening; empty at first.
    QString BitmapName;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The panel's retained drawing surface, inside its border.
    qbox::ui::DrawingSurface* Picture1 = nullptr;
    QLineEdit* txtCardTitleB = nullptr;
    QPlainTextEdit* txtCardContentsB = nullptr;
    QListWidget* ListB = nullptr;
    QFrame* Picture2 = nullptr;
    ClickLabel* Image2 = nullptr;
    QLabel* Label1 = nullptr;
    QCheckBox* chkUseBmp = nullptr;
    QLabel* Label13 = nullptr;
    // Never shown: the picture to tile (the built-in one until a file is loaded) and the
    // grey tile that stands for no picture. Each has its picture's size.
    QLabel* Image3 = nullptr;
    QLabel* Image13 = nullptr;

    // Tiles the picture over the panel, as TileBackground does with every caller's start
    // row, and keeps which one is on show.
    void tile(const QLabel* Src);
    // Loads BitmapName into Image3; false, with Image3 as it was, when it cannot be read.
    bool loadImage3();
    // Tiles the picture named by BitmapName, or the one Image3 holds when it cannot be read.
    void tileThePicture();
    void paintTheGreyTile();
    void showStoredNameAsToolTip();

    QFrame* m_border = nullptr;
    const QLabel* m_tiled = nullptr; // the picture tiled over the panel last
};
