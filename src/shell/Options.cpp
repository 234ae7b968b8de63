#include "Options.h"

#include <QCommandLineParser>

#include <cstdio>

namespace shell {

Options parseOptions(const QCoreApplication &app)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The household's touch client: four pages (outdoor, indoor, irrigation, pool) kept current "
        "from the home controller every second. Qt's own options (-platform offscreen...) work too."));
    parser.addHelpOption();
    const QCommandLineOption settings(QStringLiteral("settings"),
                                      QStringLiteral("Settings file (INI: directoryHost, installationId, "
                                                     "cameraUserName, cameraPassword). Default: the user's "
                                                     "otthon/otthon.ini in the config folder."),
                                      QStringLiteral("FILE"));
    const QCommandLineOption tour(QStringLiteral("tour"),
                                  QStringLiteral("Wait for the first answer (at most 15 s), save a PNG of every "
                                                 "page and screen (and a .txt of its texts) into DIR, print their paths and quit."),
                                  QStringLiteral("DIR"));
    const QCommandLineOption lang(QStringLiteral("lang"),
                                  QStringLiteral("Language of the texts (hu, en). Default: the system's locale; "
                                                 "Hungarian where no translation ships."),
                                  QStringLiteral("LANG"));
    parser.addOptions({settings, tour, lang});
    parser.process(app);
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "otthon: unexpected argument %s; see --help\n",
                     qPrintable(parser.positionalArguments().first()));
        std::exit(2);
    }
    return Options{parser.value(settings), parser.value(tour), parser.value(lang)};
}

} // namespace shell
