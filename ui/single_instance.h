#pragma once

// One KeyFerry per user: a second start asks the running one to come to the
// front and then ends, instead of opening a second session to the tablet.
//
// The running program listens on a local socket that only its user can
// connect to, under a name no other user can take first: in the user's own
// runtime folder on Linux and macOS; on Windows, where named pipes share one
// namespace among all users, a random pipe name kept in the user's private
// settings folder.

#include <QObject>
#include <QString>

class QLocalServer;
class QWidget;

namespace keyferry {

class SingleInstance final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SingleInstance)

public:
    enum class Outcome {
        // No other instance runs: this one now listens for raise requests.
        First,
        // Another instance runs and took the request: end this one.
        Raised,
        // Another instance runs but did not answer in time.
        NoAnswer,
    };

    explicit SingleInstance(QString name = defaultName(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // Asks a running instance to come to the front, handing it `host` (may be
    // empty); when none runs, becomes the one that others ask.
    Outcome start(const QString& host = {});

    // "keyferry-" and a digest of the user's home folder, in the user's
    // runtime folder where there is one. On Windows the file in the settings
    // folder that names the running instance's pipe.
    static QString defaultName();

signals:
    // Another start asked this instance to come to the front; `host` is the
    // address it was given with --host, empty when none.
    void raiseRequested(const QString& host);

private:
    void onNewConnection();
    // The name to ask a running instance under, empty when none is known.
    QString runningServerName() const;
    bool listen();

    const QString m_name;
    QLocalServer* m_server = nullptr;
};

// Shows the window, un-minimised, above the others and focused, as far as the
// desktop lets a program take the focus.
void bringToFront(QWidget& window);

} // namespace keyferry
