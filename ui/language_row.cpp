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
    m_statusLabel->setText(text);
    emit statusTextChanged(text);
}

void LanguageRow::updateEnabled()
{
    // Off while the tablet does not answer: a choice would go nowhere.
    m_languageBox->setEnabled(!m_session.isBusy() && m_session.state() != TabletSession::State::Lost &&
                              m_session.state() != TabletSession::State::Unsure);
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
    const QString notActive = tr("Not active on the Move");
    if (!m_model.isLayoutActive())
        showStatus(notActive);
    else if (statusText() == notActive || currentLayoutKey() != shown)
        showStatus(QString()); // set up again since, or another language now (what was said is past)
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
    showStatus(notTried ? error.text() : tr("Error: %1").arg(error.text().left(60)));
}

} // namespace keyferry
