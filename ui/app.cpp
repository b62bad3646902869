#include "app.h"

namespace keyferry {

App::App(QWidget* parent)
    : QMainWindow(parent)
    , ssh_(std::make_shared<SSHClient>())
{
    setWindowTitle(QStringLiteral("KeyFerry"));
    resize(480, 720);
    setMinimumSize(420, 480);
    cfg_ = config::load();
}

App::~App() = default;

} // namespace keyferry
