#pragma once

// The SSH password in the platform's credential store (Windows Credential
// Manager, macOS Keychain, Secret Service on Linux). There is no plain-text
// fallback: without a credential store the password is not remembered.

#include <functional>
#include <optional>
#include <string>

class QObject;

namespace keyferry::credentialStore {

// The stored password, or nothing when none is stored or the store is
// unavailable. The answer comes on the event loop of `context`'s thread, and
// never when `context` is gone first. A store that never answers (a locked
// keyring with nobody to unlock it) holds up nothing. The store takes its
// work in order: a read asked for after a write answers after it.
void readPasswordLater(QObject* context, std::function<void(std::optional<std::string>)> done);
// Stores the password, or removes it when it is empty; a failure is logged,
// and a password the store refused is removed rather than left stale.
void writePasswordLater(const std::string& password);

} // namespace keyferry::credentialStore
