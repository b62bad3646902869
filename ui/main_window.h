#pragma once

// The main window. It owns the settings, the session with the tablet and the
// MainScreen that fills it; closing it while the tablet is being worked on
// asks first.

#include <QMainWindow>

#include <memory>

namespace keyferry {

class LanguageChoice;
class MainScreen;
class SavedSettings;
class TabletModel;
class TabletSession;
class Transport;

// The window's size rule: 480 wide, and as tall as fits the screen within 560 to 990.
QSize initialWindowSize(int screenHeight);

class MainWindow final : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)

public:
    // `link`: the link to the tablet; an SSH session unless a test hands in a stand-in.
    explicit MainWindow(std::shared_ptr<Transport> link = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    TabletSession& session() { return *m_session; }
    TabletModel& model() { return *m_model; }
    LanguageChoice& languageChoice() { return *m_languageChoice; }
    SavedSettings& settings() { return *m_settings; }
    MainScreen& mainScreen() { return *m_screen; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    SavedSettings* m_settings = nullptr;
    TabletSession* m_session = nullptr;
    TabletModel* m_model = nullptr;
    LanguageChoice* m_languageChoice = nullptr;
    MainScreen* m_screen = nullptr;
    bool m_closeConfirmed = false;
};

} // namespace keyferry
