#pragma once
/** @brief One HTTP exchange with the home controller or the directory server; a controller's answer is
 * read into the shared state (StatusCopy.h), and the camera URLs are rebuilt before each request
 * (CameraUrls.h). */

#include "HttpExchange.h"

#include "core/AppState.h"
#include "core/JsonValue.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

namespace net {

// Tells listeners what the exchanges bring: the shell (the failed-setting alert, the history), the
// irrigation editor's save, tests and the tour.
class JsonHttpEvents : public QObject
{
    Q_OBJECT
public:
    static JsonHttpEvents &shared();
signals:
    void answered(bool controllerAnswer); // an answer was decoded (or found not to be JSON)
    void failed();                        // transport failure or time-out
    void settingFailed(const QString &setting); // a copied answer reports this setting failed ("HIBA")
    void statusCopied();                  // Feltoltes copied a controller answer
};

class JsonHttp : public QObject
{
    Q_OBJECT
public:
    static constexpr int timeoutMs = HttpExchange::timeoutMs;
    // Largest answer taken. A status document is a few kilobytes; a larger body is refused as a
    // failed exchange before it is parsed, so no peer can make the client hold or lay out megabytes.
    static constexpr qint64 maxAnswerBytes = 1024 * 1024;
    // The house's local address (when the settings name one) is tried first at start and after each
    // loss of the controller; when it has not answered within this time the directory is asked.
    static constexpr int localTryMs = 2000;

    // Create with new and forget: the object deletes itself when its exchange has ended.
    JsonHttp();

    void CommonMethod(const QString &query);

signals:
    // This exchange's end: true when the controller answered with a status document (a directory
    // answer, a non-JSON page or a failure is false). The object is deleted soon after.
    void ended(bool controllerAnswered);

public:
    void AsyncTavrel(const QString &query);

    // The lookup URL of the directory server for this installation.
    static QString directoryLookupUrl();
    // Copies the status document into the shared state and tells of a failed setting (see StatusCopy.h).
    static void Feltoltes();
    // Takes the home address from a directory answer in the status document: only a host name
    // or address given as a text; anything else leaves the address unknown.
    static void handleDirectoryAnswer();

private:
    void useLocalAddress();
    void countStatus(const std::optional<core::JsonValue> &document) const;
    static void setHomeAddress(const QString &address, core::AppState::AddressSource source);

public:

private:
    void send(const QString &url, int timeoutMs);
    void fallBackToDirectory();
    void finished(const HttpExchange &exchange);
    void connectionDidFinishLoading();
    void didFailWithError(const QString &reason);

    QByteArray _responseData;
    QString m_query;
    QString m_localAddress; // the local address being tried; empty otherwise
};

} // namespace net
