#pragma once

// The settings as the window uses them: the settings file's map behind typed
// accessors. Every change is saved at once; a save that fails is announced
// (saveFailed) and the change is kept in memory for the next save. What the
// settings remember of the tablet is written by the TabletModel alone.

#include "host/config.h"

#include <QObject>
#include <QString>

#include <functional>

namespace keyferry {

class SavedSettings final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SavedSettings)

public:
    // Loads the settings file (an unreadable one is moved aside, see
    // movedAside()). A language stored by its English name, as older
    // versions did, is stored by its key from now on.
    explicit SavedSettings(QObject* parent = nullptr);

    QString address() const;
    // The saved keyboard's address when it is a full MAC; anything else counts as none.
    QString keyboardMac() const;
    // The saved keyboard's name; empty when none was saved.
    QString keyboardName() const;
    // The layout key of the keyboard language ("de"); "us" when none was chosen.
    QString keyboardLayout() const;
    // The layout key of a language chosen while no tablet was connected, to be
    // switched to on the next connection; empty when none waits.
    QString pendingLayout() const;
    bool serviceInstalled() const;
    bool nativeAppInstalled() const;

    // Where an unreadable settings file was moved at start-up; empty when it was not.
    QString movedAside() const { return m_movedAside; }

    // The remembered password, from the credential store (or the legacy
    // entry of the file), handed to `done` on `context`'s thread when the
    // store answers; a store that never answers holds up nothing.
    void fetchPassword(QObject* context, std::function<void(const QString&)> done) const;

    // Remembers a connection's address and, in the credential store, its password.
    void rememberConnection(const QString& address, const QString& password);

    void setKeyboard(const QString& mac, const QString& name);
    void forgetKeyboard();
    // The tablet's layout; `pendingDone`: a choice that waited is forgotten
    // in the same write.
    void setKeyboardLayout(const QString& key, bool pendingDone = false);
    // An empty key: none waits.
    void setPendingLayout(const QString& key);
    void setServiceInstalled(bool installed);
    void setNativeAppInstalled(bool installed);
    // Kept in memory only; it reaches the file with the next change worth a save.
    void noteNativeAppInstalled(bool installed);
    // The service was removed: setup is no longer complete.
    void setServiceRemoved();

    // The firmware version last seen on the tablet at `address`; empty when none was.
    QString firmwareVersion(const QString& address) const;
    void setFirmwareVersion(const QString& address, const QString& version);

    const config::Settings& map() const { return m_map; }

signals:
    void changed();
    void saveFailed(const QString& message);

private:
    void save();

    config::Settings m_map;
    QString m_movedAside;
};

} // namespace keyferry
