#pragma once

// A card of the main window: a white frame with a title, a status dot at the
// right of the title, and a body that the card's class fills.

#include <QFrame>

class QLabel;
class QVBoxLayout;

namespace keyferry {

class Card : public QFrame {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Card)
    Q_PROPERTY(Status status READ status WRITE setStatus NOTIFY statusChanged)

public:
    enum class Status { Pending, Running, Done, Error };
    Q_ENUM(Status)

    // `name` names the card for tests and style ("connection", "service", ...).
    Card(const QString& name, const QString& title, QWidget* parent = nullptr);

    Status status() const { return m_status; }
    void setStatus(Status status);

    // The glyph the dot shows for a status.
    static QString glyph(Status status);

signals:
    void statusChanged(keyferry::Card::Status status);

protected:
    // Where the card's class puts its controls: 16 pixels from the sides.
    QWidget* body() const { return m_body; }
    QVBoxLayout* bodyLayout() const { return m_bodyLayout; }

private:
    QLabel* m_dot = nullptr;
    QWidget* m_body = nullptr;
    QVBoxLayout* m_bodyLayout = nullptr;
    Status m_status = Status::Pending;
};

} // namespace keyferry
