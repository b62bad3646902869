'''A simulated bluetoothd for the tests: python-dbusmock's bluez5 template,
extended to behave as bluetoothd does where the template does not.

Load it with  python3 -m dbusmock --system --template bluetoothd.py
              -p '{"state": DIR, "log": FILE}'

What the template lacks and this adds:
- Pair asks the registered agent (DisplayPasskey with the key presses,
  RequestConfirmation, DisplayPinCode, RequestPinCode, RequestPasskey,
  RequestAuthorization, AuthorizeService) and replies later;
- failures carry bluetoothd's error names;
- agents and discovery sessions belong to their D-Bus client and end with it;
- a scan makes the devices in range appear one after another, their names
  arriving a little later; found devices expire after the scan as
  bluetoothd's temporary devices do;
- nameless devices, devices told by their class and icon (an icon from the
  class as bluetoothd chooses one), a battery level while connected.

Tests steer it with files in the state folder, one "MAC [Name]" per line
(a "\\n" in a name stands for a line feed):
  in-range            devices the radio reaches now
  known               devices bluetoothd has a record of
  paired, trusted, connected
  powered             "no" when the adapter is off
  temporary-timeout   seconds a found device is kept after it was last seen (30)
  pairing/<MAC>       how the device pairs: KIND [ARGS]
      silent                   Just Works (the default)
      display-passkey N [untyped]  the user types N on the keyboard (or never does)
      confirm-passkey N        the agent is asked to confirm N
      display-pin N            the agent shows a PIN to type
      request-pin              the agent is asked for a PIN (kept in last-pin)
      request-passkey          the agent is asked for a passkey (kept in last-passkey)
      request-authorization    the agent is asked to accept the pairing
      authorize-service        pairs, then the agent is asked to authorize HID
      fail NAME                fails with org.bluez.Error.NAME
      never                    never answers
      hangup                   ends the terminal session of the agent's client
  connect-fails/<MAC>, connect-not-kept/<MAC>, connect-delay
  remove-fails/<MAC>       RemoveDevice fails with org.bluez.Error.Failed and
                           the device stays as it is
  icon/<MAC>, class/<MAC>, battery/<MAC>
  appear-after/<MAC>, name-after/<MAC>   seconds into a scan (defaults 0.1 per
                                         device, and 0.2 more for the name)
The files known, paired, trusted, connected and powered are kept up to date
by the daemon; a test may also write them, and the daemon follows.
Every call is logged to the log file, one line each.
'''

import contextlib
import os
import signal
import sys
import time

import dbus
import dbus.service
from gi.repository import GLib

from dbusmock import OBJECT_MANAGER_IFACE, mockobject
from dbusmock.templates import bluez5

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import simstate  # noqa: E402  pylint: disable=wrong-import-position

BUS_NAME = bluez5.BUS_NAME
MAIN_OBJ = '/'
SYSTEM_BUS = True
IS_OBJECT_MANAGER = True

ADAPTER = 'hci0'
ADAPTER_PATH = '/org/bluez/' + ADAPTER
DEVICE_IFACE = 'org.bluez.Device1'
ADAPTER_IFACE = 'org.bluez.Adapter1'
AGENT_MANAGER_IFACE = 'org.bluez.AgentManager1'
AGENT_IFACE = 'org.bluez.Agent1'
BATTERY_IFACE = 'org.bluez.Battery1'
PROPS = dbus.PROPERTIES_IFACE
HID_UUID = '00001124-0000-1000-8000-00805f9b34fb'
KEYBOARD_CLASS = 0x002540  # peripheral, keyboard

daemon = None


def error(name, message=''):
    return dbus.exceptions.DBusException(message or name, name='org.bluez.Error.' + name)


def method(iface, in_sig='', out_sig='', asynchronous=False):
    '''A D-Bus method that knows its caller and may answer later.'''
    extra = {'sender_keyword': 'sender'}
    if asynchronous:
        extra['async_callbacks'] = ('ok', 'fail')
    return dbus.service.method(iface, in_signature=in_sig, out_signature=out_sig, **extra)


