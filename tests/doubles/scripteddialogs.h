#pragma once
// A DialogProvider double: answers the common dialogs from a queue and records what
// each dialog was shown with. An unexpected dialog fails the running test and cancels.

#include "platform/commondialog.h"

#include <QList>
#include <QQueue>
#include <QString>

namespace qbox::test
{

class ScriptedDialogs : public qbox::platform::DialogProvider
{
public:
    // The dialog's properties at the moment it was shown.
    struct Shown {
        QString kind; // "open", "save", "color", "font" or "help"
        QString Filter;
        QString DialogTitle;
        int Flags = 0;
        QString FileName;
        QString InitDir;
        bool CancelError = false;
        quint32 Color = 0;
        QString FontName;
        bool FontBold = false;
        bool FontItalic = false;
        double FontSize = 0;
        QString HelpFile;
        int HelpCommand = 0;
        int HelpContext = 0;
    };

    ScriptedDialogs();           // installs itself
    ~ScriptedDialogs() override; // puts back what was in use before

    ScriptedDialogs(const ScriptedDialogs&) = delete;
    ScriptedDialogs& operator=(const ScriptedDialogs&) = delete;

    // Answers for the next dialogs, in order.
    void chooseFile(const QString& path); // open or save: FileName := path, as given
    void cancel();                        // any dialog
    void chooseColor(quint32 value);
    void chooseFont(const QString& name, bool bold, bool italic, double size);

    const QList<Shown>& shown() const { return m_shown; }
    Shown last() const { return m_shown.isEmpty() ? Shown{} : m_shown.last(); }
    int pending() const { return int(m_answers.size()); }
    void clear();

    bool open(qbox::platform::CommonDialog& dialog) override;
    bool save(qbox::platform::CommonDialog& dialog) override;
    bool color(qbox::platform::CommonDialog& dialog) override;
    bool font(qbox::platform::CommonDialog& dialog) override;
    void help(qbox::platform::CommonDialog& dialog) override;

private:
    enum class Kind { File, Cancel, Color, Font };
    struct Answer {
        Kind kind = Kind::Cancel;
        QString path;
        quint32 color = 0;
        QString fontName;
        bool bold = false;
        bool italic = false;
        double size = 0;
    };

    void record(const char* kind, const qbox::platform::CommonDialog& dialog);
    // The next answer when it is of the wanted kind or Cancel; otherwise the test fails.
    bool take(Kind wanted, Answer& answer);

    QList<Shown> m_shown;
    QQueue<Answer> m_answers;
    qbox::platform::DialogProvider* m_previous = nullptr;
};

} // namespace qbox::test
