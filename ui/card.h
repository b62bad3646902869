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

    // Shows the error dot, with a "Copy details" link that puts a bug report
    // for this error on the clipboard (the whole message, the program's and
    // the tablet's versions and the end of the log).
    void showError(const QString& message);
    QString errorDetails() const;

    // The tablet's firmware version, for bug reports; empty when unknown.
    static void setFirmwareVersion(const QString& version);

    // The glyph the dot shows for a status.
    static QString glyph(Status status);

signals:
    void statusChanged(keyferry::Card::Status status);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    // Where the card's class puts its controls: 16 pixels from the sides.
    QWidget* body() const { return m_body; }
    QVBoxLayout* bodyLayout() const { return m_bodyLayout; }

private:
    void copyDetails();

    QLabel* m_dot = nullptr;
    QLabel* m_copyDetailsLink = nullptr;
    QString m_errorMessage;
    QWidget* m_body = nullptr;
    QVBoxLayout* m_bodyLayout = nullptr;
    Status m_status = Status::Pending;
};

} // namespace keyferry
