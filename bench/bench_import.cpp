// The automatic import of a Cardfile file of 1,260 cards (the most Cardfile holds) with
// texts of 200 to 255 bytes, through the real Import window, beside one sequential read
// of the same file; and the scan alone, without the window and the scratch file.

#include "bench.h"

#include "app/module1.h"
#include "cardfile/cardfile.h"
#include "import/cardfilefiles.h"
#include "import/import.h"
#include "import/reader/cardfileimport.h"
#include "platform/commondialog.h"
#include "platform/programfolder.h"
#include "platform/prompts.h"
#include "ui/startup/startup.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>

namespace qbox::bench
{

namespace
{

constexpr int Cards = 1260;

// Answers the count question and the save dialog as a person would.
class Answers : public platform::Prompts, public platform::DialogProvider
{
public:
    // Registers this object as both the prompts and the dialog provider, so it has to exist before
    // the import window asks anything and outlive the last run; the destructor clears both again.
    explicit Answers(QString target) : m_target(std::move(target))
    {
        platform::setPrompts(this);
        platform::setDialogProvider(this);
    }
    ~Answers() override
    {
        platform::setPrompts(nullptr);
        platform::setDialogProvider(nullptr);
    }

    // A message ends the whole run with exit code 1, so an import that stops to say something is
    // never timed as if it had worked.
    platform::MsgResult msgBox(const QString& text, int, const QString&,
                               const platform::HelpTopic&) override
    {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(text));
        std::exit(1);
    }
    QString inputBox(const QString&, const QString&, const QString&,
                     const platform::InputBoxOptions&) override
    {
        return QString::number(Cards);
    }
    bool open(platform::CommonDialog&) override { return false; }
    // Returning true stands for an accepted dialog. The path is the same in every run, so the
    // check after the timing knows which file to open.
    bool save(platform::CommonDialog& dialog) override
    {
        dialog.FileName = m_target;
        return true;
    }
    bool color(platform::CommonDialog&) override { return false; }
    bool font(platform::CommonDialog&) override { return false; }
    void help(platform::CommonDialog&) override {}

private:
    QString m_target;
};

QByteArray benchCardfile()
{
    QList<test::CardfileCard> cards = test::plainCards(Cards);
    for (int i = 0; i < Cards; ++i) {
        // The last argument also cuts longer strings, so each title is exactly 40 bytes.
        cards[i].title = cards[i].title.leftJustified(40, '-', true);
        // Lengths cycle through 200 to 255: card index 55 gets 255 bytes and index 56 starts again
        // at 200.
        cards[i].text = cards[i].text.leftJustified(200 + i % 56, 'x', true);
    }
    return test::cardfileBytes(cards);
}

} // namespace

void benchImport(const QString& workDir, int)
{
    const QString crd = QDir(workDir).filePath(QStringLiteral("full.crd"));
    const QString target = QDir(workDir).filePath(QStringLiteral("full.qbox"));
    writeBenchFile(crd, benchCardfile());
    qbox::platform::setExecutableFolderForTesting(workDir);
    Answers answers(target);

    const double read = medianMs(7, {}, [&] { readBenchFile(crd); });
    const double scan = medianMs(7, {}, [&] {
        // Built inside the timed part, so each run pays for getting at the file again and not just
        // for the scan.
        core::CardfileBytes bytes(crd);
        const auto goOn = [] { return true; };
        // The position where the titles end is where scanTexts has to begin, so this call comes
        // first.
        const qint64 end = core::readTitles(bytes, Cards, goOn, [](int, const QByteArray&) {});
        if (core::scanTexts(bytes, end, Cards, goOn, [](const QByteArray&) {}) != Cards)
            std::exit(1);
    });
    report(QStringLiteral("import: scan of its cards"), Cards, scan, OneRead, read);

    // Calling the timer's handler directly leaves the wait for the timer out of the time.
    const double import = medianMs(5, {}, [&] {
        (new Import(Module1::cardSession(), Module1::mainView(), crd))
            ->Timer1_Timer(); // it saves, closes and deletes itself
        // No event loop runs here, so the window's deferred deletion has to be delivered by hand;
        // otherwise the windows would pile up from run to run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    if (cardfile::CardFile(target).count() != Cards) {
        std::fprintf(stderr, "the import saved %d cards\n", cardfile::CardFile(target).count());
        std::exit(1);
    }
    report(QStringLiteral("import: the window, saved"), Cards, import, OneRead, read);
}

} // namespace qbox::bench
