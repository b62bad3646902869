/*
 * Lets the user install, repair or remove the app on the tablet, and shows how that stands. The
 * model holds the app's state: button captions and the resting status text are derived from it,
 * not from what was last clicked. A click leads to a question, and a yes starts an operation whose
 * signals drive the status line and the busy indicator until it succeeds or fails.
 */
#include "native_app_card.h"

#include "operations/device_texts.h"

#include "card_widgets.h"
#include "operations/app_operation.h"
#include "questions.h"
#include "tablet_model.h"
#include "tablet_session.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace keyferry {

NativeAppCard::NativeAppCard(TabletSession& session, TabletModel& model, QWidget* parent)
    : Card(QStringLiteral("native_app"), tr("Native App (Experimental)"), session, model, parent)
{
    QVBoxLayout* layout = bodyLayout();
    layout->addWidget(widgets::wrapped(
        tr("Install KeyFerry on your Move so you can toggle Bluetooth, pair/unpair keyboards, and "
           "change language directly on the device \u2014 no computer needed."),
        body(), QStringLiteral("status")));
    layout->addSpacing(8);
    layout->addWidget(widgets::wrapped(
        tr("\u26A0 The Native App can be buggy and isn't recommended for general use. Install it "
           "only if you need to manage keyboards on the Move without your computer."),
        body(), QStringLiteral("dim")));
    layout->addSpacing(10);
    m_toggleButton = widgets::button(model.isNativeAppInstalled() ? tr("Uninstall") : tr("Install on Move"),
                                     body(), QStringLiteral("accent"), QStringLiteral("nativeAppButton"));
    // Both buttons start disabled; updateActions() enables them once the session is connected and
    // idle.
    m_toggleButton->setEnabled(false);
    m_statusLabel =
        widgets::label(QString(), body(), QStringLiteral("status"), QStringLiteral("nativeAppStatus"));
    QWidget* row = widgets::buttonRow(body(), m_toggleButton, m_statusLabel);
    m_busyIndicator = widgets::busyIndicator(row, QStringLiteral("nativeAppBusy"));
    m_removeButton =
        widgets::button(tr("Remove"), row, QStringLiteral("plain"), QStringLiteral("nativeAppRemoveButton"));
    m_removeButton->setEnabled(false);
    m_removeButton->hide();
    // Index 1 makes Remove the second item of the row. The cast is unchecked, so the row must keep
    // a QHBoxLayout.
    static_cast<QHBoxLayout*>(row->layout())->insertWidget(1, m_removeButton);
    layout->addWidget(row);

    connect(m_toggleButton, &QPushButton::clicked, this, &NativeAppCard::toggle);
    connect(m_removeButton, &QPushButton::clicked, this, &NativeAppCard::askToRemove);
    connect(&model, &TabletModel::nativeAppChanged, this, &NativeAppCard::showApp);
    // Only a completed verification refreshes the card. The change back to false is passed over
    // here.
    connect(&model, &TabletModel::verifiedChanged, this, [this](bool verified) {
        if (verified)
            showApp();
    });
    // Without a link the last result or error no longer says anything current, so the line is
    // emptied. The captions stay as they are.
    connect(&session, &TabletSession::linkEnded, this, [this] {
        setStatus(Status::Pending);
        showStatus(QString());
    });
}

void NativeAppCard::updateActions()
{
    const bool idle = session().state() == TabletSession::State::Connected && !session().isBusy();
    m_toggleButton->setEnabled(idle);
    m_removeButton->setEnabled(idle);
}

