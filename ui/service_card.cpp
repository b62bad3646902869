// The Bluetooth Service card: the toggle that installs or removes the
// reconnect service on the tablet.

#include "main_screen.h"

#include "card_widgets.h"

#include <QVBoxLayout>

namespace keyferry {

void MainScreen::_build_service_section()
{
    QWidget* body = _make_section(QStringLiteral("service"), QStringLiteral("Bluetooth Service"));
    auto* layout = static_cast<QVBoxLayout*>(body->layout());
    layout->addWidget(
        cards::wrapped(QStringLiteral("Enables your Move to remember and reconnect to a Bluetooth keyboard."),
                       body, QStringLiteral("CardStatus.TLabel")));
    layout->addSpacing(8);
    install_btn = cards::button(QStringLiteral("Enable"), body, QStringLiteral("Accent.TButton"),
                                QStringLiteral("install_btn"));
    install_btn->setEnabled(false);
    svc_status_var =
        cards::label(QString(), body, QStringLiteral("CardStatus.TLabel"), QStringLiteral("svc_status_var"));
    layout->addWidget(cards::button_row(body, install_btn, svc_status_var));
}

} // namespace keyferry
