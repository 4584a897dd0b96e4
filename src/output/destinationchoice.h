#pragma once
// The destination the settings choose for printing (see platform/devices.h).

#include "output/printdestination.h"

#include <QString>

#include <memory>

namespace qbox::output
{

// Opens the destination the settings name; the job gets this title where a job has one,
// and a PDF file named without a folder goes into userFolder. Throws PrinterError when it
// cannot be opened: no such device, printer or queue.
std::unique_ptr<PrintDestination> openPrintDestination(const QString& jobTitle,
                                                       const QString& userFolder);

} // namespace qbox::output
