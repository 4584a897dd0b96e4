#pragma once
// The Search window: finds the next card whose title, or whose text, holds a piece of
// text, and brings it up in the main window. It remembers where the last match was, so
// that Find Next steps through the matches from the first card to the last; after the
// last it says so and closes. Modeless; one at a time.

#include <QWidget>

class AnimationControl;
namespace qbox
{
class CardSession;
class MainView;
} // namespace qbox
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

class Search : public QWidget
{
    Q_OBJECT
public:
    // The main window's "&Search": loads the window when it is not, and brings it up.
    // It belongs to the main window the view stands for.
    static Search* ShowSearch(qbox::CardSession& session, qbox::MainView& view);
    // The window while it is loaded; nullptr otherwise.
    static Search* loaded();

    // The record at which the next search begins (from 1).
    int Jcount = 1;

    void cmdFind_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    AnimationControl* Animation1 = nullptr;
    QLabel* lblSearchIndicator = nullptr;
    QLineEdit* txtSearchFor = nullptr;
    QRadioButton* optTitles = nullptr;
    QRadioButton* optContent = nullptr;
    QCheckBox* chkMatchCase = nullptr;
    QPushButton* cmdFind = nullptr;

    Search(qbox::CardSession& session, qbox::MainView& view);
    void Form_Load();
    void findNext();
    // "Searching" and m_dots dots, as many as the indicator has room for.
    void measureIndicator();
    void showDots();

    int m_dots = 0; // one for every ten records searched
    struct {
        int firstLine = 0; // dots after the word
        int perLine = 0;   // dots on each further line
        int lines = 1;
    } m_indicatorRoom;

    qbox::CardSession& m_session;
    qbox::MainView& m_view;
    bool m_searching = false;
    bool m_closeRequested = false; // closed while a search runs: it stops, then closes
};
