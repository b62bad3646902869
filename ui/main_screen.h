#pragma once

// The window's content: a scrolling column with the logo and four cards
// (Device, Bluetooth Service, Keyboard, Native App), each with a title and a
// status dot. MainScreen holds the card controls that more than one card
// changes; each card's code lives in a file of its own.

#include "bluetooth.h"
#include "passkey_dialog.h"
#include "worker.h"

#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

namespace keyferry {

class App;

inline const QString STATUS_PENDING = QStringLiteral("pending");
inline const QString STATUS_RUNNING = QStringLiteral("running");
inline const QString STATUS_DONE = QStringLiteral("done");
inline const QString STATUS_ERROR = QStringLiteral("error");

// The glyph and colour of each card status.
QString STATUS_DOTS(const QString& status);
QString STATUS_COLORS(const QString& status);

class MainScreen final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainScreen)

public:
    explicit MainScreen(App& app, QWidget* parent = nullptr);
    ~MainScreen() override;

    // --- Card framework ---
    QWidget* _make_section(const QString& name, const QString& title);
    void _set_section_status(const QString& name, const QString& status);
    QString section_status(const QString& name) const;

    // Saves the settings map; a failure is shown in the Device card's status line.
    void save_settings();

    // Whether a tablet operation (anything but the link monitor) is running.
    bool busy() const { return workers_.busy(); }

    // --- Device card and link monitor ---
    void _on_connect();
    void _on_connected(const QString& ip, const QString& password);
    void _on_connect_error(const QString& message);
    void _set_conn_status(const QString& text, const QString& style = QStringLiteral("CardStatus.TLabel"));
    void _start_connection_monitor();
    void _check_connection();
    void _on_disconnected();
    // Tells the user once that an unreadable settings file was moved aside.
    void report_settings_moved(const QString& where);
    bool monitor_active() const { return _monitor_active->load(); }

    // --- Keyboard card ---
    void _show_saved_view();
    void _show_scan_view();
    void _run_scan();
    void _scan_done(const std::vector<ScannedDevice>& devices);
    void _scan_error(const QString& message);
    void _run_pair();
    void _show_passkey_dialog(const QString& passkey);
    void _pair_done(const ScannedDevice& device);
    void _pair_error(const QString& message);
    void _run_unpair();
    void _unpair_done();
    void _unpair_error(const QString& message);
    PasskeyDialog* passkey_dialog() const { return _passkey_dialog.data(); }

    // --- Language row ---
    void _on_layout_changed();
    void _layout_applied();
    void _layout_error(const QString& message);
    void _set_layout_status(const QString& text);

    // --- Reconciliation with the settings ---
    void _restore_state();
    void _verify_device_state();
    void _apply_config_state();

    // Controls that more than one card changes.
    QPushButton* connect_btn = nullptr;
    QLabel* conn_status_var = nullptr;
    QLineEdit* ip_var = nullptr;
    QLineEdit* pw_var = nullptr;
    QPushButton* install_btn = nullptr;
    QLabel* svc_status_var = nullptr;
    QPushButton* scan_btn = nullptr;
    QLabel* kb_name_var = nullptr;
    QLabel* kb_status_var = nullptr;
    QComboBox* layout_combo = nullptr;
    QPushButton* native_btn = nullptr;
    QLabel* native_status_var = nullptr;

    // Keyboard card members.
    QWidget* kb_saved_frame = nullptr;
    QWidget* kb_scan_frame = nullptr;
    QLabel* layout_status_var = nullptr;
    QPushButton* forget_btn = nullptr;
    QPushButton* unpair_btn = nullptr;
    QLabel* cancel_scan_link = nullptr;
    QLabel* kb_scan_instructions = nullptr;
    QLabel* scan_status_var = nullptr;
    QListWidget* device_listbox = nullptr;
    QWidget* pair_row = nullptr;
    QPushButton* pair_btn = nullptr;
    QLabel* pair_status_var = nullptr;
    std::vector<ScannedDevice> device_list;
    std::optional<QString> _old_keyboard_mac;

signals:
    // The language row's status text changed (each progress message of a switch).
    void layout_status_changed(const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void _build_ui();
    void _build_connection_section();
    void _build_service_section();
    void _build_keyboard_section();
    void _build_native_app_section();
    // The password field's starting text, from the credential store.
    void _fill_remembered_password();
    void _connect_worker(const QString& ip, const QString& password, bool trust_new_key,
                         const QString& key_type = {}, const QString& key_base64 = {});
    void _on_host_key_changed(const QString& ip, const QString& password, const QString& key_type,
                              const QString& key_base64, const QString& fingerprint);
    // The settings' keyboard address when it is one; anything else counts as no keyboard.
    QString saved_keyboard_mac() const;
    void _apply_layout(const QString& layout_key);

    App& app_;
    WorkerHost workers_{this};

    struct Section {
        QLabel* dot = nullptr;
        QString status;
    };
    std::map<QString, Section> sections;

    // True while the link monitor runs; shared with its workers.
    std::shared_ptr<std::atomic<bool>> _monitor_active = std::make_shared<std::atomic<bool>>(false);
    // Checks of an earlier run of the monitor end their chain.
    int monitor_generation_ = 0;

    QPointer<PasskeyDialog> _passkey_dialog;
    bool first_paint_done_ = false;
    // A language chosen while disconnected, switched to once connected.
    bool layout_pending_ = false;

    QScrollArea* scroll_ = nullptr;
    QWidget* body_ = nullptr;
    QVBoxLayout* body_layout_ = nullptr;
    QPixmap logo_;
};

} // namespace keyferry
