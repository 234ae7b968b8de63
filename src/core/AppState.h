#pragma once
/** @brief The one process-wide record of shared state; every field starts from its initial value. */

#include "StatusDocument.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>

namespace core {

struct AppState
{
    // Connection and request fields
    QString baseUrl;
    QString homeAddress;
    // Where homeAddress came from: the local address of the settings, or the directory's answer.
    enum class AddressSource { None, Local, Directory };
    AddressSource addressSource = AddressSource::None;
    static inline const QString controllerPath = QStringLiteral(":670/nuvra/nuvra.php");
    // The home address whose controller answered this run with a status: the cameras' login goes there
    // only, and the camera URLs stay empty while homeAddress is another.
    QString verifiedAddress;
    // The directory's address verified at an earlier run, where this run's is another; else empty.
    QString addressChangedFrom;
    std::array<QString, 4> cameraUrls; // carry the camera password: never log them
    QString selectedCameraUrl;
    bool controllerOnline = false;
    // The controller's answers in a row that held no status (an error page, a document of another
    // shape): after a few the values shown are old, though the controller answers.
    int answersWithoutStatus = 0;
    static constexpr int staleAfterAnswers = 3;
    // The values the pages show are the controller's present ones: it answers, with statuses.
    bool statusIsCurrent() const { return controllerOnline && answersWithoutStatus < staleAfterAnswers; }
    StatusDocument statusDocument;
    // When the controller stopped answering; invalid while it answers.
    QDateTime offlineSince;
    // How the last request failed, as far as the pages say it in words.
    enum class Silence { Other, NoSuchHost, Refused, NoAnswer };
    Silence silence = Silence::Other;
    // The settings lack what the house is found with (the directory server or the installation id):
    // the pages say so and offer the settings screen, rather than since when nothing answers.
    bool settingsMissing = false;

    // Busy and enabling flags
    bool commandBusy = false;
    bool controlsEnabled = false;
    bool editorControlsEnabled = false;
    bool switchControlsEnabled = false;
    bool allZonesOn = false;

    // Status values copied from the status document. Until the first copy (statusReceived) they
    // hold their initial values, which the house never reported: pages show them as unknown.
    bool statusReceived = false;
    JsonValue outdoorTemperature = JsonValue::string(QStringLiteral("0.0"));
    JsonValue livingRoomTemperature = JsonValue::string(QStringLiteral("0.0"));
    JsonValue guestRoomTemperature = JsonValue::string(QStringLiteral("0.0"));
    JsonValue bedroomTemperature = JsonValue::string(QStringLiteral("0.0"));
    JsonValue airPressure = JsonValue::string(QStringLiteral("0.0"));
    JsonValue poolTemperature = JsonValue::string(QStringLiteral("0.0"));
    bool gateLocked = true;
    bool alarmArmed = false;
    bool alarmFault = false;
    bool raining = false;
    bool showerOn = true;
    bool counterCurrentOn = true;
    bool poolLampOn = true;

    // Irrigation working fields
    QList<JsonValue> switchStates;
    QStringList scheduleRows;
    qint64 selectedRow = 0;

    // Pick lists: empty until the pager builds them (buildPickLists)
    QStringList minuteList;
    QStringList hourList;
    QStringList zoneCodeList;
    QStringList zoneNameList;
    QStringList lampNameList;

    // Timing constants
    static constexpr double pollInterval = 1.0;
    static constexpr double pageRefreshInterval = 1.0;
    static constexpr double longPressMinimumDuration = 2.0;
    static constexpr qint64 longHoldSeconds = 3;
    static constexpr qint64 shortHoldSeconds = 2;

    // The shared instance.
    static AppState &shared();

    // Builds the five pick lists in their order: minutes, hours, zone codes, zone names, lamps.
    void buildPickLists();

    // Back to every initial value (tests start each case from a fresh record).
    void reset();
};

} // namespace core
