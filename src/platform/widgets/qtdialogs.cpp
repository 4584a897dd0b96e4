#include "platform/widgets/qtdialogs.h"
#include "platform/widgets/colorvalue.h"
#include "platform/widgets/qtprompts.h"
#include "platform/documentsfolder.h"
#include "platform/programfolder.h"
#include "platform/regularfile.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QLineEdit>
#include <QPointer>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace qbox::platform
{

namespace
{

QString qtPatterns(const QString& patterns)
{
    QStringList out;
    const QStringList parts = patterns.split(QLatin1Char(';'));
    for (QString part : parts) {
        part = part.trimmed();
        if (part.isEmpty())
            continue;
        if (part == QLatin1String("*.*"))
            part = QStringLiteral("*"); // every file, also those without an extension
        if (!out.contains(part))
            out.append(part);
    }
    return out.join(QLatin1Char(' '));
}

QString withoutTrailingPatterns(QString description)
{
    description = description.trimmed();
    if (description.endsWith(QLatin1Char(')'))) {
        const qsizetype open = description.lastIndexOf(QLatin1Char('('));
        if (open >= 0)
            description = description.left(open).trimmed();
    }
    return description;
}

// Runs a dialog that may lose its parent while it is open; false when it was cancelled
// or destroyed.
template <typename Dialog> bool execDialog(Dialog& dialog)
{
    QPointer<Dialog> alive(&dialog);
    const int result = execModal(dialog);
    return alive && result == QDialog::Accepted;
}

// A file name holding wildcards is a name filter, never a file to choose.
bool hasWildcards(const QString& name)
{
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

QLineEdit* fileNameEdit(QFileDialog& fileDialog)
{
    return fileDialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

// Lists the files a pattern in the name field matches: a given filter of the same
// patterns is chosen, or else the pattern becomes the first filter, before the given
// ones. The pattern stays in the name field, selected, so that typing a name replaces it.
void applyNamePattern(QFileDialog& fileDialog, const QStringList& given, const QString& pattern)
{
    const QString patterns = qtPatterns(pattern);
    const QString described = QStringLiteral("(%1)").arg(patterns);
    auto same = std::find_if(given.begin(), given.end(),
                             [&](const QString& filter) { return filter.endsWith(described); });
    if (same != given.end()) {
        fileDialog.setNameFilters(given);
        fileDialog.selectNameFilter(*same);
    } else {
        fileDialog.setNameFilters(QStringList{patterns} + given);
        fileDialog.selectNameFilter(patterns);
    }
    if (QLineEdit* edit = fileNameEdit(fileDialog)) {
        edit->setText(pattern);
        edit->selectAll();
    }
}

} // namespace

QStringList qtNameFilters(const QString& filter)
{
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = qtPatterns(parts.at(i + 1));
        if (patterns.isEmpty())
            continue;
        QString description = withoutTrailingPatterns(parts.at(i));
        result.append(description.isEmpty() ? QStringLiteral("(%1)").arg(patterns)
                                            : QStringLiteral("%1 (%2)").arg(description, patterns));
    }
    return result;
}

void configureFileDialog(QFileDialog& fileDialog, const CommonDialog& dialog, bool save)
{
    fileDialog.setOption(QFileDialog::DontUseNativeDialog);
    fileDialog.setWindowTitle(dialog.DialogTitle.isEmpty()
                                  ? (save ? QCoreApplication::translate("FileDialog", "Save As")
                                          : QCoreApplication::translate("FileDialog", "Open"))
                                  : dialog.DialogTitle);
    fileDialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // The named file need not exist, in either dialog.
    fileDialog.setFileMode(QFileDialog::AnyFile);
    // Added by the dialog itself, so that it asks about replacing the file of that name.
    fileDialog.setDefaultSuffix(save ? dialog.DefaultExt : QString());
    fileDialog.setOption(QFileDialog::DontConfirmOverwrite,
                         !(save && (dialog.Flags & cdl::OverwritePrompt)));
    // Names are matched as on the system the filters were written for: "*.gif"
    // also lists "PICTURE.GIF".
    fileDialog.setFilter(fileDialog.filter() & ~QDir::CaseSensitive);

    const QStringList filters = qtNameFilters(dialog.Filter);
    if (!filters.isEmpty()) {
        fileDialog.setNameFilters(filters);
        fileDialog.selectNameFilter(filters.first());
    }

    const QFileInfo named(dialog.FileName);
    QString directory = dialog.InitDir;
    if (directory.isEmpty() && !dialog.FileName.isEmpty() &&
        dialog.FileName.contains(QLatin1Char('/')) && named.absoluteDir().exists())
        directory = named.absolutePath();
    if (directory.isEmpty())
        directory = documentsFolder(QString());
    fileDialog.setDirectory(directory);
    if (hasWildcards(named.fileName()))
        applyNamePattern(fileDialog, filters, named.fileName());
    else if (!dialog.FileName.isEmpty())
        fileDialog.selectFile(named.fileName());
}

namespace
{

// Accepting with a pattern in the name field ("*.txt", or "cards/*.txt" to look in
// another folder) lists the files it matches and keeps the dialog open.
class PatternFileDialog : public QFileDialog
{
public:
    PatternFileDialog(const CommonDialog& dialog, bool save)
        : QFileDialog(dialogParent()), m_given(qtNameFilters(dialog.Filter))
    {
        configureFileDialog(*this, dialog, save);
    }

protected:
    void accept() override
    {
        const QLineEdit* edit = fileNameEdit(*this);
        const QString typed = edit ? edit->text().trimmed() : QString();
        const qsizetype slash = typed.lastIndexOf(QLatin1Char('/'));
        const QString name = typed.mid(slash + 1);
        if (!hasWildcards(name)) {
            QFileDialog::accept();
            return;
        }
        if (slash >= 0) {
            const QDir folder(directory().absoluteFilePath(typed.left(slash + 1)));
            if (!folder.exists())
                return;
            setDirectory(folder.absolutePath());
        }
        applyNamePattern(*this, m_given, name);
    }

private:
    QStringList m_given;
};

bool runFileDialog(CommonDialog& dialog, bool save)
{
    PatternFileDialog fileDialog(dialog, save);
    if (!execDialog(fileDialog))
        return false;
    const QStringList chosen = fileDialog.selectedFiles();
    const QString path =
        chosen.isEmpty() ? QString() : QFileInfo(chosen.first()).absoluteFilePath();
    // Whatever way a pattern got this far, it names no file.
    if (hasWildcards(QFileInfo(path).fileName()))
        return false;
    dialog.FileName = path;
    return true;
}

} // namespace

bool QtDialogProvider::open(CommonDialog& dialog)
{
    return runFileDialog(dialog, false);
}

bool QtDialogProvider::save(CommonDialog& dialog)
{
    return runFileDialog(dialog, true);
}

bool QtDialogProvider::color(CommonDialog& dialog)
{
    QColorDialog colorDialog(dialogParent());
    colorDialog.setOption(QColorDialog::DontUseNativeDialog);
    colorDialog.setWindowTitle(QCoreApplication::translate("ColorDialog", "Color"));
    colorDialog.setCurrentColor((dialog.Flags & cdl::RGBInit) ? colorFromValue(dialog.Color)
                                                              : QColor(Qt::black));
    if (!execDialog(colorDialog))
        return false;
    dialog.Color = valueFromColor(colorDialog.selectedColor());
    return true;
}

bool QtDialogProvider::font(CommonDialog& dialog)
{
    QFont preset = QApplication::font();
    if (!dialog.FontName.isEmpty())
        preset.setFamilies({dialog.FontName});
    preset.setBold(dialog.FontBold);
    preset.setItalic(dialog.FontItalic);
    if (dialog.FontSize > 0)
        preset.setPointSizeF(dialog.FontSize);

    QFontDialog fontDialog(dialogParent());
    fontDialog.setOption(QFontDialog::DontUseNativeDialog);
    fontDialog.setWindowTitle(QCoreApplication::translate("FontDialog", "Font"));
    fontDialog.setCurrentFont(preset);
    // The presets as the dialog shows them: "System" 9.75 shows as the desktop's family
    // at 10 points. What the user leaves as shown hands the preset back.
    const QFont shown = fontDialog.currentFont();
    if (!execDialog(fontDialog))
        return false;
    const QFont chosen = fontDialog.selectedFont();
    if (chosen.family() != shown.family())
        dialog.FontName = chosen.family();
    if (chosen.bold() != shown.bold())
        dialog.FontBold = chosen.bold();
    if (chosen.italic() != shown.italic())
        dialog.FontItalic = chosen.italic();
    if (chosen.pointSizeF() > 0 && chosen.pointSizeF() != shown.pointSizeF())
        dialog.FontSize = chosen.pointSizeF();
    return true;
}

QString resolveHelpFile(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo info(path);
    return findInFolder(info.absolutePath(), info.fileName());
}

void QtDialogProvider::help(CommonDialog& dialog)
{
    const QString file = resolveHelpFile(dialog.HelpFile);
    if (!isReadableRegularFile(file))
        return;
    // One help window, reused by every request. Help asked for from a modal box comes up
    // in a window of the box, which the box does not block, and goes with the box.
    QWidget* modal = QApplication::activeModalWidget();
    static QPointer<QWidget> window;
    if (window && window->parentWidget() != modal)
        delete window.data();
    if (!window) {
        // The page sits in a window of its own, which a screen reader announces as one.
        window = new QWidget(modal, Qt::Window);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setObjectName(QStringLiteral("helpWindow"));
        window->setWindowTitle(QCoreApplication::translate("HelpWindow", "Quillbox Help"));
        auto* page = new QTextBrowser(window);
        page->setObjectName(QStringLiteral("helpPage"));
        page->setAccessibleName(QCoreApplication::translate("HelpWindow", "Help page"));
        page->setOpenExternalLinks(true);
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(page);
        window->resize(640, 480);
        // Closed as every viewer is closed from the keyboard.
        for (const QKeySequence& keys :
             {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
            auto* shortcut = new QShortcut(keys, window);
            QObject::connect(shortcut, &QShortcut::activated, window, &QWidget::close);
        }
    }
    QUrl url = QUrl::fromLocalFile(file);
    // A topic is the anchor of its context number.
    if (dialog.HelpCommand == cdl::HelpContext)
        url.setFragment(QStringLiteral("context-%1").arg(dialog.HelpContext));
    auto* page = window->findChild<QTextBrowser*>(QStringLiteral("helpPage"));
    page->setSource(url, QTextDocument::HtmlResource);
    page->setFocus();
    window->show();
    window->raise();
    window->activateWindow();
}

void useQtDialogs()
{
    static QtPrompts qtPrompts;
    static QtDialogProvider qtDialogs;
    setDefaultPrompts(qtPrompts);
    setDefaultDialogProvider(qtDialogs);
}

} // namespace qbox::platform
