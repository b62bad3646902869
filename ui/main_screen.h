#pragma once

// The window's content: a scrolling column with the logo, a notice line for
// problems with the settings file, and the four cards. The cards are built
// just after the window's first paint, so that the window appears at once.

#include <QPixmap>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace keyferry {

class DeviceCard;
class KeyboardCard;
class LanguageChoice;
class NativeAppCard;
class ProbeNotice;
class ServiceCard;
class SavedSettings;
class TabletModel;
class TabletSession;
class UpdateNotice;

class MainScreen final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainScreen)

public:
    MainScreen(TabletSession& session, TabletModel& model, SavedSettings& settings,
               LanguageChoice& languageChoice, QWidget* parent = nullptr);

    bool hasCards() const { return m_deviceCard != nullptr; }

    // Puts an address in the Device card, now or once it is built.
    void proposeAddress(const QString& address);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildLogoRow(QWidget* parent);
    void buildCards();
    void showNotice(const QString& text);
    // Reads what the tablet really has (after every connection).
    void probe();

    TabletSession& m_session;
    TabletModel& m_model;
    SavedSettings& m_settings;
    LanguageChoice& m_languageChoice;
    QString m_address;
    QString m_proposedAddress;
    QVBoxLayout* m_column = nullptr;

    DeviceCard* m_deviceCard = nullptr;
    ServiceCard* m_serviceCard = nullptr;
    KeyboardCard* m_keyboardCard = nullptr;
    NativeAppCard* m_nativeAppCard = nullptr;
    QLabel* m_noticeLabel = nullptr;
    UpdateNotice* m_updateNotice = nullptr;
    ProbeNotice* m_probeNotice = nullptr;
    QPixmap m_logo;
};

} // namespace keyferry
