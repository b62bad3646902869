'''The simulated bluetoothd's state folder: files that tests write to steer
it, and that it writes to show what it holds.'''

import os
import shutil

# Files that both sides write: the daemon follows a test's change of them.
SHARED = ('known', 'paired', 'trusted', 'connected', 'powered')


class State:
    def __init__(self, folder):
        self.folder = folder
        os.makedirs(folder, exist_ok=True)
        self.seen = {}  # shared file -> content the daemon last wrote or took in

    def path(self, name):
        return os.path.join(self.folder, name)

    def read(self, name):
        try:
            with open(self.path(name), encoding='utf-8', errors='replace') as f:
                return f.read()
        except OSError:
            return None

    def text(self, name, default=''):
        content = self.read(name)
        return default if content is None else content.strip()

    def flag(self, name):
        return os.path.exists(self.path(name))

    def flag_value(self, name, default):
        return self.text(name, default) or default

    def number(self, name, default=None):
        text = self.text(name)
        if not text:
            return default
        try:
            return int(text, 0) if text.lower().startswith('0x') else float(text) if '.' in text else int(text)
        except ValueError:
            return default

    def devices(self, name):
        '''{MAC in upper case: (MAC as written, name)} in the file's order.'''
        found = {}
        for line in (self.read(name) or '').splitlines():
            mac, _, dev_name = line.strip().partition(' ')
            if len(mac) == 17:
                found.setdefault(mac.upper(), (mac, dev_name.strip().replace('\\n', '\n')))
        return found

    def write(self, name, content):
        path = self.path(name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        current = self.read(name)
        if name in SHARED and name in self.seen and (current or '') != self.seen[name]:
            # A test changed it since the daemon last looked: the daemon
            # takes that in at its next tick rather than writing over it.
            return
        if current != content:
            with open(path + '.tmp', 'w', encoding='utf-8') as f:
                f.write(content)
            os.replace(path + '.tmp', path)
        if name in SHARED:
            self.seen[name] = content

    def write_devices(self, name, devices):
        self.write(name, ''.join('%s%s\n' % (mac, ' ' + dev_name.replace('\n', '\\n') if dev_name else '')
                                 for mac, dev_name in devices))

    def clear(self):
        shutil.rmtree(self.folder, ignore_errors=True)
        os.makedirs(self.folder, exist_ok=True)
        self.seen = {}

    def reset_seen(self):
        self.seen = {}

    def changed_by_others(self):
        '''The shared files whose content is not what the daemon last wrote.'''
        changed = set()
        for name in SHARED:
            content = self.read(name) or ''
            if self.seen.get(name) != content:
                changed.add(name)
                self.seen[name] = content
        return changed
