#pragma once

// The Keyboard card. Its saved page shows the paired keyboard with its
// language; its scan page finds and pairs a new one. Each page is built the
// first time it is shown.

#include "card.h"
#include "operations/keyboard_operations.h"

#include <QPointer>

class QLabel;
class QListWidget;
class QPushButton;

namespace keyferry {

class LanguageChoice;
class LanguageRow;
class PasskeyDialog;

class KeyboardCard final : public Card {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(KeyboardCard)

public:
    KeyboardCard(TabletSession& session, TabletModel& model, LanguageChoice& languageChoice,
                 QWidget* parent = nullptr);

    // Built with the saved page: none until then.
    LanguageRow* languageRow() const { return m_languageRow; }

protected:
    void updateActions() override;

private:
    void buildSavedPage();
    void buildScanPage();
    void showSavedPage();
    void showScanPage();
    bool hasFocusInside(const QWidget* page) const;
    // Name, status line and dot as the model has the keyboard.
    void showKeyboard();
    QString withBattery(const QString& state) const;
    static QString notAKeyboardText(DeviceKind kind);

    void scan();
    void showScanResult(const QList<FoundDevice>& devices);
    void pairSelected();
    void showPasskey(const QString& passkey, int typed);
    void onPaired(bool previousKept);
    void onPairFailed(const OperationError& error);
    void closePasskeyDialog();
    void unpair();

    // The keyboard saved when the scan page was opened; pairing another one replaces it.
    QString m_previousMac;

    QWidget* m_savedPage = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLabel* m_kindLabel = nullptr;
    QLabel* m_statusLabel = nullptr;
    LanguageChoice& m_languageChoice;
    LanguageRow* m_languageRow = nullptr;
    QPushButton* m_changeButton = nullptr;
    QPushButton* m_unpairButton = nullptr;

    QWidget* m_scanPage = nullptr;
    QPushButton* m_backLink = nullptr;
    QPushButton* m_scanButton = nullptr;
    QLabel* m_scanStatusLabel = nullptr;
    QListWidget* m_deviceList = nullptr;
    QWidget* m_pairRow = nullptr;
    QPushButton* m_pairButton = nullptr;
    QLabel* m_pairStatusLabel = nullptr;

    QPointer<PasskeyDialog> m_passkeyDialog;
    // The number this pairing shows (in a dialog the user may have closed since).
    QString m_shownPasskey;
};

} // namespace keyferry
