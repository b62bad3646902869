#pragma once

// The keyboard language the user wants, kept apart from the one the tablet
// has (TabletModel::layoutKey). A choice is switched to on the tablet at once
// or, while no tablet is connected, remembered and switched to once the next
// connection has read the tablet. This object decides when a switch starts
// and what a failure leaves; it says what is happening as a typed notice,
// which the language row puts into words.

#include "operations/operation_error.h"
#include "outcome/device_error.h"

#include <QObject>
#include <QString>

namespace keyferry {

class SavedSettings;
class TabletModel;
class TabletSession;

class LanguageChoice final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LanguageChoice)
    Q_PROPERTY(QString shown READ shown NOTIFY shownChanged)
    Q_PROPERTY(bool switching READ isSwitching NOTIFY noticeChanged)

public:
    // What is said beside the language.
    struct Notice {
        enum class Kind {
            None,
            Saved,       // chosen while disconnected: switched to on the next connection
            Applying,    // a switch has started
            Step,        // a step of it (step)
            Applied,     // the tablet runs the language shown
            Failed,      // the switch failed (error)
            Refused,     // other work runs (busyText): nothing was tried
            NotActive,   // the tablet's layout file names a language its library lacks
            NotFinished, // a change of the library was cut short before the interface restarted
        };
        Kind kind = Kind::None;
        Status step;
        OperationError error;
        QString busyText;
    };

    LanguageChoice(TabletSession& session, TabletModel& model, SavedSettings& settings,
                   QObject* parent = nullptr);

    // The language to show: the one chosen while it waits or while its switch
    // runs or failed; otherwise the tablet's.
    QString shown() const;
    // A choice made while disconnected that waits for the next connection
    // (kept in the settings, so that it outlives a restart); empty when none.
    QString pending() const;
    const Notice& notice() const { return m_notice; }
    bool isSwitching() const { return m_switching; }

public slots:
    // The user chose a language.
    void choose(const QString& layoutKey);
    // The user asked to finish a change of the library that was cut short.
    void finish();

signals:
    void shownChanged(const QString& layoutKey);
    void noticeChanged();

private:
    void startSwitch(const QString& layoutKey);
    void startFinish();
    void switchPending();
    // The tablet was read, or an operation changed what the model holds.
    void followTablet();
    void setNotice(Notice notice);
    void setShown(const QString& layoutKey);

    TabletSession& m_session;
    TabletModel& m_model;
    SavedSettings& m_settings;
    QString m_shown;
    Notice m_notice;
    bool m_switching = false;
    // A waiting choice is switched to once the session is free: after a
    // connection has read the tablet, or after other work refused it.
    bool m_tryWhenFree = false;
};

} // namespace keyferry
