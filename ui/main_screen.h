#pragma once

// The window's content: a scrolling column with the logo, a notice line for
// problems with the settings file, and the four cards.

#include <QPixmap>
#include <QWidget>

class QLabel;

namespace keyferry {

class DeviceCard;
class KeyboardCard;
class NativeAppCard;
class ServiceCard;
class Settings;
class TabletModel;
class TabletSession;
class UpdateNotice;

class MainScreen final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainScreen)

public:
    MainScreen(TabletSession& session, TabletModel& model, Settings& settings, QWidget* parent = nullptr);

    DeviceCard* deviceCard() const { return m_deviceCard; }
    KeyboardCard* keyboardCard() const { return m_keyboardCard; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* buildLogoRow(QWidget* parent);
    void showNotice(const QString& text);
    // Reads what the tablet really has (after every connection).
    void probe();

    TabletSession& m_session;
    TabletModel& m_model;
    QString m_address;

    DeviceCard* m_deviceCard = nullptr;
    ServiceCard* m_serviceCard = nullptr;
    KeyboardCard* m_keyboardCard = nullptr;
    NativeAppCard* m_nativeAppCard = nullptr;
    QLabel* m_noticeLabel = nullptr;
    UpdateNotice* m_updateNotice = nullptr;
    QPixmap m_logo;
    bool m_firstPaintDone = false;
};

} // namespace keyferry