def install(obj, iface, name, fn, in_sig='', out_sig=''):
    obj.methods.setdefault(iface, {})[name] = (in_sig, out_sig, '', fn)


# --- methods installed on the objects -------------------------------------------


@method(AGENT_MANAGER_IFACE, 'os')
def RegisterAgent(_obj, path, capability, sender=None):
    daemon.register_agent(sender, path, capability)


@method(AGENT_MANAGER_IFACE, 'o')
def UnregisterAgent(_obj, path, sender=None):
    daemon.unregister_agent(sender, path)


@method(AGENT_MANAGER_IFACE, 'o')
def RequestDefaultAgent(_obj, path, sender=None):
    daemon.request_default_agent(sender, path)


@method(bluez5.BLUEZ_MOCK_IFACE)
def ResetState(_obj, sender=None):
    daemon.reset(sender)


@method(ADAPTER_IFACE)
def StartDiscovery(_obj, sender=None):
    daemon.start_discovery(sender)


@method(ADAPTER_IFACE)
def StopDiscovery(_obj, sender=None):
    daemon.stop_discovery(sender)


@method(ADAPTER_IFACE, 'a{sv}')
def SetDiscoveryFilter(_obj, _filter, sender=None):
    daemon.call('SetDiscoveryFilter', sender)


@method(ADAPTER_IFACE, 'o')
def RemoveDevice(_obj, path, sender=None):
    daemon.remove_device(str(path), sender)


@method(DEVICE_IFACE, asynchronous=True)
def Pair(obj, sender=None, ok=None, fail=None):
    daemon.pair(obj, sender, ok, fail)


@method(DEVICE_IFACE)
def CancelPairing(obj, sender=None):
    daemon.cancel_pairing(obj, sender)


@method(DEVICE_IFACE, asynchronous=True)
def Connect(obj, sender=None, ok=None, fail=None):
    daemon.connect(obj, sender, ok, fail)


@method(DEVICE_IFACE)
def Disconnect(obj, sender=None):
    daemon.disconnect(obj, sender)


@method(PROPS, 'ssv')
def Set(obj, iface, name, value, sender=None):
    daemon.set_property(obj, str(iface), str(name), value, sender)


@method(OBJECT_MANAGER_IFACE, out_sig='a{oa{sa{sv}}}')
def GetManagedObjects(_obj, sender=None):
    # What a test wrote a moment ago is in the answer, but no signal tells
    # of it (here or in the daemon's tick): a client that hears of a device
    # before the answer brings its adapter drops the device, as bluetoothctl
    # does, and bluetoothctl asks more than once as it starts. Every
    # bluetoothctl command is a new client, so none misses what a test wrote.
    daemon.call('GetManagedObjects', sender)
    with daemon.signals_held_back():
        daemon.follow_files()
    return {dbus.ObjectPath(k): o.props for k, o in mockobject.objects.items() if k != '/'}


# --- the daemon ------------------------------------------------------------------


