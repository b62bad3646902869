// What the cards show before and after a connection, from the settings.

#include "main_screen.h"

#include "app.h"
#include "config.h"

#include <QLabel>
#include <QPushButton>

namespace keyferry {

// Before a connection the saved flag is only a memory, so the card asks for a connection and does
// not claim "Enabled".
void MainScreen::_restore_state()
{
    if (config::flag_value(app_.cfg(), "service_installed"))
        svc_status_var->setText(QStringLiteral("Connect to verify"));
}

// Called after each successful login; what it shows comes from the saved settings alone.
void MainScreen::_verify_device_state()
{
    _apply_config_state();
}

// Service and keyboard are decided independently. The button names the action that is possible
// next, so a set flag gives "Disable".
void MainScreen::_apply_config_state()
{
    const auto& cfg = app_.cfg();
    if (config::flag_value(cfg, "service_installed")) {
        _set_section_status(QStringLiteral("service"), STATUS_DONE);
        svc_status_var->setText(QStringLiteral("Enabled"));
        install_btn->setText(QStringLiteral("Disable"));
    } else {
        _set_section_status(QStringLiteral("service"), STATUS_PENDING);
        svc_status_var->clear();
        install_btn->setText(QStringLiteral("Enable"));
    }
    // An empty address means that no keyboard is saved, which selects the scan view.
    if (!saved_keyboard_mac().isEmpty()) {
        _set_section_status(QStringLiteral("keyboard"), STATUS_DONE);
        _show_saved_view();
    } else {
        _set_section_status(QStringLiteral("keyboard"), STATUS_PENDING);
        _show_scan_view();
    }
}

} // namespace keyferry