void NativeAppCard::showApp()
{
    // The unread flag is tested before the state: while it is set, the state in the model is not
    // reported as a fact about the tablet.
    if (model().unread() & TabletModel::Part::App) {
        setStatus(Status::Pending);
        showStatus(tr("Not read from the Move"));
    } else {
        switch (model().nativeAppState()) {
        case TabletModel::AppState::Complete:
            setStatus(Status::Done);
            showStatus(tr("Installed"));
            break;
        case TabletModel::AppState::Partial:
            // Crash protection and the autostart may be in place without a
            // working app: repairing installs it whole, removing takes it all away.
            setStatus(Status::Error);
            showStatus(tr("Only partly installed: repair or remove it"));
            break;
        case TabletModel::AppState::Absent:
            setStatus(Status::Pending);
            showStatus(QString());
            break;
        }
    }
    showActions();
}

void NativeAppCard::showActions()
{
    // Depends on the state alone, so it can run after a failure without touching the status text.
    // Partial is the one state with two ways out: the main button repairs and Remove appears
    // beside it.
    const auto state = model().nativeAppState();
    m_toggleButton->setText(state == TabletModel::AppState::Complete  ? tr("Uninstall")
                            : state == TabletModel::AppState::Partial ? tr("Repair")
                                                                      : tr("Install on Move"));
    m_removeButton->setVisible(state == TabletModel::AppState::Partial);
}

// Reached from Remove when the app is partial, and through toggle() when it is complete.
void NativeAppCard::askToRemove()
{
    if (!session().isConnected()) {
        showStatus(tr("Connect to device first."));
        return;
    }
    questions::ask(
        this, QStringLiteral("uninstallNativeAppQuestion"), tr("Uninstall Native App"),
        tr("This will remove KeyFerry from your Move and briefly restart the interface. Continue?"),
        [this](bool yes) {
            if (yes)
                start(false);
        });
}

void NativeAppCard::toggle()
{
    if (!session().isConnected()) {
        showStatus(tr("Connect to device first."));
        return;
    }
    // Absent and Partial both go on to the install question, since a repair is a full install:
    // start(true) serves both.
    if (model().nativeAppState() == TabletModel::AppState::Complete) {
        askToRemove();
        return;
    }
    questions::ask(
        this, QStringLiteral("installNativeAppQuestion"), tr("Install Native App"),
        tr("This installs KeyFerry on your Move and takes up to ~2 minutes.\n\n"
           "During setup the Move's screen will go blank and flicker once or twice \u2014 that's normal, "
           "not a crash. Please wait until this says \"Installed\" and don't close the app or unplug "
           "the Move.\n\nContinue?"),
        [this](bool yes) {
            if (yes)
                start(true);
        });
}

void NativeAppCard::start(bool install)
{
    auto* operation = new AppOperation(model(), install, this);
    // The signals are connected before the operation starts, so that nothing it emits while
    // starting is missed.
    connect(operation, &Operation::progress, this,
            [this](const keyferry::Status& step) { showStatus(statusText(step)); });
    // The text comes from the model, not from the fact of success: after an install showApp()
    // reads Complete and writes "Installed", after a removal it reads Absent and clears the line.
    connect(operation, &Operation::succeeded, this, [this] {
        m_busyIndicator->hide();
        showApp();
    });
    connect(operation, &Operation::failed, this, &NativeAppCard::onFailed);
    // The session can refuse, for instance when other work began while the question was open. The
    // card then says what is in the way and keeps its previous status mark, and the busy indicator
    // stays hidden.
    if (!startOperation(operation)) {
        showStatus(session().busyText());
        return;
    }
    setStatus(Status::Running);
    showStatus(tr("Starting..."));
    m_busyIndicator->show();
}

void NativeAppCard::onFailed(const OperationError& error)
{
    m_busyIndicator->hide();
    // The detail goes to showError(), while the status line has room only for a version cut with a
    // limit of 100.
    showError(error.detail());
    showStatus(tr("Error: %1").arg(error.cutText(100)));
    // The operation read back what the failure left: the buttons offer what leads on from there.
    showActions();
}

void NativeAppCard::showStatus(const QString& text)
{
    m_statusLabel->setText(text);
    // Emitted on every call, even when the text is unchanged, so listeners must accept repeats.
    emit statusTextChanged(text);
}

} // namespace keyferry
