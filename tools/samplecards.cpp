// qbox_samplecards SOURCE OUTPUT: makes the sample card file from its readable source
// (assets/sample/cards.txt): each card a line "== " and its title, then its text; lines
// starting with "#" are notes. The cards go in through the card file's own ordered
// insertion, so the file is in title order as the program keeps it. A title or text that
// would not fit its field is refused, never cut.
//
// qbox_samplecards --place SAMPLE: copies SAMPLE into the user's documents folder as
// "Quillbox sample.qbox" unless a file of that name is there already (it is the user's
// copy by then), and prints the copy's path. scripts/run opens what it prints.

#include "cardfile/cardfile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QStringList>

#include <cstdio>

using namespace qbox::cardfile;

namespace
{

struct Card {
    QString title;
    QStringList lines;
};

int fail(const QString& message)
{
    std::fprintf(stderr, "qbox_samplecards: %s\n", qPrintable(message));
    return 1;
}

// The cards of the source, or a message saying what is wrong with it.
QString readCards(const QString& path, QList<Card>& cards)
{
    QFile source(path);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("cannot read %1: %2").arg(path, source.errorString());
    const QStringList lines = QString::fromUtf8(source.readAll()).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1String("== "))) {
            cards.append({line.mid(3).trimmed(), {}});
        } else if (!cards.isEmpty()) {
            cards.last().lines.append(line);
        } else if (!line.trimmed().isEmpty()) {
            return QStringLiteral("%1:%2: text before the first \"== title\" line")
                .arg(path)
                .arg(i + 1);
        }
    }
    for (Card& card : cards) {
        while (!card.lines.isEmpty() && card.lines.first().trimmed().isEmpty())
            card.lines.removeFirst();
        while (!card.lines.isEmpty() && card.lines.last().trimmed().isEmpty())
            card.lines.removeLast();
    }
    return {};
}

// Why the card cannot be stored whole, or nothing.
QString unfit(const Card& card, const QString& text)
{
    if (card.title.isEmpty())
        return QStringLiteral("a card has no title");
    if (toAnsi(card.title).size() > TitleLength)
        return QStringLiteral("the title \"%1\" is longer than %2 characters")
            .arg(card.title)
            .arg(TitleLength);
    if (toAnsi(text).size() > ContentsLength)
        return QStringLiteral("the text of \"%1\" is longer than %2 characters")
            .arg(card.title)
            .arg(ContentsLength);
    return {};
}

int makeSample(const QString& sourcePath, const QString& outputPath)
{
    QList<Card> cards;
    if (const QString problem = readCards(sourcePath, cards); !problem.isEmpty())
        return fail(problem);
    if (cards.isEmpty())
        return fail(QStringLiteral("%1 holds no card").arg(sourcePath));
    QList<CardRecord> records;
    for (const Card& card : cards) {
        const QString text = card.lines.join(QStringLiteral("\r\n"));
        if (const QString problem = unfit(card, text); !problem.isEmpty())
            return fail(problem);
        records.append(CardRecord::fromText(card.title, text));
    }
    try {
        const CardFile file(outputPath);
        file.makeEmpty();
        for (const CardRecord& record : records)
            file.insert(record);
    } catch (const CardFileError& error) {
        // A half-made file would pass for a finished one at the next build.
        QFile::remove(outputPath);
        return fail(QString::fromLocal8Bit(error.what()));
    }
    return 0;
}

int placeSample(const QString& samplePath)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty())
        folder = QDir::homePath();
    const QString copy = QDir(folder).filePath(QStringLiteral("Quillbox sample.qbox"));
    if (!QFile::exists(copy)) {
        if (!QDir().mkpath(folder))
            return fail(QStringLiteral("cannot make the folder %1").arg(folder));
        QFile sample(samplePath);
        if (!sample.copy(copy))
            return fail(QStringLiteral("cannot copy %1 to %2: %3")
                            .arg(samplePath, copy, sample.errorString()));
        // The copy is the user's to change, whatever the build's file allows.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                        QFile::ReadOther);
    }
    std::printf("%s\n", qPrintable(copy));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 3 && qstrcmp(argv[1], "--place") == 0)
        return placeSample(QString::fromLocal8Bit(argv[2]));
    if (argc == 3)
        return makeSample(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]));
    std::fprintf(stderr, "usage: qbox_samplecards SOURCE OUTPUT\n"
                         "       qbox_samplecards --place SAMPLE\n");
    return 2;
}
