#pragma once

// The window's yes/no questions: modal, titled, answered through a callback
// so that the event loop keeps running while the question is open. Tests may
// answer every question themselves (setAnswerForTests).

#include <QMessageBox>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace keyferry::questions {

// Asks; `answered(true)` follows a yes. `name` is the box's object name.
void ask(QWidget* parent, const QString& name, const QString& title, const QString& text,
         const std::function<void(bool yes)>& answered, QMessageBox::Icon icon = QMessageBox::Question);

// From now on every question is answered by `answer` (given the question's
// name) instead of being shown; an empty answer shows the questions again.
void setAnswerForTests(std::function<std::optional<bool>(const QString& name)> answer);

} // namespace keyferry::questions
