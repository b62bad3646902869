#pragma once

// A card of the main window: a white frame with a title, a status dot at the
// right of the title, and a body that the card's class fills.

#include "work_focus.h"

#include <QFrame>

#include <initializer_list>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace keyferry {

class Operation;
class TabletModel;
class TabletSession;

class Card : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Card)
    Q_PROPERTY(Status status READ status WRITE setStatus NOTIFY statusChanged)

public:
    enum class Status { Pending, Running, Done, Error };
    Q_ENUM(Status)

    // `name` names the card for tests and style ("connection", "service", ...).
    Card(const QString& name, const QString& title, TabletSession& session, TabletModel& model,
         QWidget* parent = nullptr);

    Status status() const { return m_status; }
    void setStatus(Status status);

    // Shows the error dot, with a "Copy details" link that puts a bug report
    // for this error on the clipboard (the whole message, the program's and
    // the tablet's versions and the end of the log).
    void showError(const QString& message);
    QString errorDetails() const;

    // The glyph the dot shows for a status.
    static QString glyph(Status status);

signals:
    void statusChanged(keyferry::Card::Status status);

protected:
    // Where the card's class puts its controls: 16 pixels from the sides.
    QWidget* body() const { return m_body; }
    QVBoxLayout* bodyLayout() const { return m_bodyLayout; }

    TabletSession& session() const { return m_session; }
    TabletModel& model() const { return m_model; }
    // Whether an operation that this card did not ask for runs: then the
    // card's actions are off, and a line under them says what is under way.
    bool othersAreWorking() const;
    // Enables the card's actions as the session, the running operation and
    // the card's own state allow; called whenever one of them changes.
    virtual void updateActions() = 0;
    // Runs an operation for this card; false (and nothing started) when
    // another one runs.
    bool startOperation(Operation* operation);
    // Puts the controls of the body's parts (pages built when first shown)
    // in the Tab order after the card's header, parts in the order given;
    // a null part is skipped.
    void placeInTabOrder(std::initializer_list<QWidget*> parts);

private:
    void copyDetails();
    void onOperationChanged(Operation* operation);

    TabletSession& m_session;
    TabletModel& m_model;
    QLabel* m_dot = nullptr;
    QPushButton* m_copyDetailsLink = nullptr;
    QLabel* m_busyNote = nullptr;
    QString m_errorMessage;
    // The keyboard focus while this card's own operation runs.
    WorkFocus m_workFocus;
    bool m_working = false;
    QWidget* m_body = nullptr;
    QVBoxLayout* m_bodyLayout = nullptr;
    Status m_status = Status::Pending;
};

} // namespace keyferry
