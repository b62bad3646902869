#pragma once

// The application: the main window, which owns the process's one SSH session,
// the settings loaded at start-up, and the MainScreen that fills it.

#include "config.h"
#include "ssh_client.h"

#include <QMainWindow>

#include <memory>

namespace keyferry {

class MainScreen;

// The window's size rule: 480 wide, and as tall as fits the screen within 560 to 990.
QSize initial_window_size(int screen_height);

class App final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(App)

public:
    explicit App(QWidget* parent = nullptr);
    ~App() override;

    SSHClient& ssh() { return *ssh_; }
    // The session for a worker: it stays valid for as long as the worker holds it.
    std::shared_ptr<SSHClient> ssh_handle() const { return ssh_; }
    config::Settings& cfg() { return cfg_; }
    MainScreen& main_screen() { return *screen_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::shared_ptr<SSHClient> ssh_;
    config::Settings cfg_;
    MainScreen* screen_ = nullptr;
    bool close_confirmed_ = false;
};

} // namespace keyferry
