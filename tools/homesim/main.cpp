// homesim: the directory server and the home controller of one simulated house, on loopback.

#include "House.h"
#include "Simulator.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>

#include <cstdio>
#include <optional>

using namespace homesim;

// Turns the command line into one options record, starts the simulator with it and then hands the
// process to Qt's event loop. Each option's text passes through a small checker, and the first
// wrong value ends the process through refuse(), so the simulator is built only from options that
// passed. Opening the log and ports comes next and can still fail, with its own exit code. The
// line announcing the ports is printed only after that start succeeds, so a script can wait for
// it.
static const char Description[] = R"(Simulates the home controller and the directory server on 127.0.0.1.

Directory:  GET /Nuvra/nuvra.php?dt=server:<id> answers [["<home address>"]];
            any other id answers [[]].
Controller: GET /nuvra/nuvra.php (poll) or /nuvra/nuvra.php?dt=<command> answers the whole
            status document (groups 0 to 6) after applying the command:
            light:D1..D7 toggle the lamps (group 2, entry n-1, field 2), light:D8 arms or
            disarms the alarm, light:I8 toggles the gate lock,
            Lampsett:Zuhany|Aramoltato|MedenceLampa:0|1 set the pool devices (group 3,
            entries 13, 14, 15), Ontozoadd, Ontozodel, Ontozoup change the schedule
            (group 1, null when empty), Ontozosett sets the irrigation outputs (group 3,
            entries 2 to 9).
A command that matches no slot, a switch while raining and any unknown command put
["HIBA","<setting>"] in the error group (group 6, otherwise ["OK",""]). The report stays in
every answer until a poll answer carrying all seven groups has been sent; a later failure
replaces the setting's name.
Faults apply to the controller only; the command is applied whatever the fault.

Run-time control (directory port, not logged, answers the settings as JSON):
  GET /control?fault=none|non-json|http-error|drop|truncated|redirect-loop&latency=MS&short=N&hiba=NAME
               &rain=0|1&alarmfault=0|1&address=TEXT
               (any subset; an empty hiba clears it; address is handed out as it
               stands, to play a directory server that gives a hostile address)

Once both ports are open, one line goes to standard output:
  homesim: directory on 127.0.0.1:<port>, controller on 127.0.0.1:<port> (seed <n>)
Ports below 1024 need root, or a user and network namespace:
  unshare --user --map-root-user --net sh -c 'ip link set lo up; exec homesim ...')";

// One wrong option: one line on standard error, and out.
[[noreturn]] static void refuse(const QString &problem)
{
    // The text goes in through %s rather than as the format, because it can echo user input that
    // contains percent signs.
    std::fprintf(stderr, "homesim: %s; see --help\n", qPrintable(problem));
    // Exit code 2 marks a bad command line, while main() returns 1 when the simulator cannot
    // start, so a caller can tell the two apart.
    std::exit(2);
}

// The value is read as a wider uint and narrowed only after the range check. Cast directly, 65536
// would wrap to 0, which asks for any free port.
static quint16 portOption(const QCommandLineParser &p, const QString &name)
{
    bool ok = false;
    const uint port = p.value(name).toUInt(&ok);
    if (!ok || port > 65535)
        refuse(QStringLiteral("--%1 wants a port from 0 to 65535").arg(name));
    return quint16(port);
}

// Works with parsers that return an empty optional for text they reject. Since refuse() never
// returns, the dereference is reached only when there is a value.
template <typename T>
static T valueOption(const QString &name, std::optional<T> parsed, const char *wanted)
{
    if (!parsed)
        refuse(QStringLiteral("--%1 wants %2").arg(name, QLatin1String(wanted)));
    return *parsed;
}

// The address goes to the client, which builds its URLs from it: only a plain host passes.
static bool isPlainHost(const QString &host)
{
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?$"));
    return name.match(host).hasMatch();
}

static AnswerFault answerFaultOption(const QCommandLineParser &p)
{
    // Each isSet() adds 0 or 1, so the sum counts the different faults asked for: --drop with
    // --non-json gives 2 and is refused, while --drop given twice still counts as 1.
    const int chosen = p.isSet("non-json") + p.isSet("http-error") + p.isSet("drop");
    if (chosen > 1)
        refuse(QStringLiteral("--non-json, --http-error and --drop exclude each other"));
    if (p.isSet("non-json"))
        return AnswerFault::NonJson;
    if (p.isSet("http-error"))
        return AnswerFault::HttpError;
    return p.isSet("drop") ? AnswerFault::Drop : AnswerFault::None;
}

