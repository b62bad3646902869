#include "support/stored_password.h"

#include "host/credential_store.h"

#include <QObject>
#include <QtCore/qtestsupport_core.h>

#include <stdexcept>

namespace keyferry::test {

namespace {

// Generous: a keyring on a loaded machine may take seconds to start.
constexpr int ANSWER_LIMIT_MS = 60000;

} // namespace

std::optional<std::string> storedPassword()
{
    std::optional<std::optional<std::string>> answer;
    QObject context;
    credentialStore::readPasswordLater(
        &context, [&answer](std::optional<std::string> stored) { answer = std::move(stored); });
    if (!QTest::qWaitFor([&answer] { return answer.has_value(); }, ANSWER_LIMIT_MS))
        throw std::runtime_error("The credential store did not answer");
    return *answer;
}

void forgetStoredPassword()
{
    credentialStore::writePasswordLater({});
    // The store takes its work in order: this read answers once the removal is done.
    if (storedPassword())
        throw std::runtime_error("The credential store kept the password");
}

} // namespace keyferry::test
