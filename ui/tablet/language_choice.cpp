#include "language_choice.h"

#include "operations/layout_operation.h"
#include "saved_settings.h"
#include "tablet_model.h"
#include "tablet_session.h"

namespace keyferry {

namespace {

using Notice = LanguageChoice::Notice;
using Kind = Notice::Kind;

Notice noticeOf(Kind kind)
{
    Notice notice;
    notice.kind = kind;
    return notice;
}

Notice stepOf(const Status& step)
{
    Notice notice = noticeOf(Kind::Step);
    notice.step = step;
    return notice;
}

Notice failureOf(const OperationError& error)
{
    Notice notice = noticeOf(Kind::Failed);
    notice.error = error;
    return notice;
}

Notice refusalOf(const QString& busyText)
{
    Notice notice = noticeOf(Kind::Refused);
    notice.busyText = busyText;
    return notice;
}

} // namespace

LanguageChoice::LanguageChoice(TabletSession& session, TabletModel& model, SavedSettings& settings,
                               QObject* parent)
    : QObject(parent)
    , m_session(session)
    , m_model(model)
    , m_settings(settings)
{
    // A choice an earlier run saved while disconnected still waits.
    m_shown = pending().isEmpty() ? model.layoutKey() : pending();
    if (!pending().isEmpty())
        m_notice.kind = Kind::Saved;
    connect(&model, &TabletModel::layoutChanged, this, &LanguageChoice::followTablet);
    // A fresh reading of the tablet (a connection) is when a waiting choice
    // is switched to, once the session is free; from the event loop, not
    // from inside the session's announcement.
    connect(&model, &TabletModel::verifiedChanged, this, [this](bool verified) {
        if (verified)
            m_tryWhenFree = true;
    });
    connect(&session, &TabletSession::busyChanged, this, [this](bool busy) {
        if (!busy)
            QMetaObject::invokeMethod(this, &LanguageChoice::switchPending, Qt::QueuedConnection);
    });
}

QString LanguageChoice::shown() const
{
    return m_shown;
}

QString LanguageChoice::pending() const
{
    return m_settings.pendingLayout();
}

void LanguageChoice::setShown(const QString& layoutKey)
{
    if (layoutKey == m_shown)
        return;
    m_shown = layoutKey;
    emit shownChanged(layoutKey);
}

void LanguageChoice::setNotice(Notice notice)
{
    m_notice = std::move(notice);
    emit noticeChanged();
}

void LanguageChoice::choose(const QString& layoutKey)
{
    if (!m_session.isConnected()) {
        m_settings.setPendingLayout(layoutKey);
        setShown(layoutKey);
        setNotice(noticeOf(Kind::Saved));
        return;
    }
    startSwitch(layoutKey);
}

void LanguageChoice::finish()
{
    // Switching to what the library on disk holds restarts the interface on
    // it and records the language; the firmware's own library needs only the
    // restart.
    const QString held = m_model.libraryLayout();
    if (held.isEmpty())
        startFinish();
    else
        startSwitch(held);
}

void LanguageChoice::startSwitch(const QString& layoutKey)
{
    auto* operation = new SwitchLayoutOperation(m_model, layoutKey, this);
    connect(operation, &Operation::progress, this, [this](const Status& step) { setNotice(stepOf(step)); });
    connect(operation, &Operation::succeeded, this, [this] {
        m_switching = false;
        setShown(m_model.layoutKey());
        setNotice(noticeOf(Kind::Applied));
    });
    connect(operation, &Operation::failed, this, [this, layoutKey](const OperationError& error) {
        m_switching = false;
        // The tablet's lock was held by the on-device app all the while:
        // nothing was tried, and the choice waits for the next connection.
        // Any other failure is said, and the choice is not tried again by
        // itself; it stays shown until the tablet is read again.
        m_settings.setPendingLayout(error.code() == FailureCode::LanguageBusy ? layoutKey : QString());
        setNotice(failureOf(error));
    });
    setShown(layoutKey);
    m_switching = true;
    if (!m_session.start(operation)) {
        // Other work runs: the choice is switched to once it has ended.
        m_switching = false;
        m_settings.setPendingLayout(layoutKey);
        m_tryWhenFree = true;
        setNotice(refusalOf(m_session.busyText()));
        return;
    }
    setNotice(noticeOf(Kind::Applying));
}

void LanguageChoice::startFinish()
{
    auto* operation = new FinishLibraryChangeOperation(m_model, this);
    connect(operation, &Operation::succeeded, this, [this] {
        m_switching = false;
        setNotice(noticeOf(Kind::Applied));
    });
    connect(operation, &Operation::failed, this, [this](const OperationError& error) {
        m_switching = false;
        setNotice(failureOf(error));
    });
    m_switching = true;
    if (!m_session.start(operation)) {
        m_switching = false;
        setNotice(refusalOf(m_session.busyText()));
        return;
    }
    setNotice(noticeOf(Kind::Applying));
}

void LanguageChoice::switchPending()
{
    const QString waiting = pending();
    if (!m_tryWhenFree || waiting.isEmpty() || m_switching || m_session.isBusy() ||
        m_session.state() != TabletSession::State::Connected)
        return;
    m_tryWhenFree = false;
    startSwitch(waiting);
}

void LanguageChoice::followTablet()
{
    // A switch under way decides what is shown once it has ended.
    if (m_switching)
        return;
    const QString tablet = m_model.layoutKey();
    if (pending() == tablet && m_model.isLayoutActive())
        m_settings.setPendingLayout({});
    const QString before = m_shown;
    if (!pending().isEmpty()) {
        setShown(pending());
    } else {
        setShown(tablet);
    }
    if (!m_model.isLibraryLoaded())
        setNotice(noticeOf(Kind::NotFinished));
    else if (!m_model.isLayoutActive())
        setNotice(noticeOf(Kind::NotActive));
    else if (m_notice.kind == Kind::NotActive || m_notice.kind == Kind::NotFinished || m_shown != before)
        // Set up again since, or another language now: what was said is past.
        setNotice(noticeOf(Kind::None));
}

} // namespace keyferry
