#pragma once
// The two boxes of the card on show. They show a card's fields without the blanks that
// pad them to their width, give back exactly what was put into them, and refuse (with
// a beep) input beyond what the field holds, so nothing typed is cut when it is stored.

#include <QPlainTextEdit>
#include <QValidator>

// A field as shown: without its padding. A field of blanks only keeps one, so that a
// stored card never looks like an empty box.
QString withoutPadding(const QString& field);

// The title box's rule: at most `width` single-byte characters.
class FieldWidthValidator : public QValidator
{
    Q_OBJECT
public:
    FieldWidthValidator(int width, QObject* parent);
    State validate(QString& input, int& pos) const override;

private:
    int m_width;
};

// The card text box. The text goes in and comes out in its stored form: line breaks as
// carriage return + line feed. A lone carriage return or line feed is shown as its
// control picture, so it too comes back as it went in.
class CardTextEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    CardTextEdit(int width, QWidget* parent);

    void setStoredText(const QString& text);
    QString storedText() const;
    // The selected text in stored form; empty when nothing is selected.
    QString storedSelection() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // True when replacing the selection by `inserted` (as shown) still fits; beeps if not.
    bool fits(const QString& inserted) const;

    int m_width;
};
