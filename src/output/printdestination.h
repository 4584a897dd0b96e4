#pragma once
// Where printing goes: the printer stream is written to a destination, the printer port
// itself or a printer or PDF file that gets the same text laid out on pages; which one,
// the settings choose (output/destinationchoice.h).

#include <QByteArrayView>
#include <QString>

#include <stdexcept>

namespace qbox::output
{

// A print that cannot go on; what() says why, for the message.
class PrinterError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
    explicit PrinterError(const QString& cause)
        : std::runtime_error(cause.toLocal8Bit().toStdString())
    {
    }
};

class PrintDestination
{
public:
    virtual ~PrintDestination() = default;
    // Each throws PrinterError. Whatever close() has not finished is thrown away by a
    // printer or PDF file; the port keeps what reached it.
    virtual void write(QByteArrayView bytes) = 0;
    virtual void close() = 0;
};

} // namespace qbox::output
