/*
 * Carries the three dialer values between the settings store and a ModemSettings, one Module1 call
 * for each key. The text passes through unchecked, so whoever needs ComPort as a number must parse
 * it.
 */
#include "dialer/modemsettings.h"

#include "app/module1.h"

namespace qbox::dialer
{

ModemSettings readModemSettings()
{
    ModemSettings settings;
    settings.ComPort = Module1::GetSetting(QStringLiteral("ComPort"));
    settings.OutLine = Module1::GetSetting(QStringLiteral("OutLine"));
    settings.LongAccess = Module1::GetSetting(QStringLiteral("LongAccess"));
    return settings;
}

void saveModemSettings(const ModemSettings& settings)
{
    Module1::SaveSetting(QStringLiteral("ComPort"), settings.ComPort);
    Module1::SaveSetting(QStringLiteral("OutLine"), settings.OutLine);
    Module1::SaveSetting(QStringLiteral("LongAccess"), settings.LongAccess);
}

} // namespace qbox::dialer
