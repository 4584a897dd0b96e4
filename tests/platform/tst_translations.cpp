// The language the texts are shown in: which one the environment asks for, and the
// catalogues installed for it, the program's own and the toolkit's.

#include "doubles/testmain.h"
#include "platform/translations.h"

#include <QCoreApplication>
#include <QtTest>

using qbox::platform::installTranslations;
using qbox::platform::LanguageEnvironment;
using qbox::platform::messageLanguages;
using qbox::platform::removeTranslations;

class TranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { removeTranslations(); }

    void languagesComeFromTheEnvironmentInOrder_data()
    {
        QTest::addColumn<QByteArray>("language");
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lcMessages");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("nothing set")
            << QByteArray() << QByteArray() << QByteArray() << QByteArray() << QStringList();
        QTest::newRow("LANG") << QByteArray() << QByteArray() << QByteArray()
                              << QByteArray("de_DE.UTF-8") << QStringList{"de_DE"};
        QTest::newRow("LC_MESSAGES over LANG")
            << QByteArray() << QByteArray() << QByteArray("fr_CA.UTF-8")
            << QByteArray("de_DE.UTF-8") << QStringList{"fr_CA"};
        QTest::newRow("LC_ALL over both")
            << QByteArray() << QByteArray("de_AT.ISO-8859-15@euro") << QByteArray("fr_FR")
            << QByteArray("fr_FR") << QStringList{"de_AT"};
        QTest::newRow("LANGUAGE's list first")
            << QByteArray("fr:de_DE") << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8")
            << QStringList{"fr", "de_DE"};
        QTest::newRow("LANGUAGE with empty items")
            << QByteArray(":es::fr:") << QByteArray() << QByteArray() << QByteArray("de_DE.UTF-8")
            << QStringList{"es", "fr"};
        QTest::newRow("C locale: LANGUAGE ignored")
            << QByteArray("de") << QByteArray("C") << QByteArray() << QByteArray("de_DE.UTF-8")
            << QStringList();
        QTest::newRow("C.UTF-8") << QByteArray("fr") << QByteArray() << QByteArray()
                                 << QByteArray("C.UTF-8") << QStringList();
        QTest::newRow("POSIX") << QByteArray() << QByteArray() << QByteArray("POSIX")
                               << QByteArray("de_DE") << QStringList();
    }
    void languagesComeFromTheEnvironmentInOrder()
    {
        QFETCH(QByteArray, language);
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lcMessages);
        QFETCH(QByteArray, lang);
        QFETCH(QStringList, expected);
        QCOMPARE(messageLanguages(LanguageEnvironment{language, lcAll, lcMessages, lang}),
                 expected);
    }

    void theFirstLanguageWithACatalogueIsInstalled_data()
    {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("saveAs");
        QTest::newRow("none") << QStringList() << QString() << QStringLiteral("Save As");
        QTest::newRow("German") << QStringList{"de_DE"} << QStringLiteral("de")
                                << QStringLiteral("Speichern unter");
        QTest::newRow("French of Canada")
            << QStringList{"fr_CA"} << QStringLiteral("fr") << QStringLiteral("Enregistrer sous");
        QTest::newRow("unknown, then French")
            << QStringList{"es_ES", "xx", "fr"} << QStringLiteral("fr")
            << QStringLiteral("Enregistrer sous");
        QTest::newRow("English before German")
            << QStringList{"en_GB", "de"} << QString() << QStringLiteral("Save As");
        QTest::newRow("unknown alone")
            << QStringList{"es_ES"} << QString() << QStringLiteral("Save As");
    }
    void theFirstLanguageWithACatalogueIsInstalled()
    {
        QFETCH(QStringList, languages);
        QFETCH(QString, installed);
        QFETCH(QString, saveAs);
        QCOMPARE(installTranslations(languages), installed);
        QCOMPARE(QCoreApplication::translate("FileDialog", "Save As"), saveAs);
    }

    void theToolkitSpeaksTheLanguageToo()
    {
        // Its own texts come from the catalogues of the toolkit's installed translations.
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_de.qm")))
            QSKIP("the toolkit's translations are not installed");
        installTranslations({QStringLiteral("de")});
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"),
                 QStringLiteral("Suchen in:"));
        removeTranslations();
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"),
                 QStringLiteral("Look in:"));
    }
};

QBOX_TEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
