/*
 * Chooses the language of the texts from environment variables and installs the translators for
 * it. messageLanguages() turns a LanguageEnvironment into a list in order of preference, and
 * installTranslations() walks such a list until one entry settles the result. The translators in
 * use are kept in one shared list, which is emptied before a new set goes in.
 */
#include "platform/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QTranslator>

namespace qbox::platform
{

namespace
{

// Where the build puts the program's compiled catalogues among the resources.
const QString CatalogueFolder = QStringLiteral(":/i18n");
const QString CataloguePrefix = QStringLiteral("quillbox_");

// "de_DE.UTF-8@euro" as "de_DE".
QString localeName(const QByteArray& value)
{
    QString name = QString::fromLatin1(value);
    const qsizetype end = name.indexOf(QRegularExpression(QStringLiteral("[.@]")));
    if (end >= 0)
        name.truncate(end);
    return name.trimmed();
}

bool isSourceLocale(const QString& name)
{
    return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX");
}

QString catalogueOf(const QString& language)
{
    return CatalogueFolder + QLatin1Char('/') + CataloguePrefix + language + QStringLiteral(".qm");
}

// The catalogues installed, while the application that owns them lasts.
QList<QPointer<QTranslator>>& installed()
{
    // The list can outlive the application object, which deletes the translators as their parent;
    // the QPointers then read as null and are passed over.
    static QList<QPointer<QTranslator>> catalogues;
    return catalogues;
}

// Loads `file` from `folder` into a catalogue of the application's and installs it.
bool installCatalogue(const QString& file, const QString& folder)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(file, folder) || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    installed().append(translator);
    return true;
}

} // namespace

LanguageEnvironment languageEnvironment()
{
    return {qgetenv("LANGUAGE"), qgetenv("LC_ALL"), qgetenv("LC_MESSAGES"), qgetenv("LANG")};
}

QStringList messageLanguages(const LanguageEnvironment& environment)
{
    QString messages;
    for (const QByteArray* value :
         {&environment.lcAll, &environment.lcMessages, &environment.lang}) {
        // A variable set to the empty text counts as unset, so the next one is tried.
        if (!value->isEmpty()) {
            messages = localeName(*value);
            break;
        }
    }
    if (isSourceLocale(messages))
        return {};
    QStringList languages;
    // With LANG "de_AT.UTF-8" alone deciding the locale, LANGUAGE "fr:de" gives {"fr", "de"}; an
    // empty LANGUAGE splits into one empty item, which is skipped, and {"de_AT"} is returned.
    for (const QByteArray& item : environment.language.split(':')) {
        const QString name = localeName(item);
        if (!name.isEmpty())
            languages.append(name);
    }
    return languages.isEmpty() ? QStringList{messages} : languages;
}

void removeTranslations()
{
    for (const QPointer<QTranslator>& translator : std::as_const(installed())) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator.data();
        }
    }
    installed().clear();
}

QString installTranslations(const QStringList& languages)
{
    removeTranslations();
    for (const QString& asked : languages) {
        // "de_AT", then "de".
        QStringList candidates{asked};
        const qsizetype country = asked.indexOf(QLatin1Char('_'));
        if (country > 0)
            candidates.append(asked.left(country));
        for (const QString& language : candidates) {
            // English ends the search: for {"en", "fr"} the function returns here and French is
            // not tried.
            if (language == QLatin1String("en"))
                return {};
            // load() also tries shorter names by itself, so without this test "de_AT" could load
            // the "de" catalogue and be returned as "de_AT".
            if (!QFile::exists(catalogueOf(language)))
                continue;
            if (!installCatalogue(CataloguePrefix + language, CatalogueFolder))
                return {};
            // The toolkit's own texts (its dialogs, the standard buttons), where installed.
            installCatalogue(QStringLiteral("qtbase_") + language,
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return language;
        }
    }
    return {};
}

} // namespace qbox::platform
