#pragma once
// Works the next modal window the print layer opens (its print dialog,
// preview window or page-setup dialog): once the window is up, the answer is
// called with it (to accept it, reject it, look at it) from the window's own
// event loop. Fails the test when no modal window came within 5 s.
#include <functional>

class QWidget;

void AnswerNextModalWidget(std::function<void(QWidget*)> answer);