class Bluetoothd:
    def __init__(self, root, state_dir, log_path):
        self.root = root
        self.state = simstate.State(state_dir)
        self.log_path = log_path
        self.bus = root.connection
        self.agents = {}  # (sender, path) -> capability, in order of registration
        self.default_agent = None
        self.discovering = set()  # senders with a discovery session
        self.scan_started = 0.0
        self.last_seen = {}  # MAC (upper) -> monotonic time
        self.pending = {}  # MAC (upper) -> pairing in progress
        self.quiet = False  # no signals while files are taken in for an answer
        self.bus.add_signal_receiver(self.name_owner_changed, 'NameOwnerChanged', 'org.freedesktop.DBus',
                                     'org.freedesktop.DBus', '/org/freedesktop/DBus')
        GLib.timeout_add(100, self.tick)

    # Signals ----------------------------------------------------------------------

    def emit(self, obj, iface, name, signature, args):
        if not self.quiet:
            obj.EmitSignal(iface, name, signature, args)

    @contextlib.contextmanager
    def signals_held_back(self):
        self.quiet = True
        try:
            yield
        finally:
            self.quiet = False

    # The log and the files --------------------------------------------------------

    def call(self, what, sender=None, *args):
        line = what + ''.join(' ' + str(a) for a in args) + (' from ' + sender if sender else '')
        with open(self.log_path, 'a', encoding='utf-8') as log:
            log.write('%.3f %s\n' % (time.time(), line))

    def adapter(self):
        return mockobject.objects[ADAPTER_PATH]

    def powered(self):
        return bool(self.adapter().props[ADAPTER_IFACE]['Powered'])

    def device(self, mac):
        return mockobject.objects.get(device_path(mac))

    def devices(self):
        return [o for p, o in mockobject.objects.items() if p.startswith(ADAPTER_PATH + '/dev_')]

    def follow_files(self):
        '''Takes in what a test wrote to the state files since the daemon last wrote them.'''
        changed = self.state.changed_by_others()
        if 'powered' in changed:
            self.set_powered(self.state.flag_value('powered', 'yes') != 'no', write=False)
        if 'known' in changed:
            known = self.state.devices('known')
            for obj in self.devices():
                if mac_of(obj).upper() not in known:
                    self.drop(obj, write=False)
            for key, (mac, name) in known.items():
                if not self.device(mac):
                    self.add(mac, name, write=False)
                    self.last_seen[key] = time.monotonic()
        for prop, name in (('Paired', 'paired'), ('Trusted', 'trusted'), ('Connected', 'connected')):
            if name not in changed:
                continue
            listed = self.state.devices(name)
            for key, (mac, dev_name) in listed.items():
                if not self.device(mac):
                    self.add(mac, dev_name, write=False)
            for obj in self.devices():
                self.update(obj, {prop: mac_of(obj).upper() in listed}, write=False)
                if prop == 'Paired':
                    self.update(obj, {'Bonded': mac_of(obj).upper() in listed}, write=False)
        if changed:
            self.write_files()

    def write_files(self):
        devices = self.devices()

        def listing(select):
            return [(mac_of(o), str(o.props[DEVICE_IFACE].get('Name', ''))) for o in devices if select(o)]

        self.state.write_devices('known', listing(lambda o: True))
        for prop, name in (('Paired', 'paired'), ('Trusted', 'trusted'), ('Connected', 'connected')):
            self.state.write_devices(name, listing(lambda o, p=prop: bool(o.props[DEVICE_IFACE][p])))
        self.state.write('powered', 'yes' if self.powered() else 'no')

    def reset(self, sender):
        '''Forgets every device and every setting of the tests, at once.'''
        for obj in self.devices():
            self.drop(obj, write=False)
        for pairing in list(self.pending.values()):
            pairing.finish('AuthenticationCanceled')
        self.state.clear()
        self.set_powered(True, write=False)
        self.write_files()
        self.call('ResetState', sender)

    # Objects ----------------------------------------------------------------------

    def add(self, mac, name, write=True):
        props = {
            'Address': dbus.String(mac),
            'AddressType': dbus.String('public'),
            'Alias': dbus.String(name or mac.replace(':', '-')),
            'Paired': dbus.Boolean(False),
            'Bonded': dbus.Boolean(False),
            'Trusted': dbus.Boolean(False),
            'Blocked': dbus.Boolean(False),
            'Connected': dbus.Boolean(False),
            'LegacyPairing': dbus.Boolean(False),
            'Adapter': dbus.ObjectPath(ADAPTER_PATH),
            'ServicesResolved': dbus.Boolean(False),
            'UUIDs': dbus.Array([], signature='s'),
        }
        if name:
            props['Name'] = dbus.String(name)
        cls = self.state.number('class/' + mac.upper())
        icon = self.state.text('icon/' + mac.upper())
        if cls is not None:
            props['Class'] = dbus.UInt32(cls)
            icon = icon or class_to_icon(cls)
        if icon:
            props['Icon'] = dbus.String(icon)
        path = device_path(mac)
        self.root.AddObject(path, DEVICE_IFACE, props, [])
        obj = mockobject.objects[path]
        for name_, fn in (('Pair', Pair), ('CancelPairing', CancelPairing), ('Connect', Connect),
                          ('Disconnect', Disconnect)):
            install(obj, DEVICE_IFACE, name_, fn)
        install(obj, PROPS, 'Set', Set, 'ssv')
        self.emit(self.root, OBJECT_MANAGER_IFACE, 'InterfacesAdded', 'oa{sa{sv}}',
                  [dbus.ObjectPath(path), {DEVICE_IFACE: props}])
        if write:
            self.write_files()
        return obj

    def follow_battery(self, obj):
        '''bluetoothd reads a device's battery level over its connection: the
        Battery1 interface is there while the device is connected, and goes
        with the connection.'''
        battery = self.state.number('battery/' + mac_of(obj).upper())
        wanted = battery is not None and bool(obj.props[DEVICE_IFACE]['Connected'])
        path = dbus.ObjectPath(obj.path)
        if wanted and BATTERY_IFACE not in obj.props:
            obj.AddProperties(BATTERY_IFACE, {'Percentage': dbus.Byte(battery)})
            self.emit(self.root, OBJECT_MANAGER_IFACE, 'InterfacesAdded', 'oa{sa{sv}}',
                      [path, {BATTERY_IFACE: obj.props[BATTERY_IFACE]}])
        elif not wanted and BATTERY_IFACE in obj.props:
            del obj.props[BATTERY_IFACE]
            self.emit(self.root, OBJECT_MANAGER_IFACE, 'InterfacesRemoved', 'oas', [path, [BATTERY_IFACE]])

    def drop(self, obj, write=True):
        path = obj.path
        interfaces = list(obj.props.keys())
        self.root.RemoveObject(path)
        self.emit(self.root, OBJECT_MANAGER_IFACE, 'InterfacesRemoved', 'oas', [dbus.ObjectPath(path), interfaces])
        self.last_seen.pop(mac_of_path(path), None)
        if write:
            self.write_files()

    def update(self, obj, changes, write=True, iface=DEVICE_IFACE):
        props = obj.props[iface]
        really = {k: v for k, v in changes.items() if k not in props or props[k] != v}
        if not really:
            return
        typed = {}
        for key, value in really.items():
            if isinstance(value, bool):
                value = dbus.Boolean(value)
            elif isinstance(value, str):
                value = dbus.String(value)
            props[key] = value
            typed[key] = value
        self.emit(obj, PROPS, 'PropertiesChanged', 'sa{sv}as', [iface, typed, []])
        if 'Connected' in typed:
            self.follow_battery(obj)
        if write:
            self.write_files()

    def set_powered(self, on, write=True):
        adapter = self.adapter()
        if bool(adapter.props[ADAPTER_IFACE]['Powered']) != on:
            self.update(adapter, {'Powered': on}, write=False, iface=ADAPTER_IFACE)
        if not on:
            for obj in self.devices():
                self.update(obj, {'Connected': False}, write=False)
            for sender in list(self.discovering):
                self.stop_discovery(sender, quiet=True)
        if write:
            self.write_files()

    # Agents -----------------------------------------------------------------------

    def register_agent(self, sender, path, capability):
        self.call('RegisterAgent', sender, path, capability)
        if (sender, str(path)) in self.agents:
            raise error('AlreadyExists', 'Already Exists')
        if capability not in ('', 'DisplayOnly', 'DisplayYesNo', 'KeyboardOnly', 'NoInputNoOutput',
                              'KeyboardDisplay'):
            raise error('InvalidArguments', 'Invalid arguments in method call')
        self.agents[(sender, str(path))] = capability or 'KeyboardDisplay'

    def unregister_agent(self, sender, path):
        self.call('UnregisterAgent', sender, path)
        if self.agents.pop((sender, str(path)), None) is None:
            raise error('DoesNotExist', 'Does Not Exist')
        if self.default_agent == (sender, str(path)):
            self.default_agent = None

    def request_default_agent(self, sender, path):
        self.call('RequestDefaultAgent', sender, path)
        if (sender, str(path)) not in self.agents:
            raise error('DoesNotExist', 'Does Not Exist')
        self.default_agent = (sender, str(path))

    def agent_for(self, sender):
        for key in self.agents:
            if key[0] == sender:
                return key
        return self.default_agent

    def name_owner_changed(self, name, _old, new):
        if new or not name.startswith(':'):
            return
        for key in [k for k in self.agents if k[0] == name]:
            self.call('Agent gone', name, key[1])
            del self.agents[key]
        if self.default_agent and self.default_agent[0] == name:
            self.default_agent = None
        if name in self.discovering:
            self.stop_discovery(name, quiet=True)
        # A pairing whose caller went away is canceled, as bluetoothd does.
        for pairing in [p for p in self.pending.values() if p.sender == name]:
            pairing.finish('AuthenticationCanceled')

    # Discovery --------------------------------------------------------------------

    def start_discovery(self, sender):
        self.call('StartDiscovery', sender)
        if not self.powered():
            raise error('NotReady', 'Resource Not Ready')
        if sender in self.discovering:
            raise error('InProgress', 'Operation already in progress')
        first = not self.discovering
        self.discovering.add(sender)
        if first:
            self.scan_started = time.monotonic()
            self.update(self.adapter(), {'Discovering': True}, write=False, iface=ADAPTER_IFACE)

    def stop_discovery(self, sender, quiet=False):
        if not quiet:
            self.call('StopDiscovery', sender)
        if sender not in self.discovering:
            if quiet:
                return
            raise error('Failed', 'No discovery started')
        self.discovering.discard(sender)
        if not self.discovering:
            self.update(self.adapter(), {'Discovering': False}, write=False, iface=ADAPTER_IFACE)

    def discover(self):
        '''While a scan runs, the devices in range appear and stay fresh.'''
        since = time.monotonic() - self.scan_started
        in_range = self.state.devices('in-range')
        found = False
        for index, (key, (mac, name)) in enumerate(in_range.items()):
            appear = self.state.number('appear-after/' + key, 0.1 * index)
            if since < appear:
                continue
            obj = self.device(mac)
            name_after = self.state.number('name-after/' + key, 0.2)
            if obj is None:
                obj = self.add(mac, name if name_after <= 0 else '', write=False)
                found = True
            if name and since >= appear + name_after and obj.props[DEVICE_IFACE].get('Name') != name:
                self.update(obj, {'Name': name, 'Alias': name}, write=False)
                found = True
            self.update(obj, {'RSSI': dbus.Int16(-60)}, write=False)
            self.last_seen[key] = time.monotonic()
        if found:
            self.write_files()

    def expire(self):
        timeout = self.state.number('temporary-timeout', 30)
        now = time.monotonic()
        gone = False
        for obj in self.devices():
            key = mac_of(obj).upper()
            props = obj.props[DEVICE_IFACE]
            if props['Paired'] or props['Trusted'] or props['Connected'] or key in self.pending:
                continue
            if now - self.last_seen.setdefault(key, now) >= timeout:
                self.call('Expired', None, mac_of(obj))
                self.drop(obj, write=False)
                gone = True
        if gone:
            self.write_files()

    def tick(self):
        # What a test wrote is taken in first, so that what the daemon writes
        # next does not undo it; without signals, as for GetManagedObjects.
        try:
            with self.signals_held_back():
                self.follow_files()
            if self.discovering:
                self.discover()
            self.expire()
        except Exception as e:  # pylint: disable=broad-except
            self.call('tick failed: %r' % e)
        return True

    # Devices ----------------------------------------------------------------------

    def remove_device(self, path, sender):
        self.call('RemoveDevice', sender, path)
        obj = mockobject.objects.get(path)
        if obj is None or not path.startswith(ADAPTER_PATH + '/dev_'):
            raise error('DoesNotExist', 'Does Not Exist')
        if self.state.flag('remove-fails/' + mac_of(obj).upper()):
            raise error('Failed', 'Remove failed')
        self.pending.pop(mac_of(obj).upper(), None)
        self.drop(obj)

    def set_property(self, obj, iface, name, value, sender):
        self.call('Set', sender, obj.path, name, value)
        if iface == ADAPTER_IFACE and name == 'Powered':
            self.set_powered(bool(value))
            return
        if iface == DEVICE_IFACE and name in ('Trusted', 'Blocked', 'Alias', 'WakeAllowed'):
            self.update(obj, {name: value if name == 'Alias' else bool(value)})
            if name == 'Trusted' and value:
                self.last_seen.pop(mac_of(obj).upper(), None)
            return
        mockobject.DBusMockObject.Set(obj, iface, name, value)

    def in_range(self, mac):
        return mac.upper() in self.state.devices('in-range')

    def connect(self, obj, sender, ok, fail):
        mac = mac_of(obj)
        self.call('Connect', sender, mac)
        key = mac.upper()

        def finish():
            if not self.powered():
                fail(error('NotReady', 'Resource Not Ready'))
            elif (self.device(mac) is not obj or not obj.props[DEVICE_IFACE]['Paired'] or not self.in_range(mac)
                  or self.state.flag('connect-fails/' + key)):
                fail(error('Failed', 'br-connection-page-timeout'))
            else:
                self.update(obj, {'Connected': True})
                if self.state.flag('connect-not-kept/' + key):
                    self.update(obj, {'Connected': False})  # the link drops at once
                ok()
            return False

        if not self.powered():
            fail(error('NotReady', 'Resource Not Ready'))
            return
        if obj.props[DEVICE_IFACE]['Connected']:
            fail(error('AlreadyConnected', 'Already Connected'))
            return
        delay = self.state.number('connect-delay', 0)
        if delay and not (obj.props[DEVICE_IFACE]['Paired'] and self.in_range(mac)):
            GLib.timeout_add(int(delay * 1000), finish)
        else:
            finish()

    def disconnect(self, obj, sender):
        self.call('Disconnect', sender, mac_of(obj))
        if not obj.props[DEVICE_IFACE]['Connected']:
            raise error('NotConnected', 'Not Connected')
        self.update(obj, {'Connected': False})

    # Pairing ----------------------------------------------------------------------

    def pair(self, obj, sender, ok, fail):
        mac = mac_of(obj)
        key = mac.upper()
        self.call('Pair', sender, mac)
        if not self.powered():
            fail(error('NotReady', 'Resource Not Ready'))
            return
        if key in self.pending:
            fail(error('InProgress', 'In Progress'))
            return
        words = (self.state.text('pairing/' + key) or 'silent').split()
        kind, args = words[0], words[1:]
        if obj.props[DEVICE_IFACE]['Paired'] or kind == 'already-paired':
            fail(error('AlreadyExists', 'Already Exists'))
            return
        pairing = Pairing(self, obj, sender, kind, args, ok, fail)
        self.pending[key] = pairing
        GLib.timeout_add(200, pairing.start)

    def cancel_pairing(self, obj, sender):
        self.call('CancelPairing', sender, mac_of(obj))
        pairing = self.pending.get(mac_of(obj).upper())
        if pairing is None:
            raise error('DoesNotExist', 'Does Not Exist')
        pairing.finish('AuthenticationCanceled')


