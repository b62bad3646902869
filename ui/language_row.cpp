// The keyboard card's language row: a choice is saved at once and, while the
// tablet is connected, switched to on the tablet with the patcher.

#include "main_screen.h"

#include "app.h"
#include "config.h"
#include "keyboard_layouts.h"
#include "layout_patcher.h"
#include "ssh_client.h"

#include <QComboBox>
#include <QLabel>

namespace keyferry {

void MainScreen::_set_layout_status(const QString& text)
{
    layout_status_var->setText(text);
    emit layout_status_changed(text);
}

void MainScreen::_on_layout_changed()
{
    const QString name = layout_combo->currentText();
    const auto found = LAYOUT_MAP().find(name);
    const QString key = found != LAYOUT_MAP().end() ? found->second : QStringLiteral("us");

    app_.cfg()["keyboard_layout"] = name.toStdString();
    save_settings();
    if (!app_.ssh().is_connected()) {
        layout_pending_ = true;
        _set_layout_status(QStringLiteral("Saved (apply on next connect)"));
        return;
    }
    _apply_layout(key);
}

void MainScreen::_apply_layout(const QString& layout_key)
{
    layout_combo->setEnabled(false);
    _set_layout_status(QStringLiteral("Applying..."));
    auto ssh = app_.ssh_handle();
    const auto post = workers_.poster();
    workers_.start(
        [this, ssh, key = layout_key.toStdString(), post] {
            apply_layout(*ssh, key, [this, post](const std::string& message) {
                post([this, message] { _set_layout_status(QString::fromStdString(message)); });
            });
        },
        [this] { _layout_applied(); },
        [this](const std::string& message) { _layout_error(QString::fromStdString(message)); });
}

void MainScreen::_layout_applied()
{
    layout_combo->setEnabled(true);
    _set_layout_status(QStringLiteral("Applied"));
}

void MainScreen::_layout_error(const QString& message)
{
    layout_combo->setEnabled(true);
    _set_layout_status(QStringLiteral("Error: ") + message.left(60));
}

} // namespace keyferry
