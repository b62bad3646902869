#pragma once

// The modal window that shows the number to type on the keyboard while it pairs.

#include <QDialog>

class QLabel;

namespace keyferry {

class PasskeyDialog final : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PasskeyDialog)

public:
    explicit PasskeyDialog(QWidget* parent);

    void show_passkey(const QString& passkey);
    void close_with_success();
    void close_with_error(const QString& message);

    QLabel* label = nullptr;
    QLabel* passkey_label = nullptr;
    QLabel* instruction = nullptr;

private:
    void _on_close();
};

} // namespace keyferry