class Pairing:
    '''One Pair call: asks the agent what the device's kind of pairing needs.'''

    KEY_INTERVAL_MS = 250

    def __init__(self, daemon_, obj, sender, kind, args, ok, fail):
        self.d = daemon_
        self.obj = obj
        self.mac = mac_of(obj)
        self.kind = kind
        self.args = args
        self.ok = ok
        self.fail = fail
        self.sender = sender
        self.agent = daemon_.agent_for(sender)
        self.done = False

    def agent_call(self, name, signature, args, on_reply, timeout=25):
        if self.agent is None:
            self.finish('AuthenticationFailed')
            return
        self.d.call('Agent ' + name, None, self.mac, *args[1:])

        def answered(*answer):
            self.d.call('Agent answered ' + name, None, self.mac)
            on_reply(*answer)

        self.d.bus.call_async(self.agent[0], self.agent[1], AGENT_IFACE, name, signature, args,
                              answered, self.agent_error, timeout=timeout)

    def agent_error(self, e):
        name = e.get_dbus_name() if isinstance(e, dbus.exceptions.DBusException) else ''
        self.d.call('Agent error', None, self.mac, name)
        if name == 'org.freedesktop.DBus.Error.NoReply':
            self.cancel_agent()
            self.finish('AuthenticationTimeout')
        elif name == 'org.bluez.Error.Rejected':
            self.finish('AuthenticationRejected')
        else:
            self.finish('AuthenticationCanceled')

    def cancel_agent(self):
        if self.agent:
            self.d.bus.call_async(self.agent[0], self.agent[1], AGENT_IFACE, 'Cancel', '', [],
                                  lambda *a: None, lambda *a: None)

    def start(self):
        if self.done:
            return False
        path = dbus.ObjectPath(self.obj.path)
        kind, args = self.kind, self.args
        if not self.d.in_range(self.mac) and kind != 'never':
            GLib.timeout_add(1000, lambda: self.finish('ConnectionAttemptFailed') and False)
        elif kind == 'silent':
            self.finish(None)
        elif kind == 'fail':
            self.finish(args[0] if args else 'Failed')
        elif kind == 'never':
            pass
        elif kind == 'hangup':
            self.hang_up()
        elif kind == 'display-passkey':
            self.passkey = int(args[0]) if args else 123456
            self.typed = 0
            self.show_passkey()
            if 'untyped' in args:
                GLib.timeout_add(int(self.d.state.number('auth-timeout', 3) * 1000),
                                 lambda: self.finish('AuthenticationTimeout') and False)
            else:
                GLib.timeout_add(self.KEY_INTERVAL_MS, self.key_pressed)
        elif kind == 'confirm-passkey':
            self.agent_call('RequestConfirmation', 'ou', [path, dbus.UInt32(int(args[0]) if args else 0)],
                            lambda: self.finish(None))
        elif kind == 'display-pin':
            pin = args[0] if args else '0000'
            self.agent_call('DisplayPinCode', 'os', [path, pin],
                            lambda: GLib.timeout_add(1500, lambda: self.finish(None) and False))
        elif kind == 'request-pin':
            self.agent_call('RequestPinCode', 'o', [path], lambda pin: self.answered('last-pin', str(pin)))
        elif kind == 'request-passkey':
            self.agent_call('RequestPasskey', 'o', [path],
                            lambda passkey: self.answered('last-passkey', '%06u' % int(passkey)))
        elif kind == 'request-authorization':
            self.agent_call('RequestAuthorization', 'o', [path], lambda: self.finish(None))
        elif kind == 'authorize-service':
            self.agent_call('AuthorizeService', 'os', [path, HID_UUID], lambda: self.finish(None))
        else:
            self.finish('Failed')
        return False

    def show_passkey(self):
        self.agent_call('DisplayPasskey', 'ouq',
                        [dbus.ObjectPath(self.obj.path), dbus.UInt32(self.passkey), dbus.UInt16(self.typed)],
                        lambda: None)

    def key_pressed(self):
        if self.done:
            return False
        if self.typed < 6:
            self.typed += 1
            self.show_passkey()
            return True
        self.finish(None)  # Enter
        return False

    def answered(self, state_name, value):
        self.d.state.write(state_name, value)
        self.finish(None)

    def hang_up(self):
        '''Ends the terminal session that runs the agent's bluetoothctl.'''
        try:
            pid = int(self.d.bus.call_blocking('org.freedesktop.DBus', '/org/freedesktop/DBus',
                                               'org.freedesktop.DBus', 'GetConnectionUnixProcessID', 's',
                                               [self.agent[0]]))
            with open('/proc/%d/stat' % pid, encoding='utf-8') as f:
                parent = int(f.read().rsplit(')', 1)[1].split()[1])
            self.d.call('Hangup', None, self.mac, pid, parent)
            os.kill(parent, signal.SIGKILL)
            os.kill(pid, signal.SIGHUP)
        except Exception as e:  # pylint: disable=broad-except
            self.d.call('Hangup failed: %r' % e)

    def finish(self, failure):
        if self.done:
            return False
        self.done = True
        self.d.pending.pop(self.mac.upper(), None)
        if self.d.device(self.mac) is not self.obj:
            self.d.call('Pair reply', None, self.mac, 'DoesNotExist')
            self.fail(error('DoesNotExist', 'Does Not Exist'))
            return False
        if failure:
            self.d.call('Pair reply', None, self.mac, failure)
            self.fail(error(failure, failure))
            return False
        self.d.update(self.obj, {'Paired': True, 'Bonded': True, 'LegacyPairing': self.kind in ('display-pin',
                                                                                            'request-pin')},
                      write=False)
        self.d.update(self.obj, {'UUIDs': dbus.Array([HID_UUID], signature='s')}, write=False)
        self.d.write_files()
        self.d.call('Pair reply', None, self.mac, 'ok')
        self.ok()
        return False


