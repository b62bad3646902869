#include "passkey_dialog.h"

#include "styles.h"

#include <QFontDatabase>
#include <QLabel>
#include <QVBoxLayout>

namespace keyferry {

PasskeyDialog::PasskeyDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("passkey_dialog"));
    setWindowTitle(QStringLiteral("Bluetooth Passkey"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    setStyleSheet(QStringLiteral("QDialog { background: %1; }").arg(styles::BG));
    setFixedSize(360, 200);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 24, 16, 16);
    layout->setSpacing(0);

    label = new QLabel(QStringLiteral("Passkey required"), this);
    label->setFont(styles::FONT_HEADING());
    label->setStyleSheet(QStringLiteral("color: %1; background: %2;").arg(styles::FG, styles::BG));
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    layout->addSpacing(12);

    passkey_label = new QLabel(QStringLiteral("------"), this);
    passkey_label->setObjectName(QStringLiteral("passkey_label"));
    QFont digits(QStringLiteral("Menlo"), 36, QFont::Bold);
    digits.setStyleHint(QFont::Monospace);
    passkey_label->setFont(digits);
    passkey_label->setStyleSheet(
        QStringLiteral("color: %1; background: %2; font-family: \"%3\"; font-size: 36pt; "
                       "font-weight: bold;")
            .arg(styles::ACCENT, styles::BG, QFontInfo(digits).family()));
    passkey_label->setAlignment(Qt::AlignCenter);
    layout->addWidget(passkey_label);
    layout->addSpacing(8);

    instruction = new QLabel(QStringLiteral("Type this code on your keyboard, then press Enter."), this);
    instruction->setFont(styles::FONT_BODY());
    instruction->setStyleSheet(QStringLiteral("color: %1; background: %2;").arg(styles::FG_DIM, styles::BG));
    instruction->setAlignment(Qt::AlignCenter);
    instruction->setWordWrap(true);
    instruction->setFixedWidth(300);
    layout->addWidget(instruction, 0, Qt::AlignHCenter);
    layout->addStretch();

    // Centred on the main window.
    if (QWidget* main = parent ? parent->window() : nullptr) {
        const QRect frame = main->geometry();
        move(frame.x() + (frame.width() - 360) / 2, frame.y() + (frame.height() - 200) / 2);
    }
}

void PasskeyDialog::show_passkey(const QString& passkey)
{
    passkey_label->setText(passkey);
}

void PasskeyDialog::close_with_success()
{
    _on_close();
}

void PasskeyDialog::close_with_error(const QString&)
{
    _on_close();
}

void PasskeyDialog::_on_close()
{
    close();
}

} // namespace keyferry
