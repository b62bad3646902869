/*
 * Starts credential-store jobs and returns without waiting; each outcome arrives later through the
 * job's finished signal. All jobs share one setup, so reads, writes and deletions address the same
 * entry. An empty password, or a write that fails, turns into a deletion of that entry.
 */
#include "host/credential_store.h"

#include <QLoggingCategory>
#include <qt6keychain/keychain.h>

namespace keyferry::credentialStore {

namespace {

Q_LOGGING_CATEGORY(lcCredentials, "keyferry.credentials")

const QString SERVICE = QStringLiteral("KeyFerry");
#ifdef Q_OS_WIN
// QtKeychain names a Windows credential by its key alone, and the Credential
// Manager's names are shared by all of the user's programs: the name says whose.
const QString ACCOUNT = QStringLiteral("KeyFerry/ssh-password");
#else
const QString ACCOUNT = QStringLiteral("ssh-password");
#endif

// Sets up a job that deletes itself when it has finished.
template <class Job> Job* startedLater(Job* job)
{
    // The job frees itself after finished, so handlers may read it but must not keep the pointer.
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(ACCOUNT);
    return job;
}

} // namespace

void readPasswordLater(QObject* context, std::function<void(std::optional<std::string>)> done)
{
    auto* job = startedLater(new QKeychain::ReadPasswordJob(SERVICE));
    QObject::connect(job, &QKeychain::Job::finished, context, [job, done = std::move(done)] {
        if (job->error() == QKeychain::NoError) {
            done(job->textData().toStdString());
            return;
        }
        // A missing entry and a failing store both reach `done` as nullopt; only the failure is
        // logged.
        if (job->error() != QKeychain::EntryNotFound)
            qCWarning(lcCredentials) << "Credential store unavailable:" << job->errorString();
        done(std::nullopt);
    });
    job->start();
}

void writePasswordLater(const std::string& password)
{
    const auto erase = [] {
        auto* eraseJob = startedLater(new QKeychain::DeletePasswordJob(SERVICE));
        QObject::connect(eraseJob, &QKeychain::Job::finished, eraseJob, [eraseJob] {
            // Finding nothing to delete is the wanted end state, not an error.
            if (eraseJob->error() != QKeychain::NoError && eraseJob->error() != QKeychain::EntryNotFound)
                qCWarning(lcCredentials)
                    << "Could not remove the stored password:" << eraseJob->errorString();
        });
        eraseJob->start();
    };
    if (password.empty()) {
        erase();
        return;
    }
    auto* job = startedLater(new QKeychain::WritePasswordJob(SERVICE));
    job->setTextData(QString::fromStdString(password));
    // `erase` is captured by value because this handler runs after writePasswordLater() has
    // returned.
    QObject::connect(job, &QKeychain::Job::finished, job, [job, erase] {
        if (job->error() == QKeychain::NoError)
            return;
        qCWarning(lcCredentials) << "Password not remembered:" << job->errorString();
        erase();
    });
    job->start();
}

} // namespace keyferry::credentialStore
