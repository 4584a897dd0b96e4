#pragma once
// The texts in the user's language: the program's catalogue (built in) and the toolkit's
// own (its dialogs and buttons), for the first language the environment asks for that has
// one. Compiled into Quillbox and into the tray helper, so both speak the same language.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qbox::platform
{

// The environment that chooses the language of the texts.
struct LanguageEnvironment {
    QByteArray language;   // LANGUAGE: a list of languages, first choice first
    QByteArray lcAll;      // LC_ALL
    QByteArray lcMessages; // LC_MESSAGES
    QByteArray lang;       // LANG
};
LanguageEnvironment languageEnvironment(); // the process's own

// The languages asked for, first choice first, as the desktop's message catalogues read
// them: the locale of the messages is the first of LC_ALL, LC_MESSAGES and LANG that is
// set; when that is C or POSIX (or none is set) the texts are the program's own, LANGUAGE
// included; otherwise LANGUAGE's list, or else that locale. Each as "de_DE", without a
// code set or a modifier.
QStringList messageLanguages(const LanguageEnvironment& environment);

// Installs the catalogues for the first of `languages` that has one of the program's own
// (a language of a country falls back to the language, "de_AT" to "de"); English, a
// language without a catalogue and none at all leave the program's own texts. Returns the
// language installed ("de", "fr"), or the empty text for the program's own texts.
// They replace any installed before; they belong to the application object, which must
// exist, and go with it.
QString installTranslations(const QStringList& languages);

// Takes the catalogues installed out again: the program's own texts from here on.
void removeTranslations();

} // namespace qbox::platform
