/*
 * Maps each option to a text in the settings store, converting it on the way in and out. Reads and
 * writes go through text() and write(), apart from the toolbar arrangement, which uses an
 * application and section of its own. No value is cached here. A setter that announces its change
 * emits after the write, so a slot that reads the option back gets the new value, and it emits
 * even when the value is the same as before.
 */
#include "app/settings.h"

#include "platform/colortext.h"
#include "platform/settingsstore.h"
#include "platform/storedvalues.h"
#include "platform/vbconv.h"


using namespace qbox::platform;

namespace qbox
{

namespace
{

const QString App = QStringLiteral("Marlow");
const QString Section = QStringLiteral("qboxOptions");
// Where the toolbar keeps its arrangement.
const QString ArrangementApp = QStringLiteral("AppName");
const QString ArrangementSection = QStringLiteral("User1");
const QString ArrangementKey = QStringLiteral("Toolbar2");

// The key of a font's face; its bold, italic and size keys add a suffix to it.
QString fontKey(WindowFont which, const char* property = "")
{
    // The enum value is the index, so the entries must stay in the order of WindowFont.
    // fontKey(WindowFont::Text, "Bold") takes entry 1 and gives "FontCommentsBold".
    static const char* const keys[] = {"FontName", "FontComments", "FontList"};
    return QLatin1String(keys[int(which)]) + QLatin1String(property);
}

QString measureKey(WindowMeasure which)
{
    // In the order of WindowMeasure.
    static const char* const keys[] = {"TitleWidth", "ContentsWidth", "ContentsHeight",
                                       "ListLeft",   "ListWidth",     "ListHeight",
                                       "FormHeight", "FormWidth",     "FormTop",
                                       "FormLeft"};
    return QString::fromLatin1(keys[int(which)]);
}

// A truth value of a font: empty means no.
std::optional<bool> fontFlag(const QString& value)
{
    // Missing and malformed are kept apart: an empty text gives false, while other text that
    // boolFromText cannot read gives an empty optional.
    return value.isEmpty() ? std::optional<bool>(false) : boolFromText(value);
}

} // namespace

QString colorKey(WindowColor which)
{
    // In the order of WindowColor.
    static const char* const keys[] = {"TitleFontColor", "TextFontColor", "ListFontColor",
                                       "FormColor",      "TitleColor",    "ContentsColor",
                                       "ListColor"};
    // TitleFont is 0 and gives "TitleFontColor", while Title is 4 and gives "TitleColor".
    // Reordering the enum or the table alone would mix up saved colours.
    return QString::fromLatin1(keys[size_t(which)]);
}

Settings& Settings::instance()
{
    static Settings settings;
    return settings;
}

QString Settings::text(const QString& key)
{
    return getSetting(App, Section, key);
}

void Settings::write(const QString& key, const QString& value)
{
    saveSetting(App, Section, key, value);
}

void Settings::setAppDir(const QString& folder)
{
    write(QStringLiteral("AppDir"), folder);
}

bool Settings::hasNoSplash() const
{
    return !text(QStringLiteral("NoSplash")).isEmpty();
}

bool Settings::noSplash() const
{
    return boolFromText(text(QStringLiteral("NoSplash"))).value_or(false);
}

void Settings::setNoSplash(bool noSplash)
{
    write(QStringLiteral("NoSplash"), textFromBool(noSplash));
    emit noSplashChanged(noSplash);
}

bool Settings::useDefaultFile() const
{
    return boolFromText(text(QStringLiteral("UseDefaultFile"))).value_or(false);
}

void Settings::setUseDefaultFile(bool use)
{
    write(QStringLiteral("UseDefaultFile"), textFromBool(use));
    emit useDefaultFileChanged(use);
}

QString Settings::defaultFile() const
{
    return storedPath(text(QStringLiteral("DefaultFile")));
}

void Settings::setDefaultFile(const QString& path)
{
    write(QStringLiteral("DefaultFile"), path);
    emit defaultFileChanged(path);
}

bool Settings::toolbar() const
{
    // An exact comparison, not boolFromText: "false", an empty text or a malformed one shows the
    // toolbar, where a malformed flag in noSplash() falls back to false.
    return text(QStringLiteral("Toolbar")) != QLatin1String("False");
}

void Settings::setToolbar(bool shown)
{
    write(QStringLiteral("Toolbar"), textFromBool(shown));
    emit toolbarChanged(shown);
}

std::optional<QStringList> Settings::toolbarArrangement() const
{
    // Asked first because an empty text alone cannot tell a bar saved without buttons from one
    // that was not saved.
    if (!hasSetting(ArrangementApp, ArrangementSection, ArrangementKey))
        return std::nullopt;
    // Skipping empty parts makes an empty text an empty list; a plain split would give one empty
    // key.
    return getSetting(ArrangementApp, ArrangementSection, ArrangementKey)
        .split(QLatin1Char(','), Qt::SkipEmptyParts);
}

void Settings::setToolbarArrangement(const QStringList& keys)
{
    // A key must not contain a comma, as nothing is escaped and the split on reading would cut it
    // in two.
    saveSetting(ArrangementApp, ArrangementSection, ArrangementKey, keys.join(QLatin1Char(',')));
}

std::optional<qint64> Settings::color(WindowColor which) const
{
    const QString value = text(colorKey(which));
    if (value.isEmpty())
        return std::nullopt;
    return colorValueFromText(value);
}

void Settings::setColor(WindowColor which, qint64 value)
{
    write(colorKey(which), colorValueText(value));
    emit colorChanged(which, value);
}

StoredFont Settings::font(WindowFont which) const
{
    // Starts with the defaults of StoredFont, so a face or size whose stored text is empty stays
    // at "System" or 9.75.
    StoredFont font;
    if (const QString face = text(fontKey(which)); !face.isEmpty())
        font.face = face.size() <= LongestFontFace ? std::optional<QString>(face) : std::nullopt;
    font.bold = fontFlag(text(fontKey(which, "Bold")));
    font.italic = fontFlag(text(fontKey(which, "Italic")));
    if (const QString size = text(fontKey(which, "FontSize")); !size.isEmpty())
        font.size = storedFontSize(size);
    return font;
}

void Settings::setFont(WindowFont which, const FontChoice& font)
{
    // The parts go to four keys and the signal follows the last write, so a slot that calls font()
    // does not meet a half-written mix.
    write(fontKey(which), font.face);
    write(fontKey(which, "Bold"), textFromBool(font.bold));
    write(fontKey(which, "Italic"), textFromBool(font.italic));
    write(fontKey(which, "FontSize"), singleText(font.size));
    emit fontChanged(which, font);
}

bool Settings::backgroundPicture() const
{
    return boolFromText(text(QStringLiteral("BmpBack"))).value_or(false);
}

void Settings::setBackgroundPicture(bool tiled)
{
    write(QStringLiteral("BmpBack"), textFromBool(tiled));
    emit backgroundPictureChanged(tiled);
}

QString Settings::backgroundPictureName() const
{
    return storedPath(text(QStringLiteral("BmpName")));
}

void Settings::setBackgroundPictureName(const QString& path)
{
    write(QStringLiteral("BmpName"), path);
    emit backgroundPictureNameChanged(path);
}

StoredNumber Settings::windowMeasure(WindowMeasure which) const
{
    const QString value = text(measureKey(which));
    if (value.isEmpty())
        return {};
    // A number past any window or control is as bad a value as a text that is none.
    const bool window = which == WindowMeasure::FormHeight || which == WindowMeasure::FormWidth ||
                        which == WindowMeasure::FormTop || which == WindowMeasure::FormLeft;
    // The form's measures are stored in twips and the controls' in pixels, so the form's limit is
    // scaled by TwipsPerPixel. The range reaches below zero, which lets FormLeft hold the place of
    // a window left of the screen's origin.
    const double bound = window ? double(PixelLimit) * TwipsPerPixel : double(PixelLimit);
    const auto number = numberWithin(value, -bound, bound);
    if (!number)
        return {StoredNumber::NotANumber};
    return {StoredNumber::Number, *number};
}

void Settings::setWindowMeasure(WindowMeasure which, double value)
{
    write(measureKey(which), singleText(value));
}

Settings::RecentFiles Settings::recentFiles() const
{
    return {recentFile(1), recentFile(2), recentFile(3)};
}

QString Settings::recentFile(int number) const
{
    // The number is not checked: recentFiles() passes 1 to 3, and any other names a key that
    // setRecentFiles() does not write.
    return storedPath(text(QStringLiteral("PrevFile%1").arg(number)));
}

void Settings::setRecentFiles(const RecentFiles& files)
{
    // Keys count from 1 and the array from 0, so files[0] goes to "PrevFile1". Empty entries are
    // written too, which clears names left from a longer list.
    for (int n = 1; n <= int(files.size()); ++n)
        write(QStringLiteral("PrevFile%1").arg(n), files[size_t(n - 1)]);
    emit recentFilesChanged(files);
}

QString Settings::comPort() const
{
    return text(QStringLiteral("ComPort"));
}

void Settings::setComPort(const QString& port)
{
    write(QStringLiteral("ComPort"), port);
    emit comPortChanged(port);
}

QString Settings::outLine() const
{
    return text(QStringLiteral("OutLine"));
}

void Settings::setOutLine(const QString& number)
{
    write(QStringLiteral("OutLine"), number);
    emit outLineChanged(number);
}

QString Settings::longAccess() const
{
    return text(QStringLiteral("LongAccess"));
}

void Settings::setLongAccess(const QString& number)
{
    write(QStringLiteral("LongAccess"), number);
    emit longAccessChanged(number);
}

QString Settings::passwordState() const
{
    return text(QStringLiteral("PasswordState"));
}

void Settings::setPasswordState(const QString& marker)
{
    write(QStringLiteral("PasswordState"), marker);
    emit passwordStateChanged(marker);
}

QString Settings::storedPassword() const
{
    return text(QStringLiteral("Password"));
}

void Settings::setStoredPassword(const QString& stored)
{
    // No signal is emitted here; passwordStateChanged comes from setPasswordState() alone.
    write(QStringLiteral("Password"), stored);
}

void Settings::setSysTray(bool placed)
{
    write(QStringLiteral("SysTray"), textFromBool(placed));
    emit sysTrayChanged(placed);
}

} // namespace qbox
