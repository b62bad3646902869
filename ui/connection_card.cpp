// The Device card: address and password, connecting, and the link monitor
// that puts the window into its disconnected state when the tablet is gone.

#include "main_screen.h"

#include "app.h"
#include "card_widgets.h"
#include "config.h"
#include "keyboard_layouts.h"
#include "known_hosts.h"
#include "ssh_errors.h"
#include "styles.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

namespace keyferry {

namespace {

// The wait begins when a check has answered, not when it was sent, so a slow answer stretches the
// rhythm instead of piling up checks.
constexpr int MONITOR_INTERVAL_MS = 3000;
constexpr double MONITOR_LIMIT_S = 3;

// What the connect worker found instead of a connection, when the tablet's key changed.
struct ChangedKey {
    // The question to the user shows only the fingerprint; type and base64 travel along because
    // the retry has to record that same key.
    std::string type, base64, fingerprint;
};

} // namespace

// Adds the widgets from top to bottom in the order the user needs them and wires the two ways to
// start a connection. The remembered password is not filled in here; _fill_remembered_password
// does that separately.
void MainScreen::_build_connection_section()
{
    QWidget* body = _make_section(QStringLiteral("connection"), QStringLiteral("Device"));
    // The cast is unchecked: it relies on _make_section giving the body a QVBoxLayout, and another
    // layout type there would be undefined behaviour here.
    auto* layout = static_cast<QVBoxLayout*>(body->layout());

    layout->addWidget(cards::label(QStringLiteral("IP Address"), body, QStringLiteral("Card.TLabel")));
    layout->addSpacing(2);
    ip_var = styles::make_entry(body);
    ip_var->setObjectName(QStringLiteral("ip_var"));
    ip_var->setText(QString::fromStdString(config::text_value(app_.cfg(), "ip", "10.11.99.1")));
    layout->addWidget(ip_var);
    layout->addSpacing(6);

    layout->addWidget(cards::label(QStringLiteral("SSH Password"), body, QStringLiteral("Card.TLabel")));
    layout->addSpacing(2);
    pw_var = styles::make_entry(body, QLatin1Char('*'));
    pw_var->setObjectName(QStringLiteral("pw_var"));
    layout->addWidget(pw_var);
    layout->addSpacing(4);

    // Where the tablet shows its SSH password.
    layout->addWidget(
        cards::label(QStringLiteral("Settings \u2192 Help \u2192 About \u2192 Copyrights and licenses"), body,
                     QStringLiteral("CardDim.TLabel")));
    layout->addSpacing(10);

    connect_btn = cards::button(QStringLiteral("Connect to Device"), body, QStringLiteral("Accent.TButton"),
                                QStringLiteral("connect_btn"));
    conn_status_var =
        cards::label(QString(), body, QStringLiteral("CardStatus.TLabel"), QStringLiteral("conn_status_var"));
    layout->addWidget(cards::button_row(body, connect_btn, conn_status_var));

    connect(connect_btn, &QPushButton::clicked, this, &MainScreen::_on_connect);
    // Return in the address field only moves on to the password, so a half-filled card does not
    // start a login.
    connect(ip_var, &QLineEdit::returnPressed, this, [this] { pw_var->setFocus(); });
    // Return in the password field connects whatever the button's state.
    connect(pw_var, &QLineEdit::returnPressed, this, &MainScreen::_on_connect);
}

// Text already in the field wins over the stored password, so calling this late does not wipe what
// the user has typed.
void MainScreen::_fill_remembered_password()
{
    if (pw_var->text().isEmpty())
        pw_var->setText(QString::fromStdString(config::get_password(app_.cfg())));
}

// A failed save ends as a warning in the status label and is not passed on. _on_connected relies
// on that: with an exception leaving here, it would stop before enabling the buttons and starting
// the monitor.
void MainScreen::save_settings()
{
    try {
        config::save(app_.cfg());
    } catch (const std::exception& e) {
        _set_conn_status(QStringLiteral("Settings could not be saved: ") + QString::fromStdString(e.what()),
                         QStringLiteral("Warning.TLabel"));
    }
}

// Text and style are set together, so that an error colour does not stay behind under a later,
// harmless text.
void MainScreen::_set_conn_status(const QString& text, const QString& style)
{
    conn_status_var->setText(text);
    styles::set_style(conn_status_var, style);
}

void MainScreen::report_settings_moved(const QString& where)
{
    _set_conn_status(QStringLiteral("Your settings file could not be read and was moved to ") + where,
                     QStringLiteral("Warning.TLabel"));
}

// Checks the input on the UI side and hands the login to a worker. Both fields are trimmed, so
// blanks picked up by copying the password do not reach the login. An empty address stops here,
// while an empty password is let through.
void MainScreen::_on_connect()
{
    const QString ip = ip_var->text().trimmed();
    const QString password = pw_var->text().trimmed();
    if (ip.isEmpty()) {
        _set_conn_status(QStringLiteral("Enter IP address"), QStringLiteral("Error.TLabel"));
        return;
    }
    // Stays disabled for the whole attempt and also after a success; _on_connect_error and
    // _on_disconnected are what enable it again.
    connect_btn->setEnabled(false);
    _set_conn_status(QStringLiteral("Connecting..."), QStringLiteral("Warning.TLabel"));
    _connect_worker(ip, password, false);
}

// Runs one login away from the UI and brings the outcome back through three paths: connected, key
// changed, or failed with a message. The key arguments matter only when trust_new_key is set,
// which is the second attempt after the user has agreed.
void MainScreen::_connect_worker(const QString& ip, const QString& password, bool trust_new_key,
                                 const QString& key_type, const QString& key_base64)
{
    auto ssh = app_.ssh_handle();
    // The job captures the SSH handle and std::string copies but not `this`, so it touches no
    // widget and is unaffected by edits to the fields while it runs. Only the two callbacks after
    // it use the window.
    workers_.start(
        [ssh, ip = ip.toStdString(), pw = password.toStdString(), trust_new_key,
         type = key_type.toStdString(), base64 = key_base64.toStdString()]() -> std::optional<ChangedKey> {
            // The old entry goes before the new one is written, and both happen before connect,
            // which then compares the tablet's key with the one just recorded. If the tablet
            // presents yet another key, the user is asked again.
            if (trust_new_key) {
                // Record exactly the key the user saw, so the retry cannot trust another.
                ssh->forget_host_key(ip);
                known_hosts::remember(ssh->known_hosts_file(), ip, {type, base64});
            }
            // A changed key becomes a return value because the failure callback gets only a
            // message string, which could not carry the key's parts. Other exceptions leave the
            // job as ordinary failures.
            try {
                ssh->connect(ip, pw);
            } catch (const HostKeyChangedError& e) {
                return ChangedKey{e.key_type, e.key_base64, e.fingerprint};
            }
            return std::nullopt;
        },
        [this, ip, password](std::optional<ChangedKey> changed) {
            if (!changed)
                _on_connected(ip, password);
            else
                _on_host_key_changed(ip, password, QString::fromStdString(changed->type),
                                     QString::fromStdString(changed->base64),
                                     QString::fromStdString(changed->fingerprint));
        },
        [this](const std::string& message) { _on_connect_error(QString::fromStdString(message)); });
}

// Reports the attempt as failed, then asks. A yes starts a second _connect_worker run with the key
// that was shown; any other answer leaves the card in its failed state.
void MainScreen::_on_host_key_changed(const QString& ip, const QString& password, const QString& key_type,
                                      const QString& key_base64, const QString& fingerprint)
{
    // Comes before the question so that the button is enabled and the section marked as failed
    // even when the user declines.
    _on_connect_error(QStringLiteral("The Move's SSH key has changed since the last connection."));
    auto* box = new QMessageBox(QMessageBox::Question, QStringLiteral("Trust the Move's new key?"),
                                QStringLiteral("The Move at %1 presented a different SSH key than before.\n\n"
                                               "This is expected after a software update of the Move. If you "
                                               "have not updated it, someone may be intercepting the "
                                               "connection.\n\nNew key fingerprint:\n%2\n\n"
                                               "Trust the new key and connect?")
                                    .arg(ip, fingerprint),
                                QMessageBox::Yes | QMessageBox::No, this);
    box->setObjectName(QStringLiteral("host_key_question"));
    // With No as the default, a hasty Return does not accept the new key.
    box->setDefaultButton(QMessageBox::No);
    // open() returns at once and the box lives on after this method, so it has to delete itself
    // when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // The strings are copied into the handler, since the references passed to this method are long
    // gone when the user answers.
    connect(box, &QMessageBox::finished, this, [=, this](int answer) {
        if (answer != QMessageBox::Yes)
            return;
        connect_btn->setEnabled(false);
        _set_conn_status(QStringLiteral("Connecting..."), QStringLiteral("Warning.TLabel"));
        _connect_worker(ip, password, true, key_type, key_base64);
    });
    box->open();
}

// Stores what was used for the login, unlocks the other cards and starts the monitor. The address
// and password come from the attempt itself, not from the fields, which may have been edited
// since.
void MainScreen::_on_connected(const QString& ip, const QString& password)
{
    auto& cfg = app_.cfg();
    cfg["ip"] = ip.toStdString();
    config::set_password(cfg, password.toStdString());
    // Set before saving, so that a warning from save_settings replaces "Connected" and remains
    // readable.
    _set_conn_status(QStringLiteral("Connected"), QStringLiteral("Success.TLabel"));
    save_settings();
    connect_btn->setEnabled(false);
    _set_section_status(QStringLiteral("connection"), STATUS_DONE);
    install_btn->setEnabled(true);
    scan_btn->setEnabled(true);
    native_btn->setEnabled(true);
    layout_combo->setEnabled(true);
    _verify_device_state();
    _start_connection_monitor();
    // A language chosen while disconnected is switched to now.
    if (layout_pending_) {
        // The request is used up here, so the next reconnect does not apply the language again by
        // itself.
        layout_pending_ = false;
        // at() is reached only after contains() has found the text; anything not in the map falls
        // back to "us".
        _apply_layout(LAYOUT_MAP().contains(layout_combo->currentText())
                          ? LAYOUT_MAP().at(layout_combo->currentText())
                          : QStringLiteral("us"));
    }
}

void MainScreen::_on_connect_error(const QString& message)
{
    connect_btn->setEnabled(true);
    // The label has room for one short line: only the part before the first line break is kept,
    // and at most 80 characters of it.
    const QString short_message = message.section(QLatin1Char('\n'), 0, 0).left(80);
    _set_conn_status(QStringLiteral("Failed: ") + short_message, QStringLiteral("Error.TLabel"));
    _set_section_status(QStringLiteral("connection"), STATUS_ERROR);
}

// Each start takes a new generation number, which retires the chain of checks before it. If a
// timer of generation 1 is still pending when a reconnect raises the number to 2, it finds 1 != 2
// and ends, so two chains do not run side by side.
void MainScreen::_start_connection_monitor()
{
    _monitor_active->store(true);
    ++monitor_generation_;
    _check_connection();
}

// One link of the chain: run a trivial command, and on success schedule the next check. A failure
// schedules nothing and goes to _on_disconnected, which also clears the flag tested here.
void MainScreen::_check_connection()
{
    if (!_monitor_active->load())
        return;
    // Remembered by value, so an answer that arrives after a reconnect can be told from one that
    // belongs to the current link.
    const int generation = monitor_generation_;
    auto ssh = app_.ssh_handle();
    workers_.start([ssh] { ssh->exec("true", MONITOR_LIMIT_S); },
                   [this, generation] {
                       if (_monitor_active->load() && generation == monitor_generation_)
                           QTimer::singleShot(MONITOR_INTERVAL_MS, this, [this, generation] {
                               // The active flag needs no test here, as _check_connection starts
                               // with it.
                               if (generation == monitor_generation_)
                                   _check_connection();
                           });
                   },
                   [this, generation](const std::string&) {
                       if (_monitor_active->load() && generation == monitor_generation_)
                           _on_disconnected();
                   },
                   /*tablet_operation=*/false);
}

// Undoes what _on_connected unlocked and clears the states shown for the tablet. The saved
// settings are left alone, so the next connection can show the service and keyboard again through
// _verify_device_state.
void MainScreen::_on_disconnected()
{
    // Stopped first: a check still under way then finds the flag cleared and neither reports the
    // loss twice nor schedules another check.
    _monitor_active->store(false);
    connect_btn->setEnabled(true);
    _set_conn_status(QStringLiteral("Disconnected"), QStringLiteral("Error.TLabel"));
    _set_section_status(QStringLiteral("connection"), STATUS_ERROR);
    _set_section_status(QStringLiteral("service"), STATUS_PENDING);
    svc_status_var->clear();
    _set_section_status(QStringLiteral("keyboard"), STATUS_PENDING);
    kb_status_var->clear();
    install_btn->setEnabled(false);
    scan_btn->setEnabled(false);
    layout_combo->setEnabled(false);
    native_btn->setEnabled(false);
    _set_section_status(QStringLiteral("native_app"), STATUS_PENDING);
    native_status_var->clear();
}

} // namespace keyferry
