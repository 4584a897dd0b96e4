#pragma once
// The printer port: the device the settings name for "LPT1", written straight through
// with no waiting for the printer. A plain file or a named pipe works as well, so output
// can be captured. A port that cannot be opened fails at once, and one that takes no
// bytes for StallLimitMs fails then, so printing never hangs on a printer that is off.

#include "output/printdestination.h"

namespace qbox::output
{

class PrinterPort : public PrintDestination
{
public:
    static constexpr int StallLimitMs = 3000;

    // Opens the device for writing (a plain file is emptied first); throws PrinterError.
    explicit PrinterPort(const QString& device, int stallLimitMs = StallLimitMs);
    ~PrinterPort() override;
    PrinterPort(const PrinterPort&) = delete;
    PrinterPort& operator=(const PrinterPort&) = delete;

    // Throws PrinterError when the device refuses the bytes or takes none for the limit.
    void write(QByteArrayView bytes) override;
    void close() override;

private:
    // Waits for the device to take bytes again; throws PrinterError after the stall limit,
    // or at once when the program is asked to end.
    void waitUntilWritable() const;

    int m_fd = -1;
    int m_stallLimitMs;
    QString m_device;
};

} // namespace qbox::output
