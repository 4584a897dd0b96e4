#pragma once
// What the text export and the printer get: single-byte text, every line ended by a
// carriage return and a line feed. Titles and card texts go out at their full field
// widths (64 and 600 characters), line breaks inside a card text as they are.

#include "cardfile/cardfile.h"

#include <QByteArray>
#include <QString>

namespace qbox::core
{

// One card of the text export, appended to out: the title field as stored, the decoded
// text, an empty line.
void appendExportedCard(QByteArray& out, const cardfile::CardRecordView& card);

// The printer's page eject (PCL: print and eject the page), on a line of its own.
inline constexpr char PageEject[] = "\x1b&l0H\r\n";

// The card file's path, then an empty line: the head of a printout that names its file.
QByteArray printedFileName(const QString& cardFile);

// How a card's title and text go to the printer: padded to their field widths, as a
// stored card's fields are, or as they stand.
enum class Fields { Padded, AsTheyStand };

// A card as the printer gets it: the title and the text, a rule line between them and a
// line of one blank after.
QByteArray printedCard(const QString& title, const QString& text, Fields fields);

// A card of a whole file's printout: its padded fields, then a line of stars and a blank
// line.
QByteArray printedCardOfFile(const cardfile::CardRecord& card);

} // namespace qbox::core
