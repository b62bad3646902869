/*
 * Lets the user enter the tablet's address and password and turns that into requests to the
 * TabletSession. The session does the login and answers with signals; the handlers here write the
 * status line, save a successful login or ask about a changed key. A yes to that question goes
 * back to the session as a new attempt with the key in question. Which controls may be used
 * depends on the session's state and on running work, and is worked out anew after each state
 * change.
 */
#include "device_card.h"

#include "card_widgets.h"
#include "questions.h"
#include "saved_settings.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace keyferry {

// Builds the controls from top to bottom and connects them both ways: user actions to this card's
// methods, session signals to its handlers. The address comes from the settings at once, while the
// password has to be requested through fillRememberedPassword.
DeviceCard::DeviceCard(TabletSession& session, TabletModel& model, SavedSettings& settings, QWidget* parent)
    : Card(QStringLiteral("connection"), tr("Device"), session, model, parent)
    , m_settings(settings)
{
    QWidget* body = this->body();
    QVBoxLayout* layout = bodyLayout();
    const QString plain = QStringLiteral("plain");

    layout->addWidget(widgets::label(tr("IP Address"), body, plain));
    layout->addSpacing(2);
    m_addressEdit = styles::makeEntry(body);
    // The accessible name repeats the label's text because the label is a separate widget, and a
    // screen reader would otherwise have no name for the field.
    m_addressEdit->setObjectName(QStringLiteral("addressEdit"));
    m_addressEdit->setAccessibleName(tr("IP Address"));
    m_addressEdit->setText(settings.address());
    layout->addWidget(m_addressEdit);
    layout->addSpacing(6);

    layout->addWidget(widgets::label(tr("SSH Password"), body, plain));
    layout->addSpacing(2);
    m_passwordEdit = styles::makeEntry(body, QLineEdit::Password);
    m_passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    m_passwordEdit->setAccessibleName(tr("SSH Password"));
    layout->addWidget(m_passwordEdit);
    layout->addSpacing(4);

    // Where the tablet shows its SSH password.
    layout->addWidget(widgets::label(tr("Settings \u2192 Help \u2192 About \u2192 Copyrights and licenses"),
                                     body, QStringLiteral("dim")));
    layout->addSpacing(10);

    m_connectButton = widgets::button(tr("Connect to Device"), body, QStringLiteral("accent"),
                                      QStringLiteral("connectButton"));
    m_statusLabel =
        widgets::label(QString(), body, QStringLiteral("status"), QStringLiteral("connectionStatus"));
    layout->addWidget(widgets::buttonRow(body, m_connectButton, m_statusLabel));
    // For a Move that was reset or replaced: its new key is then taken
    // without the question about a changed key.
    m_forgetKeyLink =
        widgets::linkButton(tr("Forget this Move's SSH key"), body, QStringLiteral("forgetKeyLink"));
    layout->addSpacing(6);
    layout->addWidget(m_forgetKeyLink, 0, Qt::AlignLeft);
    connect(m_forgetKeyLink, &QPushButton::clicked, this, &DeviceCard::forgetHostKey);

    connect(m_connectButton, &QPushButton::clicked, this, &DeviceCard::connectToTablet);
    // setFocus has two overloads, and the empty qOverload picks the one without a focus reason.
    connect(m_addressEdit, &QLineEdit::returnPressed, m_passwordEdit, qOverload<>(&QWidget::setFocus));
    // Return in the password field does what the button does, when the button may be pressed.
    connect(m_passwordEdit, &QLineEdit::returnPressed, this, [this] {
        // A disabled button does not stop Return in another widget, so its state is tested by
        // hand.
        if (m_connectButton->isEnabled())
            connectToTablet();
    });

    connect(&session, &TabletSession::stateChanged, this, &DeviceCard::onStateChanged);
    connect(&session, &TabletSession::connected, this, &DeviceCard::onConnected);
    connect(&session, &TabletSession::connectFailed, this, &DeviceCard::onConnectFailed);
    connect(&session, &TabletSession::hostKeyChanged, this, &DeviceCard::onHostKeyChanged);
}

// The emptiness test sits inside the callback, because the user can type between the request and
// the answer.
void DeviceCard::fillRememberedPassword()
{
    m_settings.fetchPassword(this, [this](const QString& password) {
        if (m_passwordEdit->text().isEmpty())
            m_passwordEdit->setText(password);
    });
}

// Changing the field under an existing link would show an address other than the connected one,
// and forgetHostKey would then act on the wrong tablet.
void DeviceCard::proposeAddress(const QString& address)
{
    if (!session().isLinked() && session().state() != TabletSession::State::Connecting)
        m_addressEdit->setText(address);
}

void DeviceCard::updateActions()
{
    // Another connection (another address, a second tablet) at any time;
    // only not while work runs, which a new login would drop mid-way.
    m_connectButton->setEnabled(session().state() != TabletSession::State::Connecting && !session().isBusy());
    // Unlike the button, the link stays enabled while work runs; only a login under way disables
    // it.
    m_forgetKeyLink->setEnabled(session().state() != TabletSession::State::Connecting);
}

void DeviceCard::showStatus(const QString& text, const QString& tone)
{
    m_statusLabel->setText(text);
    styles::setTone(m_statusLabel, tone);
}

