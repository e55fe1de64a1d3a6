/*
 * Looks for a visible modal window through a chain of single-shot timers and hands the first one
 * found to the answer. It has to be armed before the window is opened, since a dialog's exec
 * returns only after the window closes.
 */
#include "platform/html/testing/ModalWidgetAnswer.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr int kPollMs = 10;
constexpr int kAttempts = 500;

void Poll(std::shared_ptr<std::function<void(QWidget*)>> answer, int attemptsLeft) {
    QTimer::singleShot(kPollMs, [answer, attemptsLeft] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            (*answer)(modal);
            return;
        }
        // One first look and up to 500 more, 10 ms apart, make about 5 s.
        if (attemptsLeft > 0)
            Poll(answer, attemptsLeft - 1);
        else
            ADD_FAILURE() << "no modal window came";
    });
}

} // namespace

void AnswerNextModalWidget(std::function<void(QWidget*)> answer) {
    Poll(std::make_shared<std::function<void(QWidget*)>>(std::move(answer)), kAttempts);
}
