#pragma once
// Answers the next modal dialog from inside its event loop.

#include <QApplication>
#include <QTimer>
#include <functional>

namespace ravelo::test {

// Runs `answer` on the next modal widget of type T once it is up.
template <class T>
void AnswerNextDialog(std::function<void(T*)> answer) {
    auto* timer = new QTimer();
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            answer(dialog);
        }
    });
    timer->start();
}

}  // namespace ravelo::test
