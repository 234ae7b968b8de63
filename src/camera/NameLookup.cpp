#include "NameLookup.h"

#include <QHostAddress>
#include <QUrl>

#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <vector>

namespace camera {
namespace {

// How often the waiting thread looks at its deadline.
constexpr long kPollNanoseconds = 20'000'000;

// One lookup as the C library takes it: the block and what it points to stay put until the library is
// done with them.
struct Request
{
    explicit Request(QByteArray host)
        : name(std::move(host))
    {
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        block.ar_name = name.constData();
        block.ar_request = &hints;
    }
    ~Request()
    {
        if (block.ar_result)
            freeaddrinfo(block.ar_result);
    }
    Request(const Request &) = delete;
    Request &operator=(const Request &) = delete;

    bool done() { return gai_error(&block) != EAI_INPROGRESS; }

    const QByteArray name;
    addrinfo hints{};
    gaicb block{};
};

// Lookups given up while the library still works on them, released once it is done with them. Never
// destroyed: at the program's end a lookup may still be under way.
class Abandoned
{
public:
    void add(std::unique_ptr<Request> request)
    {
        const std::lock_guard guard(lock_);
        std::erase_if(requests_, [](const std::unique_ptr<Request> &r) { return r->done(); });
        requests_.push_back(std::move(request));
    }

private:
    std::mutex lock_;
    std::vector<std::unique_ptr<Request>> requests_;
};

Abandoned &abandoned()
{
    static auto *requests = new Abandoned;
    return *requests;
}

LookupResult resultOf(int error)
{
    switch (error) {
    case 0:
        return LookupResult::Found;
    case EAI_NONAME:
#ifdef EAI_NODATA
    case EAI_NODATA:
#endif
        return LookupResult::NotFound;
    case EAI_AGAIN:
        return LookupResult::NoAnswer; // the name servers did not answer in the library's own time
    default:
        return LookupResult::Failed;
    }
}

// The first address found, as text a URL takes (an IPv6 address in brackets); empty when there is none.
QString firstAddress(const addrinfo *found)
{
    for (; found; found = found->ai_next) {
        if (!found->ai_addr)
            continue;
        const QHostAddress address(found->ai_addr);
        if (!address.isNull())
            return address.protocol() == QAbstractSocket::IPv6Protocol ? u'[' + address.toString() + u']'
                                                                       : address.toString();
    }
    return {};
}

// Where the host starts in `url` (after the scheme and any user information), or -1 when it is not
// written there as `host`.
qsizetype hostPosition(const QString &url, const QString &host)
{
    const qsizetype schemeEnd = url.indexOf(QLatin1String("://"));
    if (schemeEnd < 0)
        return -1;
    const qsizetype begin = schemeEnd + 3;
    const qsizetype path = url.indexOf(u'/', begin);
    const qsizetype authorityEnd = path < 0 ? url.size() : path;
    const qsizetype at = url.lastIndexOf(u'@', authorityEnd - 1);
    const qsizetype hostAt = at >= begin ? at + 1 : begin;
    return QStringView(url).mid(hostAt).startsWith(host, Qt::CaseInsensitive) ? hostAt : -1;
}

// Waits for `request` until it is done or `deadline` passes.
LookupResult wait(std::unique_ptr<Request> &request, const IoDeadline &deadline)
{
    gaicb *list[] = {&request->block};
    while (!request->done()) {
        if (deadline.passed()) {
            const bool aborted = deadline.aborted();
            if (gai_cancel(&request->block) != EAI_CANCELED)
                abandoned().add(std::move(request));
            return aborted ? LookupResult::Aborted : LookupResult::NoAnswer;
        }
        const timespec poll{0, kPollNanoseconds};
        gai_suspend(list, 1, &poll);
    }
    return resultOf(gai_error(&request->block));
}

} // namespace

QString lookUpHost(const QString &url, const IoDeadline &deadline, LookupResult &result)
{
    result = LookupResult::Found;
    const QString host = QUrl(url).host();
    if (host.isEmpty() || !QHostAddress(host).isNull())
        return url; // a file, or an address already
    const qsizetype hostAt = hostPosition(url, host);
    if (hostAt < 0)
        return url; // written in a way this does not follow: FFmpeg looks it up
    auto request = std::make_unique<Request>(QUrl::toAce(host));
    gaicb *list[] = {&request->block};
    if (getaddrinfo_a(GAI_NOWAIT, list, 1, nullptr) != 0) {
        result = LookupResult::Failed;
        return url;
    }
    result = wait(request, deadline);
    const QString address = result == LookupResult::Found ? firstAddress(request->block.ar_result) : QString();
    if (result == LookupResult::Found && address.isEmpty())
        result = LookupResult::NotFound;
    if (result != LookupResult::Found)
        return url;
    return url.left(hostAt) + address + url.mid(hostAt + host.size());
}

} // namespace camera
