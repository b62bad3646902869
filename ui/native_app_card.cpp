// The Native App card: installs or removes the companion app on the tablet.

#include "main_screen.h"

#include "card_widgets.h"

#include <QVBoxLayout>

namespace keyferry {

void MainScreen::_build_native_app_section()
{
    QWidget* body = _make_section(QStringLiteral("native_app"), QStringLiteral("Native App (Experimental)"));
    auto* layout = static_cast<QVBoxLayout*>(body->layout());
    layout->addWidget(cards::wrapped(
        QStringLiteral(
            "Install KeyFerry on your Move so you can toggle Bluetooth, pair/unpair keyboards, and "
            "change language directly on the device \u2014 no computer needed."),
        body, QStringLiteral("CardStatus.TLabel")));
    layout->addSpacing(8);
    layout->addWidget(cards::wrapped(
        QStringLiteral(
            "\u26A0 The Native App can be buggy and isn't recommended for general use. Install it only if "
            "you need to manage keyboards on the Move without your computer."),
        body, QStringLiteral("CardDim.TLabel")));
    layout->addSpacing(10);
    native_btn = cards::button(QStringLiteral("Install on Move"), body, QStringLiteral("Accent.TButton"),
                               QStringLiteral("native_btn"));
    native_btn->setEnabled(false);
    native_status_var = cards::label(QString(), body, QStringLiteral("CardStatus.TLabel"),
                                     QStringLiteral("native_status_var"));
    layout->addWidget(cards::button_row(body, native_btn, native_status_var));
}

} // namespace keyferry
