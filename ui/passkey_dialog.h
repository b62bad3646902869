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

    // `typed` digits are in already; -1 when the keyboard does not tell.
    void showPasskey(const QString& passkey, int typed = -1);
    QString passkey() const;
    QString progress() const;

private:
    void describeForScreenReaders(const QString& passkey);

    QLabel* m_passkeyLabel = nullptr;
    QLabel* m_progressLabel = nullptr;
};

} // namespace keyferry
