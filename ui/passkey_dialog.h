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

    void showPasskey(const QString& passkey);
    QString passkey() const;

private:
    QLabel* m_passkeyLabel = nullptr;
};

} // namespace keyferry
