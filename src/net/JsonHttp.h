#pragma once
/** @brief One HTTP exchange with the home controller or the directory server. */

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;

namespace net {

// Tells listeners (tests, the tour) when exchanges end; nothing in the program needs it.
class JsonHttpEvents : public QObject
{
    Q_OBJECT
public:
    static JsonHttpEvents &shared();
signals:
    void answered(bool controllerAnswer); // an answer was decoded (or found not to be JSON)
    void failed();                        // transport failure or time-out
    void statusCopied();                  // Feltoltes copied a controller answer
};

class JsonHttp : public QObject
{
    Q_OBJECT
public:
    // Time-out of one request: the exchange fails after this long without data.
    static constexpr int timeoutMs = 10000;

    // Create with new and forget: the object deletes itself when its exchange has ended.
    JsonHttp();

    void CommonMethod(const QString &query);
    void AsyncTavrel(const QString &query);

    // The lookup URL of the directory server for this installation.
    static QString directoryLookupUrl();
    // The four camera stream URLs on the home address (they carry the password: never log them).
    static void buildCameraUrls();
    // Copies the status document into the shared state and reports a failed setting.
    static void Feltoltes();

    // The shared HTTP client of the process.
    static QNetworkAccessManager &manager();

private:
    void didReceiveResponse();
    void didReceiveData();
    void connectionDidFinishLoading();
    void didFailWithError(const QString &reason);
    void finished();
    void handleDirectoryAnswer();

    QByteArray _responseData;
    QPointer<QNetworkReply> m_reply;
};

} // namespace net
