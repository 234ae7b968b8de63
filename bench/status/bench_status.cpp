// What a large status costs the window thread and memory: a controller's answer of 1 MB (the most the
// program reads), read into the document and copied into the shared state as a poll does, twice (the
// second replacing the first), beside Qt's own JSON reader on the same text and a house's usual status.
// Each case runs in a process of its own, so that one's freed memory is not another's. Prints each figure
// with its target.
#include "core/AppState.h"
#include "core/JsonValue.h"
#include "net/StatusCopy.h"

#include "ResidentMemory.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QLoggingCategory>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kRuns = 15;
constexpr qsizetype kAnswerBytes = 1024 * 1024;

const QByteArray houseGroups = R"([["Kulso",12.5],["Nappali","21.5"],["Vendeg","20.0"],["Halo","19.5"],["Paratartalom",55],)"
                               R"(["Legnyomas",1013.2],["Kapu","1"],["Riaszto","0"],["RiasztoHiba",0],["Eso","0"],)"
                               R"(["Medence","26.0"]])";
const QByteArray outputs = R"([["Garazs","Q0","0"],["Kerti vilagitas","Q1","0"],["Zona 1","Q4","0"]])";

QByteArray status(const QByteArray &schedule, const QByteArray &extra)
{
    return "[" + houseGroups + "," + schedule + ",[],"+ outputs + ",[],[],[\"OK\",\"\"]" + extra + "]";
}

QByteArray ofNumbers()
{
    QByteArray numbers = ",[";
    while (numbers.size() < kAnswerBytes - 1000)
        numbers += "1,";
    return status("[]", numbers + "1]");
}

QByteArray ofSchedule()
{
    QByteArray entries = "[";
    for (int i = 0; entries.size() < kAnswerBytes - 1000; ++i)
        entries += QByteArray("[\"Q") + QByteArray::number(4 + i % 6) + "\",\"" + QByteArray::number(10 + i % 14) + "\",\""
                   + QByteArray::number(10 + i % 50) + "\",\"15\",\"1\"],";
    entries.chop(1);
    return status(entries + "]", {});
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Figures
{
    double pollMs = 0;   // the answer read and copied, as a poll handles it
    double qtMs = 0;     // Qt's reader alone on the same text
    double residentMb = 0; // after two polls of it, above the process before the first
};

void poll(const QByteArray &answer)
{
    core::AppState &state = core::AppState::shared();
    state.statusDocument.reset();
    state.statusDocument = core::JsonValue::parse(answer);
    net::copyStatus();
}

Figures measure(const QByteArray &answer)
{
    Figures f;
    const double before = residentMegabytes().value_or(0);
    poll(answer);
    poll(answer);
    f.residentMb = residentMegabytes().value_or(0) - before;
    std::vector<double> polls, qt;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer t;
        t.start();
        poll(answer);
        polls.push_back(t.nsecsElapsed() / 1e6);
        t.restart();
        const QJsonDocument doc = QJsonDocument::fromJson(answer);
        qt.push_back(t.nsecsElapsed() / 1e6);
    }
    f.pollMs = median(polls);
    f.qtMs = median(qt);
    return f;
}

// In a child process: a clean heap for each case.
Figures measureApart(const QByteArray &answer)
{
    int pipeEnds[2];
    Figures f;
    if (::pipe(pipeEnds) != 0)
        return f;
    const pid_t child = ::fork();
    if (child == 0) {
        const Figures mine = measure(answer);
        const bool written = ::write(pipeEnds[1], &mine, sizeof mine) == ssize_t(sizeof mine);
        ::_exit(written ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    if (::read(pipeEnds[0], &f, sizeof f) != ssize_t(sizeof f))
        std::fprintf(stderr, "bench: a case's process ended without its figures\n");
    ::close(pipeEnds[0]);
    ::waitpid(child, nullptr, 0);
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    core::AppState::shared().buildPickLists();
    const Figures house = measureApart(status("[]", {}));
    std::printf("bench: a large status (1 MB answers, read and copied as a poll does; %d polls each)\n", kRuns);
    std::printf("  %-46s %10s %12s  %-36s %-18s %s\n", "figure", "this", "Qt's reader", "reference", "target", "met");
    for (const auto &[name, answer] : {std::pair{"1 MB of numbers", ofNumbers()}, std::pair{"1 MB schedule", ofSchedule()}}) {
        const Figures f = measureApart(answer);
        std::printf("  %-46s %8.1f ms %9.1f ms  %-36s %-18s %s\n", (std::string(name) + ": window thread per poll").c_str(),
                    f.pollMs, f.qtMs, qPrintable(QStringLiteral("a house's status %1 ms").arg(house.pollMs, 0, 'f', 3)),
                    "<= 16 (a frame)", f.pollMs <= 16 ? "yes" : "no");
        std::printf("  %-46s %8.1f MB %12s  %-36s %-18s %s\n", (std::string(name) + ": resident memory").c_str(), f.residentMb, "",
                    qPrintable(QStringLiteral("a house's status %1 MB").arg(house.residentMb, 0, 'f', 1)), "<= 20",
                    f.residentMb <= 20 ? "yes" : "no");
    }
    return 0;
}
