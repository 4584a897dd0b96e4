/*
 * Carries the modem settings between a plain struct and the shared settings store, field by field.
 */
#include "dialer/modemsettings.h"

#include "app/settings.h"

namespace qbox::dialer
{

ModemSettings readModemSettings()
{
    ModemSettings settings;
    const Settings& stored = qbox::settings();
    settings.ComPort = stored.comPort();
    settings.OutLine = stored.outLine();
    settings.LongAccess = stored.longAccess();
    return settings;
}

// Hands over all three fields unconditionally, so one left unfilled reaches its setter as empty
// text.
void saveModemSettings(const ModemSettings& settings)
{
    Settings& stored = qbox::settings();
    stored.setComPort(settings.ComPort);
    stored.setOutLine(settings.OutLine);
    stored.setLongAccess(settings.LongAccess);
}

} // namespace qbox::dialer
