// The program in the user's language: every window, message and dialog, the toolkit's own
// included, in German and in French, and every caption whole in its control.

#include "doubles/mainwindowfixture.h"
#include "doubles/modalwindows.h"
#include "doubles/testmain.h"
#include "platform/commondialog.h"
#include "platform/prompts.h"
#include "platform/translations.h"
#include "ui/main/toolbarcustomize.h"
#include "ui/options/optionstab.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

using namespace qbox::test;
using qbox::platform::installTranslations;
using qbox::platform::removeTranslations;

namespace
{

const QString Secret = QStringLiteral("Secret");

// What the windows show: each text by where it is ("window/control/what"), and the
// captions that do not fit their controls.
struct Seen {
    QMap<QString, QString> texts;
    QStringList cutOff;
    QStringList sameAccessKey; // two items of one menu with the same access key
};

// The access key of a caption ("Speichern &unter": u), or none.
QChar accessKey(const QString& caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (caption[i + 1] != QLatin1Char('&'))
                return caption[i + 1].toLower();
            ++i;
        }
    }
    return {};
}

// Each access key once within the menu bar and within each menu.
void checkAccessKeys(Seen& seen, const QWidget* menu, const QList<QAction*>& items)
{
    QMap<QChar, QString> taken;
    for (const QAction* item : items) {
        const QChar key = accessKey(item->text());
        if (item->isSeparator() || key.isNull())
            continue;
        if (taken.contains(key))
            seen.sameAccessKey << menu->objectName() + QStringLiteral(": \"%1\" and \"%2\"")
                                                           .arg(taken.value(key), item->text());
        taken.insert(key, item->text());
    }
}

QString placeOf(const QWidget* window, const QObject* part, const char* what)
{
    return window->objectName() + QLatin1Char('/') + part->objectName() + QLatin1Char('/') +
           QLatin1String(what);
}

// The room a caption needs in its control: a push button's own size wants a width of its
// style's choosing beyond its text, so its text is measured against the room the style
// leaves it inside its frame instead.
QSize wantedFor(const QWidget* control, const QString& caption)
{
    if (auto* button = qobject_cast<const QPushButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = caption;
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, caption);
        if (!button->icon().isNull())
            text.rwidth() += button->iconSize().width() + 4;
        return text + (button->size() - room.size());
    }
    return control->sizeHint();
}

// A caption that is wider (or, on one line, taller) than its control shows it cut off.
bool fits(const QWidget* control, const QSize& wanted)
{
    if (auto* label = qobject_cast<const QLabel*>(control); label && label->wordWrap())
        return label->heightForWidth(label->width()) <= label->height();
    return wanted.width() <= control->width() && wanted.height() <= control->height();
}

void addText(Seen& seen, const QString& place, const QString& text)
{
    if (!text.trimmed().isEmpty())
        seen.texts.insert(place, text);
}

void look(Seen& seen, QWidget* window)
{
    addText(seen, placeOf(window, window, "title"), window->windowTitle());
    const QList<QWidget*> children = window->findChildren<QWidget*>();
    for (QWidget* child : children) {
        if (!child->isVisibleTo(window) || child->window() != window)
            continue;
        addText(seen, placeOf(window, child, "name"), child->accessibleName());
        addText(seen, placeOf(window, child, "tip"), child->toolTip());
        QString caption;
        if (auto* label = qobject_cast<QLabel*>(child))
            caption = label->text();
        else if (qobject_cast<QToolButton*>(child))
            continue; // the toolbar's pictures; their tips are looked at above
        else if (auto* button = qobject_cast<QAbstractButton*>(child))
            caption = button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(child))
            addText(seen, placeOf(window, child, "caption"), group->title());
        else if (auto* tabs = qobject_cast<QTabBar*>(child)) {
            for (int i = 0; i < tabs->count(); ++i)
                addText(seen, placeOf(window, child, "tab") + QString::number(i), tabs->tabText(i));
            if (tabs->sizeHint().width() > tabs->width())
                seen.cutOff << placeOf(window, child, "tabs");
        }
        if (caption.isEmpty())
            continue;
        addText(seen, placeOf(window, child, "caption"), caption);
        // A status bar shows paths and counts that may run past its end in any language.
        if (child->parentWidget()->inherits("QStatusBar"))
            continue;
        const QSize wanted = wantedFor(child, caption);
        const QString fault =
            placeOf(window, child, "caption") + QStringLiteral(" \"%1\" wants %2x%3 in %4x%5")
                                                    .arg(caption)
                                                    .arg(wanted.width())
                                                    .arg(wanted.height())
                                                    .arg(child->width())
                                                    .arg(child->height());
        if (!fits(child, wanted) && !seen.cutOff.contains(fault))
            seen.cutOff << fault;
        // A label whose text runs into the box it names, beside it on its line.
        if (auto* label = qobject_cast<QLabel*>(child); label && label->buddy()) {
            QString shown = caption;
            shown.remove(QRegularExpression(QStringLiteral("&(?!&)")));
            QRect own = label->geometry();
            // Its text ends where the box starts at the latest.
            own.setWidth(label->contentsRect().left() +
                         label->fontMetrics().horizontalAdvance(shown));
            const QRect box = label->buddy()->geometry();
            const QString over = placeOf(window, child, "caption") +
                                 QStringLiteral(" \"%1\" runs into its box").arg(caption);
            if (label->buddy()->parentWidget() == label->parentWidget() &&
                own.left() < box.left() && own.left() + own.width() > box.left() &&
                own.top() <= box.bottom() && box.top() <= own.bottom() &&
                !seen.cutOff.contains(over))
                seen.cutOff << over;
        }
    }
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        const QList<QAction*> items = main->menuBar()->findChildren<QAction*>();
        for (QAction* item : items) {
            if (item->isVisible()) // not the recent files' places while there are none
                addText(seen, placeOf(window, item, "menu"), item->text());
        }
        checkAccessKeys(seen, main->menuBar(), main->menuBar()->actions());
        const QList<QMenu*> menus = main->menuBar()->findChildren<QMenu*>();
        for (const QMenu* menu : menus)
            checkAccessKeys(seen, menu, menu->actions());
    }
}

