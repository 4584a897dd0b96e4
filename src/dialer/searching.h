#pragma once
// The small window shown, minimised, while the Dial command waits for the modem: the
// time it is up is the wait.

#include <QCoreApplication>
#include <QWidget>

class Searching : public QWidget
{
public:
    explicit Searching(QWidget* parent = nullptr)
        : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
    {
        setObjectName(QStringLiteral("Searching"));
        setWindowTitle(QCoreApplication::translate("Dial", "Searching "));
        resize(160, 40);
    }
};
