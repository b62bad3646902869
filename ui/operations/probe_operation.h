#pragma once

// Reads what the tablet really has, after every connection, into the model.

#include "operations/operation.h"
#include "probe/device_probe.h"

namespace keyferry {

class TabletModel;

class ProbeOperation final : public Operation {
    Q_OBJECT

public:
    // `address`: the tablet's, for its firmware record; the keyboard is looked for
    // by the settings' address when the tablet's keyboard file names none.
    ProbeOperation(TabletModel& model, const QString& address, QObject* requester);

    QString busyText() const override { return tr("Busy: reading the Move's state\u2026"); }

protected:
    void run(Transport& link) override;
    void finish() override;

private:
    TabletModel& m_model;
    const QString m_address;
    const std::string m_settingsMac;
    const std::string m_settingsName;
    DeviceState m_state;
};

} // namespace keyferry
