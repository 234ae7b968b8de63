#include "Keyring.h"

#include "Log.h"

#include <QFileInfo>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <utility>

#include <qt6keychain/keychain.h>

namespace net {

// The entries this program keeps in the keyring: one password per settings file.
static const QString service = QStringLiteral("otthon");

// The absolute path makes "a.ini" and its full path share one entry. Links are not resolved, so a
// linked file has an entry of its own.
static QString keyFor(const QString &settingsFile)
{
    return QStringLiteral("cameraPassword:") + QFileInfo(settingsFile).absoluteFilePath();
}

bool Keyring::sessionHasOne()
{
    return !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS");
}

// Runs `then` on the job's end, or `late` once the keyring has not answered within answerLimitMs (a
// keyring that asks the person a question, which a touch panel cannot answer, never does); whichever
// comes first, the other is not run. The job belongs to the context: it ends with it (a screen closed,
// the application gone) and then calls nothing.
template <typename Then, typename Late>
static void whenFinished(QKeychain::Job *job, QObject *context, Then then, Late late)
{
    auto answered = std::make_shared<bool>(false);
    QObject::connect(job, &QKeychain::Job::finished, context, [then, answered](QKeychain::Job *finished) {
        if (!std::exchange(*answered, true))
            then(finished);
    });
    QTimer::singleShot(Keyring::answerLimitMs, context, [late, answered] {
        if (!std::exchange(*answered, true)) {
            qCWarning(lcNet, "the keyring did not answer within %d s: given up", Keyring::answerLimitMs / 1000);
            late();
        }
    });
    job->setAutoDelete(true);
    job->start();
}

void Keyring::readPassword(const QString &settingsFile, QObject *context,
                           std::function<void(std::optional<QString>)> done)
{
    if (!sessionHasOne()) {
        done(std::nullopt);
        return;
    }
    auto *job = new QKeychain::ReadPasswordJob(service, context);
    job->setKey(keyFor(settingsFile));
    whenFinished(
        job, context,
        [done](QKeychain::Job *finished) {
            const auto *read = static_cast<QKeychain::ReadPasswordJob *>(finished);
            if (read->error() == QKeychain::NoError) {
                done(read->textData());
                return;
            }
            if (read->error() != QKeychain::EntryNotFound)
                qCWarning(lcNet).noquote() << "keyring cannot be read:" << read->errorString();
            done(std::nullopt);
        },
        [done] { done(std::nullopt); });
}

void Keyring::writePassword(const QString &settingsFile, const QString &password, QObject *context,
                            std::function<void(bool)> done)
{
    if (!sessionHasOne()) {
        done(false);
        return;
    }
    auto *job = new QKeychain::WritePasswordJob(service, context);
    job->setKey(keyFor(settingsFile));
    job->setTextData(password);
    whenFinished(
        job, context,
        [done](QKeychain::Job *finished) {
            if (finished->error() != QKeychain::NoError)
                qCWarning(lcNet).noquote() << "keyring cannot keep the password:" << finished->errorString();
            done(finished->error() == QKeychain::NoError);
        },
        [done] { done(false); });
}

} // namespace net