void lookAtAll(Seen& seen)
{
    for (QWidget* window : shownWindows())
        look(seen, window);
}

// Opens every window of the program, with the catalogues of `language` installed (none
// for the program's own texts), and looks at each.
Seen walkEveryWindow(const QString& language)
{
    Seen seen;
    MainWindowFixture fx;
    installTranslations(language.isEmpty() ? QStringList() : QStringList{language});
    fx.openEveryWindow(Secret, [&] { lookAtAll(seen); });
    QList<QPointer<QWidget>> others;
    for (QWidget* window : shownWindows())
        others << window;

    // Properties, each tab in turn, then the colour slider from its paint can.
    OptionsTab* options = fx.openProperties();
    auto* tabs = part<QTabWidget>(options, "tbsOptions");
    for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        look(seen, options);
    }
    tabs->setCurrentIndex(OptionsTab::Colors);
    QTest::mouseClick(part<QWidget>(options, "imgPaintCan2"), Qt::LeftButton);
    auto* slider = part<QWidget>(options, "qboxFormColor");
    if (!QTest::qWaitForWindowExposed(slider))
        qFatal("no colour slider");
    look(seen, slider);
    slider->close();
    delete options;
    for (const QPointer<QWidget>& window : others)
        if (window && window != fx.window())
            window->close();

    // The toolbar's customize dialog, from the toolbar's menu.
    auto answer = whenShown<ToolbarCustomizeDialog>([&](ToolbarCustomizeDialog* dialog) {
        look(seen, dialog);
        dialog->reject();
    });
    QToolBar* toolbar = part<QToolBar>(fx.window(), "Toolbar2");
    emit toolbar->customContextMenuRequested(QPoint(1, 1));
    return seen;
}

// Texts the same in the language as in English: every word of theirs is a name, a number or
// one of the words both languages share.
bool sameInEveryLanguage(const QString& text)
{
    static const QStringList same{"Quillbox", "OK", "Version", "Modem", "Text", "Titel"};
    const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    for (auto found = word.globalMatch(text); found.hasNext();) {
        if (!same.contains(found.next().captured()))
            return false;
    }
    return true;
}

} // namespace

class LanguagesTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        removeTranslations();
        qbox::platform::setPrompts(nullptr);
        qbox::platform::setDialogProvider(nullptr);
    }

    void everyWindowSpeaksTheLanguageWhole_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QString();
        QTest::newRow("German") << QStringLiteral("de");
        QTest::newRow("French") << QStringLiteral("fr");
    }
    void everyWindowSpeaksTheLanguageWhole()
    {
        QFETCH(QString, language);
        static const Seen english = walkEveryWindow({});
        const Seen seen = language.isEmpty() ? english : walkEveryWindow(language);
        removeTranslations();
        QVERIFY2(seen.cutOff.isEmpty(), qPrintable(seen.cutOff.join(QLatin1Char('\n'))));
        QVERIFY2(seen.sameAccessKey.isEmpty(),
                 qPrintable(seen.sameAccessKey.join(QLatin1Char('\n'))));
        QVERIFY(english.texts.size() > 100);
        QCOMPARE(seen.texts.keys(), english.texts.keys());
        if (language.isEmpty())
            return;
        QStringList untranslated;
        for (auto text = seen.texts.cbegin(); text != seen.texts.cend(); ++text) {
            if (text.value() == english.texts.value(text.key()) &&
                !sameInEveryLanguage(text.value()))
                untranslated << text.key() + QStringLiteral(": ") + text.value();
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
    }

    // Through the real windows as a person meets them: the menus, a message box and an
    // input box with their buttons, the toolkit's file dialog and the Properties tabs.
    void theWindowsSpeakIt_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("menus");
        QTest::addColumn<QString>("question");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QStringList>("inputButtons");
        QTest::addColumn<QStringList>("fileDialog");
        QTest::addColumn<QStringList>("tabs");
        QTest::newRow("German")
            << QStringLiteral("de")
            << QStringList{"&Datei",  "&Bearbeiten",    "&Ansicht", "&Suchen",
                           "&Wählen", "&Eigenschaften", "&Hilfe"}
            << QStringLiteral("Möchten Sie die Karte") << QStringList{"&Ja", "&Nein"}
            << QStringLiteral("Geben Sie den Namen der Datei ein") << QStringList{"OK", "Abbrechen"}
            << QStringList{"Zu öffnende Kartei auswählen", "Suchen in:", "Datei&name:"}
            << QStringList{"Allgemein", "Schriften", "Farben", "Hintergrund", "Modem", "Passwort"};
        QTest::newRow("French") << QStringLiteral("fr")
                                << QStringList{"&Fichier",    "É&dition",  "&Affichage",
                                               "&Rechercher", "&Composer", "&Propriétés",
                                               "Aid&e"}
                                << QStringLiteral("Voulez-vous vraiment supprimer la fiche")
                                << QStringList{"&Oui", "&Non"}
                                << QStringLiteral("Saisissez le nom du fichier d’exportation")
                                << QStringList{"OK", "Annuler"}
                                << QStringList{"Choisir le fichier à ouvrir",
                                               "Voir dans :", "&Nom de fichier :"}
                                << QStringList{"Général",      "Polices", "Couleurs",
                                               "Arrière-plan", "Modem",   "Mot de passe"};
    }
    void theWindowsSpeakIt()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, menus);
        QFETCH(QString, question);
        QFETCH(QStringList, answers);
        QFETCH(QString, prompt);
        QFETCH(QStringList, inputButtons);
        QFETCH(QStringList, fileDialog);
        QFETCH(QStringList, tabs);
        if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                           QStringLiteral("/qtbase_%1.qm").arg(language)))
            QSKIP("the toolkit's translations are not installed");
        MainWindowFixture fx;
        QCOMPARE(installTranslations({language}), language);
        qboxmain* main = fx.startWith("cards.qbox", {"Apple", "Banana"});
        QVERIFY(main);
        // The real boxes and dialogs from here on, not the scripted ones.
        qbox::platform::setPrompts(nullptr);
        qbox::platform::setDialogProvider(nullptr);

        QStringList bar;
        for (const QAction* menu : main->menuBar()->actions())
            bar << menu->text();
        QCOMPARE(bar, menus);

        QString asked;
        QStringList buttons;
        const auto buttonTexts = [](const QWidget* dialog) {
            QStringList texts;
            const auto* box = dialog->findChild<QDialogButtonBox*>();
            for (const QAbstractButton* button : box->buttons())
                texts << button->text();
            return texts;
        };
        fx.clickTitle(0);
        {
            auto answer = whenShown<QMessageBox>([&](QMessageBox* box) {
                asked = box->text();
                buttons = buttonTexts(box);
                box->button(QMessageBox::No)->click();
            });
            fx.trigger("mnuDeleteCard");
        }
        QVERIFY2(asked.startsWith(question), qPrintable(asked));
        QCOMPARE(buttons, answers);
        QCOMPARE(fx.listedTitles().size(), 2);

        {
            auto answer = whenShown<QInputDialog>([&](QInputDialog* box) {
                asked = box->labelText();
                buttons = buttonTexts(box);
                box->reject();
            });
            fx.trigger("mnuExport");
        }
        QVERIFY2(asked.startsWith(prompt), qPrintable(asked));
        QCOMPARE(buttons, inputButtons);

        QStringList shown;
        {
            auto answer = whenShown<QFileDialog>([&](QFileDialog* dialog) {
                shown << dialog->windowTitle() << part<QLabel>(dialog, "lookInLabel")->text()
                      << part<QLabel>(dialog, "fileNameLabel")->text();
                dialog->reject();
            });
            fx.trigger("mnuOpenFile");
        }
        QCOMPARE(shown, fileDialog);

        OptionsTab* options = fx.openProperties();
        QVERIFY(options);
        auto* pages = part<QTabWidget>(options, "tbsOptions");
        QStringList tabTexts;
        for (int tab = 0; tab < pages->count(); ++tab)
            tabTexts << pages->tabText(tab);
        QCOMPARE(tabTexts, tabs);
        delete options;
    }
};

QBOX_TEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
