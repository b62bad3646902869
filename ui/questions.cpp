/*
 * Delivers a yes or no to a callback, either from a message box or from an answer function kept in
 * one static. Both ways ask() returns before the callback runs, so whatever depends on the answer
 * belongs in the callback, which must not refer to the caller's locals.
 */
#include "questions.h"

#include <QPointer>
#include <QTimer>

namespace keyferry::questions {

namespace {

std::function<std::optional<bool>(const QString&)>& testAnswer()
{
    static std::function<std::optional<bool>(const QString&)> answer;
    return answer;
}

} // namespace

void ask(QWidget* parent, const QString& name, const QString& title, const QString& text,
         const std::function<void(bool yes)>& answered, QMessageBox::Icon icon)
{
    if (testAnswer()) {
        // An empty optional falls through to the real box, so a test can answer some names and
        // leave others.
        if (const std::optional<bool> yes = testAnswer()(name)) {
            // Answered as a user would: after the question was asked, not inside it.
            QTimer::singleShot(0, parent, [answered, yes = *yes] { answered(yes); });
            return;
        }
    }
    auto* box = new QMessageBox(icon, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box->setObjectName(name);
    box->setTextFormat(Qt::PlainText);
    box->setDefaultButton(QMessageBox::No);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // With the parent as context, no answer arrives once it is destroyed. Any result but Yes
    // counts as a no.
    QObject::connect(box, &QMessageBox::finished, parent,
                     [answered](int result) { answered(result == QMessageBox::Yes); });
    box->open();
}

void setAnswerForTests(std::function<std::optional<bool>(const QString& name)> answer)
{
    testAnswer() = std::move(answer);
}

} // namespace keyferry::questions
