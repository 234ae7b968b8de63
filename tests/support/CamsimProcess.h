#pragma once
/** @brief Runs build/camsim as a child process and tells the camera URLs; the password goes by file. */

#include "SimulatorProcess.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class CamsimProcess
{
public:
    static inline const QString user = QStringLiteral("nuvra");
    static inline const QString password = QStringLiteral("pw-Kamera-42");

    CamsimProcess() = default;
    ~CamsimProcess();
    CamsimProcess(const CamsimProcess &) = delete;
    CamsimProcess &operator=(const CamsimProcess &) = delete;

    // Starts the four cameras with these options; true once the listening line has been read.
    bool start(const QStringList &options);
    // The URL of camera 1 to 4 with the given password.
    static QString url(int camera, const QString &withPassword = password);
    // The sessions camera 1 to 4 serves now, and the most it has served at once so far (as camsim tells).
    int sessions(int camera);
    int mostSessions(int camera);
    // Freezes the process, so its connections stay open but carry nothing; resume() lets it go on.
    void pause();
    void resume();

private:
    QList<int> sessionCounts(int camera);

    QTemporaryDir dir_;
    SimulatorProcess process_;
    bool paused_ = false;
};
