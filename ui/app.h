#pragma once

#include "config.h"
#include "ssh_client.h"

#include <QMainWindow>

#include <memory>

namespace keyferry {

// The application: the main window, the one SSH session and the settings.
class App final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(App)

public:
    explicit App(QWidget* parent = nullptr);
    ~App() override;

    SSHClient& ssh() { return *ssh_; }
    config::Settings& cfg() { return cfg_; }

private:
    std::shared_ptr<SSHClient> ssh_;
    config::Settings cfg_;
};

} // namespace keyferry
