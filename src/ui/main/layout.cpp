// The window's geometry: restored at start, fitted to the client area on every resize,
// saved when the program ends.

#include "ui/main/qboxmain.h"

#include "app/module1.h"
#include "app/settings.h"
#include "platform/events.h"
#include "platform/storedvalues.h"
#include "platform/vbconv.h"
#include "platform/widgets/windowplace.h"
#include "ui/main/cardboxes.h"
#include "ui/main/statusbar.h"
#include "ui/main/titlelist.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QToolBar>

using namespace Module1;
using namespace qbox::platform;

namespace
{

// A size the control cannot take (below zero) is refused and the control keeps its own.
void setWidth(QWidget* control, double width)
{
    if (width >= 0)
        control->resize(roundToPixels(width), control->height());
}
void setHeight(QWidget* control, double height)
{
    if (height >= 0)
        control->resize(control->width(), roundToPixels(height));
}
void setLeft(QWidget* control, double left)
{
    control->move(roundToPixels(left), control->y());
}
void setTop(QWidget* control, double top)
{
    control->move(control->x(), roundToPixels(top));
}

using Measure = qbox::WindowMeasure;

// The window's place on the desktop, as against its size and the controls' geometry.
bool isPlace(Measure which)
{
    return which == Measure::FormTop || which == Measure::FormLeft;
}

} // namespace

void qboxmain::SetTopLeft()
{
    // Each value is applied as it is read; the first missing one puts every value back
    // to its default, and the first one that is no number ends the restore where it is.
    // Whatever was restored is then kept where the desktop can show it. Where the window
    // system places windows itself, the window's place is neither read nor needed.
    const bool placesKnown = windowPlacesKnown();
    const struct {
        Measure which;
        std::function<void(double)> apply;
    } keys[] = {
        {Measure::TitleWidth, [this](double v) { setWidth(txtName, v); }},
        {Measure::ContentsWidth, [this](double v) { setWidth(txtComments, v); }},
        {Measure::ContentsHeight, [this](double v) { setHeight(txtComments, v); }},
        {Measure::ListLeft, [this](double v) { setLeft(List1, v); }},
        {Measure::ListWidth, [this](double v) { setWidth(List1, v); }},
        {Measure::ListHeight, [this](double v) { setHeight(List1, v); }},
        {Measure::FormTop, [this](double v) { move(x(), twipsToPixels(v)); }},
        {Measure::FormLeft, [this](double v) { move(twipsToPixels(v), y()); }},
        {Measure::FormHeight,
         [this](double v) {
             if (v >= 0)
                 resize(width(), twipsToPixels(v));
         }},
        {Measure::FormWidth,
         [this](double v) {
             if (v >= 0)
                 resize(twipsToPixels(v), height());
         }},
    };
    for (const auto& entry : keys) {
        if (!placesKnown && isPlace(entry.which))
            continue;
        const qbox::StoredNumber value = qbox::settings().windowMeasure(entry.which);
        if (value.state == qbox::StoredNumber::Missing) {
            move(0, 0);
            resize(twipsToPixels(7800), twipsToPixels(5265));
            setWidth(txtName, 311);
            setHeight(txtComments, 165);
            setWidth(txtComments, 311);
            setLeft(List1, 351);
            setHeight(List1, 199);
            setWidth(List1, 145);
            return;
        }
        if (value.state == qbox::StoredNumber::NotANumber)
            break;
        entry.apply(value.value);
    }
    keepWindowOnScreen(*this);
}

void qboxmain::layoutYield()
{
    // A yield inside a nested layout pass could start a third one; only the outer
    // pass lets events run.
    if (m_layoutDepth == 1)
        DoEvents();
}

void qboxmain::ResizeControls()
{
    ++m_layoutDepth;
    const struct DepthGuard {
        int& depth;
        ~DepthGuard() { --depth; }
    } guard{m_layoutDepth};

    const double W = clientArea->width();
    const double H = clientArea->height();
    const bool toolbarShown = !Toolbar2->isHidden();

    if (UseBackgroundBitmap)
        tileBackground();
    layoutYield();
    setWidth(txtComments, W / 1.5);
    setHeight(txtComments, toolbarShown ? H - 125 : H - 95);
    layoutYield();
    setLeft(List1, txtComments->width() + 28);
    setHeight(List1, toolbarShown ? H - 80 : H - 50);
    setWidth(List1, W / 3.9);
    layoutYield();
    setWidth(txtName, W / 1.5);
    layoutYield();
    setTop(Picture1, StatusBar1->y());
    if (!txtWarning->isHidden()) {
        setTop(txtWarning, StatusBar1->y() - 10);
        setWidth(txtWarning, txtComments->width() + 20);
        setHeight(txtComments, H - 120);
    }
    layoutYield();
}

bool qboxmain::isMinimizedForSaving() const
{
    // Besides a minimised window, the positions a minimised window reports elsewhere; a
    // window system that places windows itself reports positions that mean nothing.
    if (isMinimized())
        return true;
    if (!windowPlacesKnown())
        return false;
    const int top = pixelsToTwips(y()), left = pixelsToTwips(x());
    return top == 45000 || top < 0 || left < 0;
}

void qboxmain::UnloadingEvents()
{
    endTitleEditFirst();
    UpdateCurrentRecord();
    if (isMinimizedForSaving())
        return;
    QDir::setCurrent(AppPath());
    saveToolbarArrangement();
    const std::pair<Measure, double> values[] = {
        {Measure::TitleWidth, txtName->width()},
        {Measure::ContentsWidth, txtComments->width()},
        {Measure::ContentsHeight, txtComments->height()},
        {Measure::ListLeft, List1->x()},
        {Measure::ListWidth, List1->width()},
        {Measure::ListHeight, List1->height()},
        {Measure::FormHeight, pixelsToTwips(height())},
        {Measure::FormWidth, pixelsToTwips(width())},
        {Measure::FormTop, pixelsToTwips(y())},
        {Measure::FormLeft, pixelsToTwips(x())},
    };
    const bool placesKnown = windowPlacesKnown();
    for (const auto& [which, value] : values)
        if (placesKnown || !isPlace(which))
            qbox::settings().setWindowMeasure(which, value);
}

void qboxmain::mnuExit_Click()
{
    // Written back before the unload, so that a card the file no longer takes stays.
    if (!settleNewCardFirst() || !UpdateCurrentRecord())
        return;
    UnloadingEvents();
    m_unloaded = true;
    close();
    QCoreApplication::quit();
}
