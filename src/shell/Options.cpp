/*
 * Reads the program's own command-line options in two passes over one parser. The early pass works
 * on the raw arguments, so help, version, an unknown option or a value missing at the end are
 * settled before a display is needed. The second pass takes what the application object has left
 * after removing Qt's options, and checks it strictly. Both gather their result through the same
 * method, and a refusal prints one line to standard error and exits with status 2.
 */
#include "Options.h"

#include <QCoreApplication>

#include <cstdio>

namespace shell {

CommandLine::CommandLine()
    : m_help(QStringList{QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and quit."))
    , m_version(QStringList{QStringLiteral("v"), QStringLiteral("version")}, QStringLiteral("Show the version and quit."))
    , m_settings(QStringLiteral("settings"),
                 QStringLiteral("Settings file (directoryHost, installationId, cameraUserName, cameraPassword). "
                                "Default: otthon/otthon.ini in the user's config folder."),
                 QStringLiteral("FILE"))
    , m_fullscreen(QStringLiteral("fullscreen"),
                   QStringLiteral("Start in full screen (a wall panel or a tablet), with the on-screen keyboard. "
                                  "F11 toggles full screen, Ctrl+Q quits."))
    , m_tour(QStringLiteral("tour"),
             QStringLiteral("Wait for the first answer (at most 15 s), save a PNG of every page and screen (and a "
                            ".txt of its texts) into DIR, print their paths and quit."),
             QStringLiteral("DIR"))
    , m_lang(QStringLiteral("lang"),
             QStringLiteral("Language of the texts (hu, en). Default: the system's locale; Hungarian where no "
                            "translation ships."),
             QStringLiteral("LANG"))
    , m_history(QStringLiteral("history"),
                QStringLiteral("History database (readings per minute, device events). Default: "
                               "otthon/history.sqlite in the user's data folder."),
                QStringLiteral("FILE"))
    , m_noHistory(QStringLiteral("no-history"), QStringLiteral("Keep no history."))
{
    m_parser.setApplicationDescription(QStringLiteral(
        "The household's touch client: four pages (outdoor, indoor, irrigation, pool) kept current from the "
        "home controller every second, and the cameras. Qt's own options (-platform offscreen...) work too."));
    // Help and version are added as plain options, so the parser does not act on them by itself:
    // early() tests for them. The members stay in use after this, as the keys by which isSet() and
    // value() are asked.
    m_parser.addOptions({m_help, m_version, m_settings, m_fullscreen, m_tour, m_lang, m_history, m_noHistory});
}

// The options Qt's application object takes for itself (-platform offscreen, -display :1 ...): the
// application object removes them from its arguments, so only the early look sees them.
static bool isQtOption(const QString &name)
{
    // Names stand without dashes, as unknownOptionNames() reports them. For "-platform offscreen"
    // the name "platform" is found here and let through, while "offscreen" counts as a positional
    // argument, which the early pass does not look at.
    static const QStringList names{
        QStringLiteral("platform"),    QStringLiteral("platformpluginpath"), QStringLiteral("platformtheme"),
        QStringLiteral("plugin"),      QStringLiteral("qwindowgeometry"),    QStringLiteral("geometry"),
        QStringLiteral("qwindowicon"), QStringLiteral("icon"),               QStringLiteral("qwindowtitle"),
        QStringLiteral("title"),       QStringLiteral("reverse"),            QStringLiteral("session"),
        QStringLiteral("display"),     QStringLiteral("name"),               QStringLiteral("nograb"),
        QStringLiteral("dograb"),      QStringLiteral("sync"),               QStringLiteral("visual"),
        QStringLiteral("qmljsdebugger"), QStringLiteral("style"),            QStringLiteral("stylesheet"),
    };
    return names.contains(name);
}

[[noreturn]] static void refuse(const QString &what)
{
    std::fprintf(stderr, "otthon: %s See --help.\n", qPrintable(what));
    std::exit(2);
}

Options CommandLine::early(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Qt's own options are single-dash words.
    m_parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // The result is ignored on purpose: Qt's own options are unknown to this parser and would make
    // it fail. The checks below pick out the errors that can already be judged.
    m_parser.parse(arguments);
    // A wrong option is refused here, before the application object would need a display.
    for (const QString &name : m_parser.unknownOptionNames()) {
        if (!isQtOption(name))
            refuse(QStringLiteral("Unknown option '%1'.").arg(name));
    }
    // An option that takes a value, last and without one (a value anywhere else is the next argument).
    const QString last = arguments.size() > 1 ? arguments.last() : QString();
    // With "--lang" as the last argument, nothing follows that could be its value, so it is
    // refused. Both dash forms are compared because single-dash words count as long options here.
    for (const QCommandLineOption *option : {&m_settings, &m_tour, &m_lang, &m_history}) {
        for (const QString &name : option->names()) {
            if (last == QStringLiteral("--") + name || last == QStringLiteral("-") + name)
                refuse(QStringLiteral("Missing value after '%1'.").arg(last));
        }
    }
    // Comes after the refusals, so "--help --nonsense" ends with status 2 and prints no help.
    // showHelp() and showVersion() both end the process, so this local application object never
    // meets a second one, and help wins when both are given.
    if (m_parser.isSet(m_help) || m_parser.isSet(m_version)) {
        // A plain application object needs no display.
        QCoreApplication app(argc, argv);
        if (m_parser.isSet(m_help))
            m_parser.showHelp(0);
        m_parser.showVersion();
    }
    return options();
}

Options CommandLine::parse(const QCoreApplication &app)
{
    // Replaces the results of the early pass. The single-dash mode set in early() still holds on
    // this parser, so early() has to run first on the same object: without it "-fullscreen" would
    // be read as a row of one-letter options.
    if (!m_parser.parse(app.arguments()))
        refuse(m_parser.errorText());
    if (!m_parser.positionalArguments().isEmpty())
        refuse(QStringLiteral("Unexpected argument '%1'.").arg(m_parser.positionalArguments().first()));
    return options();
}

Options CommandLine::options() const
{
    // --no-history wins over --history when both are given; the default path is asked for only
    // when neither is.
    const QString history = m_parser.isSet(m_noHistory) ? QString()
                            : m_parser.isSet(m_history)  ? m_parser.value(m_history)
                                                         : history::Recorder::defaultPath();
    // The values are matched to the fields by position, so their order must follow the declaration
    // of Options. Texts not given on the command line come out empty, since no option sets a
    // default.
    return Options{m_parser.value(m_settings), m_parser.value(m_tour), m_parser.value(m_lang),
                   m_parser.isSet(m_fullscreen), history};
}

} // namespace shell
