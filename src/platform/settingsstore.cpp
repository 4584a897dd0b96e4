#include "platform/settingsstore.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

namespace qbox::platform
{

namespace
{
struct WriteFailureReport {
    std::function<void(const QString& file)> report;
    bool told = false;
};
WriteFailureReport& writeFailureReport()
{
    static WriteFailureReport failure;
    return failure;
}
} // namespace

void onFirstSettingsWriteFailure(std::function<void(const QString& file)> report)
{
    writeFailureReport() = {std::move(report), false};
}

QString settingsFilePath(const QString& app)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Quillbox/") + app + QStringLiteral(".ini");
}

// A QSettings made for each access: its constructor re-reads the file when it changed
// on disk, so a read always sees the latest write, ours or another process's.
// QSettings quotes and escapes every value it writes, so any text comes back exactly.
QString getSetting(const QString& app, const QString& section, const QString& key)
{
    if (key.isEmpty())
        return {};
    QSettings store(settingsFilePath(app), QSettings::IniFormat);
    store.beginGroup(section);
    const QVariant value = store.value(key);
    // A value edited by hand without quotes and holding commas reads as a list.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

bool hasSetting(const QString& app, const QString& section, const QString& key)
{
    QSettings store(settingsFilePath(app), QSettings::IniFormat);
    store.beginGroup(section);
    return !key.isEmpty() && store.contains(key);
}

void saveSetting(const QString& app, const QString& section, const QString& key,
                 const QString& value)
{
    if (key.isEmpty())
        return;
    const QString path = settingsFilePath(app);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings store(path, QSettings::IniFormat);
    store.beginGroup(section);
    store.setValue(key, value);
    store.endGroup();
    // sync() writes a new file, flushes it to disk and renames it over the old one.
    // A failure leaves the previous file in place; it is told once, not at every write.
    store.sync();
    WriteFailureReport& failure = writeFailureReport();
    if (store.status() != QSettings::NoError && !failure.told && failure.report) {
        failure.told = true;
        failure.report(path);
    }
}

} // namespace qbox::platform