def class_to_icon(cls):
    '''The icon bluetoothd gives a device by its class of device (its
    class_to_icon): none for a peripheral that is a keyboard and points too.'''
    major, minor = (cls & 0x1f00) >> 8, (cls & 0xfc) >> 2
    if major == 0x01:
        return 'computer'
    if major == 0x02:
        return {0x01: 'phone', 0x02: 'phone', 0x03: 'phone', 0x05: 'phone', 0x04: 'modem'}.get(minor)
    if major == 0x03:
        return 'network-wireless'
    if major == 0x04:
        if minor in (0x01, 0x02):
            return 'audio-headset'
        if minor == 0x06:
            return 'audio-headphones'
        return 'camera-video' if minor in (0x0b, 0x0c, 0x0d) else 'audio-card'
    if major == 0x05:
        pointing, kind = (cls & 0xc0) >> 6, (cls & 0x1e) >> 2
        if pointing == 0x00:
            return 'input-gaming' if kind in (0x01, 0x02) else None
        if pointing == 0x01:
            return 'input-keyboard'
        if pointing == 0x02:
            return 'input-tablet' if kind == 0x05 else 'input-mouse'
        return None
    if major == 0x06:
        if cls & 0x80:
            return 'printer'
        if cls & 0x20:
            return 'camera-photo'
    return None


