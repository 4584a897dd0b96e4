#pragma once
// The program's options as one typed object over the settings store (application
// "Marlow", section "qboxOptions"; the toolbar's arrangement under "AppName"). Every
// write reaches the disk before it returns, as the store's own do, and each option
// announces its change with a signal of its own: the windows that show an option follow
// the signal, never the disk. Reads go to the store each time, so a value written by
// another window, or edited by hand, is what the next read gives.
//
// A value read is given as the program takes it: a missing key is its default, and a
// stored text that is not of its form is told apart (an empty optional) where the
// readers treat it otherwise.

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace qbox
{

// The main window's colours, in the order SetColor reads them.
enum class WindowColor { TitleFont, TextFont, ListFont, Form, Title, Contents, List };
inline constexpr int WindowColorCount = 7;
// The settings key a window colour is saved under.
QString colorKey(WindowColor which);

// The main window's three fonts: the card title, the card text and the title list.
enum class WindowFont { Title, Text, List };
inline constexpr int WindowFontCount = 3;

// A font as it is chosen and saved.
struct FontChoice {
    QString face = QStringLiteral("System");
    bool bold = false;
    bool italic = false;
    float size = 9.75f;
    bool operator==(const FontChoice&) const = default;
};

// A font as it is stored: each part its default when missing, and empty when the stored
// text is not of its form, or past its bounds (the main window then keeps what it has).
struct StoredFont {
    std::optional<QString> face = QStringLiteral("System");
    std::optional<bool> bold = false;
    std::optional<bool> italic = false;
    std::optional<float> size = 9.75f;
};

// The window's geometry as saved when the program ends: the controls in pixels, the
// window in twips.
enum class WindowMeasure {
    TitleWidth, ContentsWidth, ContentsHeight, ListLeft, ListWidth, ListHeight,
    FormHeight, FormWidth, FormTop, FormLeft
};
// A number as the store holds it (one past any window or control is no number).
struct StoredNumber {
    enum State { Missing, NotANumber, Number } state = Missing;
    double value = 0;
};

class Settings : public QObject
{
    Q_OBJECT
public:
    // The one object of the program.
    static Settings& instance();

    // --- the start
    void setAppDir(const QString& folder);
    // True while "NoSplash" holds any text at all (the start writes "False" when it does not).
    bool hasNoSplash() const;
    bool noSplash() const; // a text that is no truth value counts as false
    void setNoSplash(bool noSplash);
    bool useDefaultFile() const;
    void setUseDefaultFile(bool use);
    QString defaultFile() const; // a path past the system's limits is none
    void setDefaultFile(const QString& path);

    // --- the main window
    bool toolbar() const; // anything but exactly "False" shows it
    void setToolbar(bool shown);
    // The arrangement of the toolbar's buttons by key; nothing while none was saved (a bar
    // with every button removed is saved, as an empty list).
    std::optional<QStringList> toolbarArrangement() const;
    void setToolbarArrangement(const QStringList& keys);
    std::optional<qint64> color(WindowColor which) const; // empty: missing or no colour
    void setColor(WindowColor which, qint64 value);
    StoredFont font(WindowFont which) const;
    void setFont(WindowFont which, const FontChoice& font);
    bool backgroundPicture() const; // "BmpBack"
    void setBackgroundPicture(bool tiled);
    QString backgroundPictureName() const; // "BmpName"
    void setBackgroundPictureName(const QString& path);
    StoredNumber windowMeasure(WindowMeasure which) const;
    void setWindowMeasure(WindowMeasure which, double value);

    // --- the recent files, most recent first: entries 1 to 3, empty where none
    using RecentFiles = std::array<QString, 3>;
    RecentFiles recentFiles() const;
    QString recentFile(int number) const;
    void setRecentFiles(const RecentFiles& files);

    // --- the dialer
    QString comPort() const;
    void setComPort(const QString& port);
    QString outLine() const;
    void setOutLine(const QString& number);
    QString longAccess() const;
    void setLongAccess(const QString& number);

    // --- the start-up password: its marker and its stored one-way form
    QString passwordState() const;
    void setPasswordState(const QString& marker);
    QString storedPassword() const;
    void setStoredPassword(const QString& stored);

    // --- the tray helper
    void setSysTray(bool placed);

signals:
    void noSplashChanged(bool noSplash);
    void useDefaultFileChanged(bool use);
    void defaultFileChanged(const QString& path);
    void toolbarChanged(bool shown);
    void colorChanged(qbox::WindowColor which, qint64 value);
    void fontChanged(qbox::WindowFont which, const qbox::FontChoice& font);
    void backgroundPictureChanged(bool tiled);
    void backgroundPictureNameChanged(const QString& path);
    void recentFilesChanged(const qbox::Settings::RecentFiles& files);
    void comPortChanged(const QString& port);
    void outLineChanged(const QString& number);
    void longAccessChanged(const QString& number);
    void passwordStateChanged(const QString& marker);
    void sysTrayChanged(bool placed);

private:
    Settings() = default;
    static QString text(const QString& key);
    static void write(const QString& key, const QString& value);
};

inline Settings& settings()
{
    return Settings::instance();
}

} // namespace qbox
