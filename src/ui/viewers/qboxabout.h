#pragma once
// The about box: our picture over the program's green, the version in the caption. One
// at a time; showing it while it is up brings it forward.

#include <QWidget>

class QLabel;

class qboxAbout : public QWidget
{
    Q_OBJECT
public:
    // Shows the box below and right of the owner's top-left corner.
    static qboxAbout* Show(QWidget* owner);

private:
    QLabel* Image1 = nullptr;

    explicit qboxAbout(QWidget* owner);
};
