#pragma once
// The technical-notes viewer: the notes file of the program's folder, read-only.

#include <QWidget>

class QPlainTextEdit;

class qboxTextViewer : public QWidget
{
    Q_OBJECT
public:
    // Loads the viewer, which shows itself; when it is up already it is brought forward.
    static void Load();

    // False when the notes could not be read: the viewer is then gone and a message said so.
    bool Form_Load();

private:
    QPlainTextEdit* Text1 = nullptr;

    qboxTextViewer();
};
