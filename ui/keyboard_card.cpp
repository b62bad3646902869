// The Keyboard card: the saved keyboard with its language, or the scan view
// for finding and pairing a new one.

#include "main_screen.h"

#include "app.h"
#include "card_widgets.h"
#include "config.h"
#include "keyboard_layouts.h"
#include "passkey_dialog.h"
#include "service_installer.h"
#include "ssh_client.h"

#include <QComboBox>
#include <QEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace keyferry {

void MainScreen::_build_keyboard_section()
{
    QWidget* body = _make_section(QStringLiteral("keyboard"), QStringLiteral("Keyboard"));
    auto* layout = static_cast<QVBoxLayout*>(body->layout());
    const QString status = QStringLiteral("CardStatus.TLabel");

    layout->addWidget(cards::wrapped(
        QStringLiteral("After pairing, your keyboard will stay connected even after closing this app."), body,
        status));
    layout->addSpacing(10);

    // --- The saved view ---
    kb_saved_frame = cards::frame(body, QStringLiteral("kb_saved_frame"));
    auto* saved = new QVBoxLayout(kb_saved_frame);
    saved->setContentsMargins(0, 0, 0, 0);
    saved->setSpacing(0);
    kb_name_var =
        cards::label(QString(), kb_saved_frame, QStringLiteral("Card.TLabel"), QStringLiteral("kb_name_var"));
    kb_name_var->setFont(styles::FONT_HEADING());
    saved->addWidget(kb_name_var);
    saved->addSpacing(2);
    kb_status_var = cards::label(QString(), kb_saved_frame, status, QStringLiteral("kb_status_var"));
    saved->addWidget(kb_status_var);
    saved->addSpacing(8);

    auto* language_row = cards::frame(kb_saved_frame);
    auto* language = new QHBoxLayout(language_row);
    language->setContentsMargins(0, 0, 0, 0);
    language->setSpacing(8);
    language->addWidget(
        cards::label(QStringLiteral("Language"), language_row, QStringLiteral("Card.TLabel")));
    layout_combo = new QComboBox(language_row);
    layout_combo->setObjectName(QStringLiteral("layout_combo"));
    layout_combo->addItems(LAYOUT_NAMES());
    layout_combo->setMinimumContentsLength(20);
    layout_combo->setCurrentText(
        QString::fromStdString(config::text_value(app_.cfg(), "keyboard_layout", "US English")));
    language->addWidget(layout_combo);
    layout_status_var = cards::label(QString(), language_row, status, QStringLiteral("layout_status_var"));
    language->addWidget(layout_status_var, 1);
    saved->addWidget(language_row);
    saved->addSpacing(8);
    saved->addWidget(cards::wrapped(QStringLiteral("Changing language will reboot your Move to take effect."),
                                    kb_saved_frame, status));
    saved->addSpacing(10);

    auto* saved_buttons = cards::frame(kb_saved_frame);
    auto* buttons = new QHBoxLayout(saved_buttons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    forget_btn = cards::button(QStringLiteral("Change Keyboard"), saved_buttons, QStringLiteral("TButton"),
                               QStringLiteral("forget_btn"));
    unpair_btn = cards::button(QStringLiteral("Unpair"), saved_buttons, QStringLiteral("TButton"),
                               QStringLiteral("unpair_btn"));
    buttons->addWidget(forget_btn);
    buttons->addWidget(unpair_btn);
    buttons->addStretch();
    saved->addWidget(saved_buttons);
    layout->addWidget(kb_saved_frame);

    // --- The scan view ---
    kb_scan_frame = cards::frame(body, QStringLiteral("kb_scan_frame"));
    auto* scan = new QVBoxLayout(kb_scan_frame);
    scan->setContentsMargins(0, 0, 0, 0);
    scan->setSpacing(0);
    cancel_scan_link = cards::label(QStringLiteral("\u2190 Back to saved keyboard"), kb_scan_frame,
                                    QStringLiteral("Link"), QStringLiteral("cancel_scan_link"));
    cancel_scan_link->setCursor(Qt::PointingHandCursor);
    cancel_scan_link->installEventFilter(this);
    scan->addSpacing(16);
    scan->addWidget(cancel_scan_link);
    scan->addSpacing(4);
    kb_scan_instructions = cards::wrapped(
        QStringLiteral(
            "Put your keyboard in pairing mode. If it's connected to another device, remove it there first."),
        kb_scan_frame, status);
    kb_scan_instructions->setObjectName(QStringLiteral("kb_scan_instructions"));
    scan->addWidget(kb_scan_instructions);
    scan->addSpacing(8);
    scan_btn = cards::button(QStringLiteral("Scan for Keyboards"), kb_scan_frame,
                             QStringLiteral("Blue.TButton"), QStringLiteral("scan_btn"));
    scan_btn->setEnabled(false);
    scan_status_var = cards::label(QString(), kb_scan_frame, status, QStringLiteral("scan_status_var"));
    scan->addWidget(cards::button_row(kb_scan_frame, scan_btn, scan_status_var));
    device_listbox = new QListWidget(kb_scan_frame);
    device_listbox->setObjectName(QStringLiteral("device_listbox"));
    device_listbox->setSelectionMode(QAbstractItemView::SingleSelection);
    device_listbox->setFixedHeight(device_listbox->fontMetrics().height() * 5 + 12);
    device_listbox->hide();
    scan->addSpacing(8);
    scan->addWidget(device_listbox);
    scan->addSpacing(8);
    pair_btn = cards::button(QStringLiteral("Pair Selected"), kb_scan_frame, QStringLiteral("Blue.TButton"),
                             QStringLiteral("pair_btn"));
    pair_status_var = cards::label(QString(), kb_scan_frame, status, QStringLiteral("pair_status_var"));
    pair_row = cards::button_row(kb_scan_frame, pair_btn, pair_status_var);
    pair_row->setObjectName(QStringLiteral("pair_row"));
    pair_row->hide();
    scan->addWidget(pair_row);
    layout->addWidget(kb_scan_frame);

    connect(forget_btn, &QPushButton::clicked, this, &MainScreen::_show_scan_view);
    connect(unpair_btn, &QPushButton::clicked, this, &MainScreen::_run_unpair);
    connect(scan_btn, &QPushButton::clicked, this, &MainScreen::_run_scan);
    connect(pair_btn, &QPushButton::clicked, this, &MainScreen::_run_pair);
    // Only a choice of the user switches the language, not a text set by the program.
    connect(layout_combo, &QComboBox::activated, this, &MainScreen::_on_layout_changed);

    if (!saved_keyboard_mac().isEmpty())
        _show_saved_view();
    else
        _show_scan_view();
}

void MainScreen::_show_saved_view()
{
    kb_scan_frame->hide();
    const auto& cfg = app_.cfg();
    kb_name_var->setText(cfg.contains("keyboard_name")
                             ? QString::fromStdString(config::text_value(cfg, "keyboard_name"))
                             : QStringLiteral("Unknown"));
    kb_status_var->clear();
    kb_saved_frame->show();
}

QString MainScreen::saved_keyboard_mac() const
{
    const std::string mac = config::text_value(app_.cfg(), "keyboard_mac");
    return is_valid_mac(mac) ? QString::fromStdString(mac) : QString();
}

void MainScreen::_show_scan_view()
{
    _old_keyboard_mac = saved_keyboard_mac();
    kb_saved_frame->hide();
    scan_status_var->clear();
    pair_status_var->clear();
    device_listbox->clear();
    device_listbox->hide();
    pair_row->hide();
    pair_btn->setEnabled(true);
    cancel_scan_link->setVisible(!_old_keyboard_mac->isEmpty());
    kb_scan_frame->show();
}

void MainScreen::_run_scan()
{
    if (!app_.ssh().is_connected()) {
        scan_status_var->setText(QStringLiteral("Connect to device first."));
        return;
    }
    scan_btn->setEnabled(false);
    scan_status_var->setText(QStringLiteral("Scanning for 15 seconds..."));
    device_listbox->clear();
    device_listbox->hide();
    pair_row->hide();
    auto ssh = app_.ssh_handle();
    workers_.start([ssh] { return scan_devices(*ssh, 15); },
                   [this](const std::vector<ScannedDevice>& devices) { _scan_done(devices); },
                   [this](const std::string& message) { _scan_error(QString::fromStdString(message)); });
}

void MainScreen::_scan_done(const std::vector<ScannedDevice>& devices)
{
    scan_btn->setEnabled(true);
    device_list = devices;
    device_listbox->clear();
    if (devices.empty()) {
        scan_status_var->setText(QStringLiteral("No devices found. Try again."));
        return;
    }
    scan_status_var->setText(QStringLiteral("Found %1 device(s). Select yours:").arg(devices.size()));
    for (const auto& d : devices)
        device_listbox->addItem(
            QStringLiteral("%1  (%2)").arg(QString::fromStdString(d.name), QString::fromStdString(d.mac)));
    device_listbox->show();
    pair_btn->setEnabled(true);
    pair_status_var->clear();
    pair_row->show();
}

void MainScreen::_scan_error(const QString& message)
{
    scan_btn->setEnabled(true);
    scan_status_var->setText(QStringLiteral("Scan error: ") + message.left(100));
}

void MainScreen::_run_pair()
{
    const int row = device_listbox->currentRow();
    if (row < 0 || device_listbox->selectedItems().isEmpty() ||
        static_cast<std::size_t>(row) >= device_list.size()) {
        pair_status_var->setText(QStringLiteral("Select a device first."));
        return;
    }
    if (!app_.ssh().is_connected()) {
        pair_status_var->setText(QStringLiteral("Connect to device first."));
        return;
    }
    const ScannedDevice device = device_list[static_cast<std::size_t>(row)];
    pair_btn->setEnabled(false);
    _set_section_status(QStringLiteral("keyboard"), STATUS_RUNNING);
    pair_status_var->setText(QStringLiteral("Pairing with %1...").arg(QString::fromStdString(device.name)));

    std::optional<std::string> old_mac;
    if (_old_keyboard_mac)
        old_mac = _old_keyboard_mac->toStdString();
    auto ssh = app_.ssh_handle();
    const auto post = workers_.poster();
    workers_.start(
        [this, ssh, device, old_mac, post] {
            pair_and_connect(*ssh, device.mac, old_mac, [this, post](const std::string& passkey) {
                // The interface thread shows the number; this one goes on pairing.
                post([this, passkey] { _show_passkey_dialog(QString::fromStdString(passkey)); });
            });
            save_keyboard_mac(*ssh, device.mac);
            return device;
        },
        [this](const ScannedDevice& paired) { _pair_done(paired); },
        [this](const std::string& message) { _pair_error(QString::fromStdString(message)); });
}

void MainScreen::_show_passkey_dialog(const QString& passkey)
{
    if (_passkey_dialog) {
        _passkey_dialog->show_passkey(passkey);
        return;
    }
    _passkey_dialog = new PasskeyDialog(this);
    _passkey_dialog->show_passkey(passkey);
    _passkey_dialog->show();
}

void MainScreen::_pair_done(const ScannedDevice& device)
{
    if (_passkey_dialog)
        _passkey_dialog->close_with_success();
    _passkey_dialog = nullptr;
    _set_section_status(QStringLiteral("keyboard"), STATUS_DONE);
    auto& cfg = app_.cfg();
    cfg["keyboard_mac"] = device.mac;
    cfg["keyboard_name"] = device.name;
    save_settings();
    _show_saved_view();
    kb_status_var->setText(QStringLiteral("Connected"));
}

void MainScreen::_pair_error(const QString& message)
{
    if (_passkey_dialog)
        _passkey_dialog->close_with_error(message);
    _passkey_dialog = nullptr;
    _set_section_status(QStringLiteral("keyboard"), STATUS_ERROR);
    pair_btn->setEnabled(true);
    pair_status_var->setText(QStringLiteral("Pair error: ") + message.left(100));
}

void MainScreen::_run_unpair()
{
    const QString mac = saved_keyboard_mac();
    if (mac.isEmpty())
        return;
    if (!app_.ssh().is_connected()) {
        kb_status_var->setText(QStringLiteral("Connect to device first."));
        return;
    }
    unpair_btn->setEnabled(false);
    kb_status_var->setText(QStringLiteral("Unpairing..."));
    auto ssh = app_.ssh_handle();
    workers_.start(
        [ssh, mac = mac.toStdString()] {
            remove(*ssh, mac);
            ssh->exec(std::string("rm -f ") + KEYBOARD_MAC_PATH, 5);
        },
        [this] { _unpair_done(); },
        [this](const std::string& message) { _unpair_error(QString::fromStdString(message)); });
}

void MainScreen::_unpair_done()
{
    unpair_btn->setEnabled(true);
    auto& cfg = app_.cfg();
    cfg.erase("keyboard_mac");
    cfg.erase("keyboard_name");
    save_settings();
    _set_section_status(QStringLiteral("keyboard"), STATUS_PENDING);
    _show_scan_view();
}

void MainScreen::_unpair_error(const QString& message)
{
    unpair_btn->setEnabled(true);
    kb_status_var->setText(QStringLiteral("Unpair failed: ") + message.left(80));
}

// The back link is a label: a left click on it returns to the saved view.
bool MainScreen::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == cancel_scan_link && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        _show_saved_view();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace keyferry
