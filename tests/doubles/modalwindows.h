#pragma once
// The one way tests answer a window: message boxes and file dialogs of Qt, every modal
// window of our own (the toolbar's customize dialog, and those to come), and a
// modeless one of ours (the colour slider) once it is the active window.

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <memory>

namespace qbox::test
{

// Acts on the window of type T once it is up and active: the modal window, or while none is
// up the active one (a modal window is shown from inside a nested event loop, so this polls).
// Should it never come, whatever modal dialog is up instead is rejected so that the
// test fails instead of hanging. Destroying the hook stops it.
template <typename T> std::unique_ptr<QTimer> whenShown(std::function<void(T*)> act)
{
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(10);
    QTimer* t = timer.get();
    auto tries = std::make_shared<int>(0);
    QObject::connect(t, &QTimer::timeout, t, [t, act, tries] {
        QWidget* modal = QApplication::activeModalWidget();
        T* window = qobject_cast<T*>(modal ? modal : QApplication::activeWindow());
        // A modal window is up before it is active, and until then keys miss its shortcuts
        // (its buttons' mnemonics): on a busy machine an act would go unheard.
        if ((!window || !window->isActiveWindow()) && ++*tries < 300)
            return;
        t->stop();
        if (window) {
            act(window);
        } else if (auto* other = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            other->reject();
            QTest::qFail("the expected window did not come up", __FILE__, __LINE__);
        }
    });
    timer->start();
    return timer;
}

} // namespace qbox::test
