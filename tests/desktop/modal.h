#pragma once
// Answers the next modal dialog from inside its event loop.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QStringList>
#include <functional>
#include <vector>

#include "app/message_dialog.h"

namespace ravelo::test {

// Runs `answer` on the next modal widget of type T once it is up. The answer closes the dialog
// and only notes what it saw: the test asserts after the dialog returned, so that a failing
// check cannot leave a dialog open until the time-out.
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

// Presses button `index` of the next message, after noting its text.
inline void AnswerMessage(int index, QString* body = nullptr) {
    AnswerNextDialog<TfrmMessageDialog>([index, body](TfrmMessageDialog* dialog) {
        if (body) *body = dialog->lblBody->text();
        dialog->ButtonArray[index]->click();
    });
}

// Answers the next messages in turn, one button each, noting their texts.
inline void AnswerMessages(std::vector<int> buttons, QStringList* bodies) {
    if (buttons.empty()) return;
    AnswerNextDialog<TfrmMessageDialog>([buttons, bodies](TfrmMessageDialog* dialog) {
        *bodies << dialog->lblBody->text();
        dialog->ButtonArray[buttons.front()]->click();
        AnswerMessages(std::vector<int>(buttons.begin() + 1, buttons.end()), bodies);
    });
}

}  // namespace ravelo::test
