// historyseed: a history file as the client would have kept it while the simulated house ran, for the
// demo's charts. The house's day curves and sample schedule come from the simulator's model; the file is
// written by the client's own history store, so it is one the client reads as its own.
#include "HistorySeed.h"

#include "House.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("historyseed");
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Writes FILE as the client's history over the last --days days of the simulated house: its day curves "
        "and its sample schedule's zone runs.");
    parser.addHelpOption();
    parser.addPositionalArgument("FILE", "the history file to write");
    parser.addOptions({{"days", "Days of history (1 to 400, default 35).", "N", "35"},
                       {"seed", "Seed of the house's noise (default 7).", "N", "7"}});
    parser.process(app);
    const auto refuse = [](const char *problem) {
        std::fprintf(stderr, "historyseed: %s\n", problem);
        return 2;
    };
    if (parser.positionalArguments().size() != 1)
        return refuse("one history file to write, please");
    bool ok = false;
    const int days = parser.value("days").toInt(&ok);
    if (!ok || days < 1 || days > 400)
        return refuse("--days wants a whole number from 1 to 400");
    const quint32 seed = parser.value("seed").toUInt(&ok);
    if (!ok)
        return refuse("--seed wants a whole number from 0 to 4294967295");
    homesim::House house(seed);
    house.loadSampleSchedule();
    QString error;
    if (!homesim::writeHistory(parser.positionalArguments().first(), days, house, &error)) {
        std::fprintf(stderr, "historyseed: %s\n", qPrintable(error));
        return 1;
    }
    return 0;
}
