#pragma once

// Opening the program's window and connecting it to the simulated Move as a
// user would. A failed check is recorded for the running test, as any other.

#include "main_window.h"
#include "tablet_session.h"

#include "support/sim.h"
#include "support/window_driver.h"

#include <QTest>

#include <memory>

namespace keyferry::test {

inline void openWindow(std::unique_ptr<MainWindow>& app, std::unique_ptr<WindowDriver>& ui)
{
    app = std::make_unique<MainWindow>();
    app->show();
    QVERIFY(QTest::qWaitForWindowExposed(app.get()));
    ui = std::make_unique<WindowDriver>(*app);
}

// Opens the window, connects and waits until the state probe has answered.
inline void openAndConnect(std::unique_ptr<MainWindow>& app, std::unique_ptr<WindowDriver>& ui)
{
    openWindow(app, ui);
    if (QTest::currentTestFailed())
        return;
    ui->connectWith(QString::fromStdString(sim::host()), QString::fromStdString(sim::password()));
    QTRY_COMPARE_WITH_TIMEOUT(app->session().state(), TabletSession::State::Connected, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(!app->session().isBusy(), 30000); // the state probe
}

} // namespace keyferry::test