static void addOptions(QCommandLineParser &p)
{
    // An entry with a value name takes an argument; one without is a plain flag. The fourth string
    // is what value() returns when the option is absent, so defaults pass through the same checks
    // as typed values and must satisfy them.
    p.addOptions({
        {"directory-port", "Port of the directory server (default 8670; 0: any free port).", "PORT", "8670"},
        {"controller-port", "Port of the home controller (default 670; 0: any free port).", "PORT", "670"},
        {"home-address", "Address the directory server hands out (default 127.0.0.1).", "ADDR", "127.0.0.1"},
        {"installation-id", "Installation id the directory server knows (default demo).", "ID", "demo"},
        {"log", "Write every request line received to FILE, one a line, at once.", "FILE"},
        {"seed", "Seed of the readings' random walk (default: random).", "N"},
        {"no-drift", "Keep every reading at its start value (no random walk, no day curves)."},
        {"drift-interval", "Milliseconds between two steps of the random walk (default 3000).", "MS", "3000"},
        {"rain", "Rain sensor at start (default 0).", "0|1", "0"},
        {"schedule", "Start with a sample irrigation schedule (with an overlap)."},
        {"latency", "Hold every controller answer back MS milliseconds.", "MS", "0"},
        {"non-json", "Controller answers an HTML error page (status 503)."},
        {"http-error", "Controller answers status 500, the document in the body."},
        {"drop", "Controller closes every connection without answering."},
        {"short", "Controller sends only the first N groups (0 to 7, default 7).", "N", "7"},
        {"hiba", "Every document reports the setting NAME as failed.", "NAME"},
    });
}

static SimulatorOptions readOptions(const QCommandLineParser &p)
{
    SimulatorOptions o;
    o.directoryPort = portOption(p, "directory-port");
    o.controllerPort = portOption(p, "controller-port");
    o.homeAddress = p.value("home-address");
    if (!isPlainHost(o.homeAddress))
        refuse(QStringLiteral("--home-address wants a host name or an IPv4 address"));
    o.installationId = p.value("installation-id");
    if (o.installationId.isEmpty())
        refuse(QStringLiteral("--installation-id must not be empty"));
    o.logFile = p.value("log");
    // Starts true because the random branch never touches it; only toUInt() can clear it, on text
    // that is not a number or does not fit 32 bits.
    bool ok = true;
    o.seed = p.isSet("seed") ? p.value("seed").toUInt(&ok) : QRandomGenerator::system()->generate();
    if (!ok)
        refuse(QStringLiteral("--seed wants a whole number from 0 to 4294967295"));
    o.drift = !p.isSet("no-drift");
    o.driftIntervalMs = valueOption("drift-interval", latencyFrom(p.value("drift-interval")),
                                    "milliseconds from 0 to 120000");
    // 0 passes the check above but is raised to 1 here, since a QTimer with a zero interval fires
    // on every pass of the event loop.
    o.driftIntervalMs = std::max(o.driftIntervalMs, 1);
    o.raining = valueOption("rain", onOffFrom(p.value("rain")), "0 or 1");
    o.sampleSchedule = p.isSet("schedule");
    o.faults.answer = answerFaultOption(p);
    o.faults.latencyMs = valueOption("latency", latencyFrom(p.value("latency")),
                                     "milliseconds from 0 to 120000");
    o.faults.groups = valueOption("short", groupCountFrom(p.value("short")), "a count from 0 to 7");
    // This option has no default, so the fault's name is left as it was unless the option is
    // given.
    if (p.isSet("hiba"))
        o.faults.hiba = cleanSettingName(p.value("hiba"));
    return o;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("homesim");
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(Description));
    parser.addHelpOption();
    addOptions(parser);
    // Handles --help and unknown options itself by printing and exiting, so the code below sees
    // only known options.
    parser.process(app);
    if (!parser.positionalArguments().isEmpty())
        refuse(QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first()));

    const SimulatorOptions options = readOptions(parser);
    Simulator simulator(options);
    QString error;
    if (!simulator.start(&error)) {
        std::fprintf(stderr, "homesim: %s\n", qPrintable(error));
        return 1;
    }
    // The ports come from the running servers, not the options, because a requested 0 is replaced
    // by the port really opened. The seed is printed so that a randomly seeded run can be repeated
    // with --seed.
    std::printf("homesim: directory on 127.0.0.1:%u, controller on 127.0.0.1:%u (seed %u)\n",
                simulator.directoryPort(), simulator.controllerPort(), options.seed);
    // Output to a pipe or file is usually held in a buffer, and exec() blocks; without the flush a
    // waiting script might not see the line.
    std::fflush(stdout);
    return app.exec();
}
