#include "language_row.h"

#include "card_widgets.h"
#include "keyboard_layouts.h"
#include "layout_picture.h"
#include "operations/layout_operation.h"
#include "tablet_model.h"
#include "tablet_session.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace keyferry {

LanguageRow::LanguageRow(TabletSession& session, TabletModel& model, QWidget* parent)
    : QWidget(parent)
    , m_session(session)
    , m_model(model)
{
    setAttribute(Qt::WA_StyledBackground);
    styles::setStyleProperty(this, "surface", QStringLiteral("card"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* layout = new QHBoxLayout;
    layout->setSpacing(8);
    column->addLayout(layout);
    auto* label = widgets::label(tr("Language"), this, QStringLiteral("plain"));
    layout->addWidget(label);
    m_languageBox = new QComboBox(this);
    m_languageBox->setObjectName(QStringLiteral("languageBox"));
    m_languageBox->setAccessibleName(tr("Language"));
    label->setBuddy(m_languageBox);
    for (const LanguageChoice& choice : languageChoices())
        m_languageBox->addItem(choice.name, choice.key);
    m_languageBox->setMinimumContentsLength(20);
    select(model.layoutKey());
    layout->addWidget(m_languageBox);
    m_statusLabel =
        widgets::label(QString(), this, QStringLiteral("status"), QStringLiteral("languageStatus"));
    layout->addWidget(m_statusLabel, 1);
    m_finishButton =
        widgets::button(tr("Finish"), this, QStringLiteral("accent"), QStringLiteral("finishLanguageButton"));
    m_finishButton->hide();
    layout->addWidget(m_finishButton);
    m_picture = new LayoutPicture(this);
    m_picture->setLayoutKey(currentLayoutKey());
    column->addWidget(m_picture);

    // The picture shows the language under the pointer while the list is
    // open, and the chosen one again once it closes.
    connect(m_languageBox, &QComboBox::currentIndexChanged, this, &LanguageRow::showChosenPicture);
    connect(m_languageBox, &QComboBox::highlighted, this,
            [this](int index) { m_picture->setLayoutKey(m_languageBox->itemData(index).toString()); });
    m_languageBox->view()->installEventFilter(this);
    m_languageBox->installEventFilter(this);

    // Only a choice of the user switches the language, not a text set by the program.
    connect(m_languageBox, &QComboBox::activated, this, &LanguageRow::onLanguageChosen);
    connect(m_finishButton, &QPushButton::clicked, this, &LanguageRow::finishLibraryChange);
    connect(&model, &TabletModel::layoutChanged, this, &LanguageRow::showLayout);
    connect(&session, &TabletSession::stateChanged, this, &LanguageRow::updateEnabled);
    connect(&session, &TabletSession::busyChanged, this, [this] {
        updateEnabled();
        // From the event loop, not from inside the session's announcement.
        QMetaObject::invokeMethod(this, &LanguageRow::switchPendingLayout, Qt::QueuedConnection);
    });
    updateEnabled();
    // A choice an earlier run saved while disconnected still waits.
    if (!model.pendingLayout().isEmpty())
        showStatus(tr("Saved (apply on next connect)"));
}

bool LanguageRow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_languageBox->view() && event->type() == QEvent::Hide)
        showChosenPicture();
    if (watched == m_languageBox && event->type() == QEvent::KeyPress)
        return browseInList(static_cast<QKeyEvent*>(event));
    if (watched == m_languageBox && event->type() == QEvent::Wheel) {
        // The wheel over a closed combo box takes the next language, which
        // would switch the tablet while the user only meant to scroll the
        // window: the window scrolls instead.
        QCoreApplication::sendEvent(this, event);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// A closed combo box takes the language above or below at each arrow key,
// and the first one starting with a typed letter: each of these would switch
// the tablet (and restart its interface). Such keys open the list instead,
// where the arrows and letters only move; Enter or Space then chooses.
bool LanguageRow::browseInList(QKeyEvent* event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: m_languageBox->showPopup(); return true;
    default: break;
    }
    const QString text = event->text();
    if (text.isEmpty() || !text.at(0).isLetterOrNumber())
        return false;
    m_languageBox->showPopup();
    QCoreApplication::sendEvent(m_languageBox->view(), event);
    return true;
}

void LanguageRow::showChosenPicture()
{
    m_picture->setLayoutKey(currentLayoutKey());
}

QString LanguageRow::statusText() const
{
    return m_statusLabel->text();
}

QString LanguageRow::currentLayoutKey() const
{
    return m_languageBox->currentData().toString();
}

void LanguageRow::select(const QString& layoutKey)
{
    const int index = m_languageBox->findData(layoutKey);
    m_languageBox->setCurrentIndex(index < 0 ? 0 : index);
}

void LanguageRow::showStatus(const QString& text)
{
    m_notice = Notice::None;
    m_statusLabel->setText(text);
    m_statusLabel->setToolTip(QString());
    emit statusTextChanged(text);
}

void LanguageRow::updateEnabled()
{
    // Off while the tablet does not answer: a choice would go nowhere.
    const bool answering = !m_session.isBusy() && m_session.state() != TabletSession::State::Lost &&
                           m_session.state() != TabletSession::State::Unsure;
    m_languageBox->setEnabled(answering);
    m_finishButton->setEnabled(answering && m_session.state() == TabletSession::State::Connected);
    m_finishButton->setVisible(m_notice == Notice::NotFinished);
}

void LanguageRow::onLanguageChosen()
{
    const QString key = currentLayoutKey();
    m_model.layoutChosen(key);
    if (!m_session.isConnected()) {
        showStatus(tr("Saved (apply on next connect)"));
        return;
    }
    apply(key);
}

void LanguageRow::showLayout()
{
    if (m_switching)
        return;
    const QString shown = currentLayoutKey();
    select(m_model.layoutKey());
    if (!m_model.isLibraryLoaded()) {
        // The library on disk is new, the running interface still has the old one.
        showStatus(tr("Not finished on the Move: it still types the previous language"));
        m_notice = Notice::NotFinished;
    } else if (!m_model.isLayoutActive()) {
        showStatus(tr("Not active on the Move"));
        m_notice = Notice::NotActive;
    } else if (m_notice != Notice::None || currentLayoutKey() != shown) {
        showStatus(QString()); // set up again since, or another language now (what was said is past)
    }
    updateEnabled();
}

void LanguageRow::finishLibraryChange()
{
    // Switching to what the library on disk holds restarts the interface on
    // it and records the language; a stock library needs only the restart.
    const QString held = m_model.libraryLayout();
    if (!held.isEmpty()) {
        select(held);
        showChosenPicture();
        apply(held);
        return;
    }
    auto* operation = new FinishLibraryChangeOperation(m_model, this);
    connect(operation, &Operation::succeeded, this, [this] {
        m_switching = false;
        m_workFocus.giveBack();
        showStatus(tr("Applied"));
        updateEnabled();
    });
    connect(operation, &Operation::failed, this, &LanguageRow::onFailed);
    m_switching = true;
    m_workFocus.hold(this);
    if (m_session.start(operation))
        showStatus(tr("Applying..."));
}

// A language chosen while disconnected, once the connection is made and the
// tablet has been read (nothing else runs then).
void LanguageRow::switchPendingLayout()
{
    const QString pending = m_model.pendingLayout();
    if (pending.isEmpty() || m_switching || m_session.isBusy() ||
        m_session.state() != TabletSession::State::Connected)
        return;
    apply(pending);
}

void LanguageRow::apply(const QString& layoutKey)
{
    auto* operation = new SwitchLayoutOperation(m_model, layoutKey, this);
    connect(operation, &Operation::progress, this, &LanguageRow::showStatus);
    connect(operation, &Operation::succeeded, this, [this] {
        m_switching = false;
        m_workFocus.giveBack();
        showStatus(tr("Applied"));
        updateEnabled();
    });
    connect(operation, &Operation::failed, this, &LanguageRow::onFailed);
    m_switching = true;
    m_workFocus.hold(this);
    if (!m_session.start(operation))
        return;
    showStatus(tr("Applying..."));
}

void LanguageRow::onFailed(const OperationError& error)
{
    m_switching = false;
    m_workFocus.giveBack();
    if (error.code() != FailureCode::OtherTaskRunning)
        m_model.forgetPendingLayout();
    // Nothing was tried: the sentence says why, whole.
    const bool notTried =
        error.code() == FailureCode::OtherTaskRunning || error.code() == FailureCode::LanguageBusy;
    showStatus(notTried ? error.text() : tr("Error: %1").arg(error.cutText(60)));
    // The whole of it, should the line be cut.
    m_statusLabel->setToolTip(error.text());
    updateEnabled();
}

} // namespace keyferry