// Reached from the button and from Return in the password field. It only starts the attempt:
// "Connecting..." and the outcome are written by the signal handlers. An empty password is passed
// on, an empty address is not.
void DeviceCard::connectToTablet()
{
    const QString address = m_addressEdit->text().trimmed();
    const QString password = m_passwordEdit->text().trimmed();
    if (address.isEmpty()) {
        showStatus(tr("Enter IP address"), QStringLiteral("error"));
        return;
    }
    // A new login drops the session that running work still uses between
    // two of its steps (and the pairing terminal): that work ends first,
    // within its own time limit.
    if (session().isBusy()) {
        showStatus(tr("Still working on the Move; connect again when it is done."),
                   QStringLiteral("warning"));
        return;
    }
    session().connectToTablet(address, password);
}

// Translates the session's state into the status line and the card's mark. Connecting changes the
// text alone, so the mark keeps its former value until there is a result.
void DeviceCard::onStateChanged(TabletSession::State state)
{
    switch (state) {
    case TabletSession::State::Connecting: showStatus(tr("Connecting..."), QStringLiteral("warning")); break;
    case TabletSession::State::Connected:
        setStatus(Status::Done);
        showStatus(tr("Connected"), QStringLiteral("success"));
        break;
    case TabletSession::State::Unsure:
        // The work under way goes on; the next answer brings "Connected" back.
        setStatus(Status::Running);
        showStatus(tr("The Move does not answer; waiting for it..."), QStringLiteral("warning"));
        break;
    case TabletSession::State::Lost:
        showStatus(tr("Disconnected"), QStringLiteral("error"));
        setStatus(Status::Error);
        break;
    // Writes nothing, so the text already in the label, such as the reason of a failure, is not
    // replaced from here.
    case TabletSession::State::Disconnected: break;
    }
    // Runs for each state, including those that change no text, because the controls depend on the
    // state as well.
    updateActions();
}

// Saves the values the session logged in with, not the fields' present text, which the user may
// have changed meanwhile.
void DeviceCard::onConnected(const QString& address, const QString& password)
{
    m_settings.rememberConnection(address, password);
    showStatus(tr("Connected"), QStringLiteral("success"));
}

// Splits the error in two: the label gets the first line, cut to 80 characters, and the full
// detail goes to showError. A text of "Timed out\nafter 10 s" therefore appears as "Failed: Timed
// out".
void DeviceCard::onConnectFailed(const OperationError& error)
{
    const QString firstLine = error.text().section(QLatin1Char('\n'), 0, 0).left(80);
    showStatus(tr("Failed: %1").arg(firstLine), QStringLiteral("error"));
    showError(error.detail());
}

// Acts on the address in the field, which need not be the one connected to. The address is read
// once and captured by value, so the question and the deletion mean the same tablet even if the
// field changes in between.
void DeviceCard::forgetHostKey()
{
    const QString address = m_addressEdit->text().trimmed();
    if (address.isEmpty()) {
        showStatus(tr("Enter IP address"), QStringLiteral("error"));
        return;
    }
    questions::ask(this, QStringLiteral("forgetKeyQuestion"), tr("Forget the Move's SSH key?"),
                   tr("KeyFerry will forget the SSH key it saved for the Move at %1. The next connection "
                      "trusts the key the Move presents then.\n\nDo this only when the Move was reset or "
                      "replaced.\n\nForget the key?")
                       .arg(address),
                   [this, address](bool yes) {
                       if (!yes)
                           return;
                       // This runs as a callback of the question, and an exception must not travel
                       // through Qt's event handling, so any failure is turned into a status text
                       // here. The returned bool separates a deleted key from one that was not
                       // saved in the first place.
                       try {
                           showStatus(session().forgetHostKey(address)
                                          ? tr("The SSH key of %1 was forgotten").arg(address)
                                          : tr("No SSH key was saved for %1").arg(address),
                                      QStringLiteral("status"));
                       } catch (...) {
                           showStatus(
                               tr("Could not forget the key: %1")
                                   .arg(OperationError::fromException(std::current_exception()).text()),
                               QStringLiteral("error"));
                       }
                   });
}

// The session passes the address, password and key along so that a yes can repeat the attempt
// without reading the fields again. The lambda copies them, and the key accepted is thus the one
// whose fingerprint was displayed.
void DeviceCard::onHostKeyChanged(const QString& address, const QString& password, const QString& keyType,
                                  const QString& keyBase64, const QString& fingerprint)
{
    // Shown as a failure before asking, so a no needs no further handling: the card already says
    // why there is no connection.
    onConnectFailed(OperationError{{FailureCode::HostKeyChanged, {fingerprint.toStdString()}, {}}});
    questions::ask(this, QStringLiteral("hostKeyQuestion"), tr("Trust the Move's new key?"),
                   tr("The Move at %1 presented a different SSH key than before.\n\n"
                      "This is expected after a software update of the Move. If you "
                      "have not updated it, someone may be intercepting the "
                      "connection.\n\nNew key fingerprint:\n%2\n\n"
                      "Trust the new key and connect?")
                       .arg(address, fingerprint),
                   [=, this](bool yes) {
                       if (yes)
                           session().trustKeyAndConnect(address, password, keyType, keyBase64);
                   });
}

} // namespace keyferry