def device_path(mac):
    return ADAPTER_PATH + '/dev_' + mac.upper().replace(':', '_')


def mac_of(obj):
    return str(obj.props[DEVICE_IFACE]['Address'])


def mac_of_path(path):
    return path.rsplit('/dev_', 1)[-1].replace('_', ':')


def load(mock, parameters):
    global daemon  # pylint: disable=global-statement
    mockobject.objects['/'] = mock  # dbusmock records it only after load()
    bluez5.load(mock, parameters)
    manager = mockobject.objects['/org/bluez']
    for name, fn, sig in (('RegisterAgent', RegisterAgent, 'os'), ('UnregisterAgent', UnregisterAgent, 'o'),
                          ('RequestDefaultAgent', RequestDefaultAgent, 'o')):
        install(manager, AGENT_MANAGER_IFACE, name, fn, sig)
    install(mock, OBJECT_MANAGER_IFACE, 'GetManagedObjects', GetManagedObjects, '', 'a{oa{sa{sv}}}')
    install(mock, bluez5.BLUEZ_MOCK_IFACE, 'ResetState', ResetState)
    bluez5.AddAdapter(mock, ADAPTER, 'reMarkable')
    adapter = mockobject.objects[ADAPTER_PATH]
    for name, fn, sig in (('StartDiscovery', StartDiscovery, ''), ('StopDiscovery', StopDiscovery, ''),
                          ('SetDiscoveryFilter', SetDiscoveryFilter, 'a{sv}'), ('RemoveDevice', RemoveDevice, 'o')):
        install(adapter, ADAPTER_IFACE, name, fn, sig)
    install(adapter, PROPS, 'Set', Set, 'ssv')
    daemon = Bluetoothd(mock, parameters['state'], parameters['log'])
    daemon.state.reset_seen()
    daemon.follow_files()
    daemon.write_files()
