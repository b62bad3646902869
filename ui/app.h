#pragma once

// The main window. It owns the settings, the session with the tablet and the
// MainScreen that fills it; closing it while the tablet is being worked on
// asks first.

#include <QMainWindow>

namespace keyferry {

class MainScreen;
class Settings;
class TabletSession;

// The window's size rule: 480 wide, and as tall as fits the screen within 560 to 990.
QSize initialWindowSize(int screenHeight);

class App final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(App)

public:
    explicit App(QWidget* parent = nullptr);
    ~App() override;

    TabletSession& session() { return *m_session; }
    Settings& settings() { return *m_settings; }
    MainScreen& mainScreen() { return *m_screen; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Settings* m_settings = nullptr;
    TabletSession* m_session = nullptr;
    MainScreen* m_screen = nullptr;
    bool m_closeConfirmed = false;
};

} // namespace keyferry
