#pragma once
// A program folder its user may not write, made so in one of two ways: by its mode
// (0555), which root ignores, so such a test skips when run as root; or by the program
// folder's test seam, which works for anyone.

#include <QString>

namespace qbox::test
{

// The data rows of a test run both ways: column "byMode", rows "mode 0555" and
// "taken as read-only".
void addReadOnlyRows();

// True when a folder's mode cannot keep this process from writing it (root).
bool modeIsIgnored();

// Makes the folder the executable's and not writable for as long as it lives; then its
// mode is the owner's again and the real executable's folder is back.
class ReadOnlyProgramFolder
{
public:
    ReadOnlyProgramFolder(const QString& folder, bool byMode);
    ~ReadOnlyProgramFolder();
    ReadOnlyProgramFolder(const ReadOnlyProgramFolder&) = delete;
    ReadOnlyProgramFolder& operator=(const ReadOnlyProgramFolder&) = delete;

private:
    QString m_folder;
};

} // namespace qbox::test
