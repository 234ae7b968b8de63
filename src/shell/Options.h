#pragma once
/** @brief The program's own command-line options (Qt's, such as -platform, are left to Qt). */

#include "AppDelegate.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

class QCoreApplication;

namespace shell {

class CommandLine
{
public:
    CommandLine();

    // Before the application object exists, so without any display: --help and --version print
    // their text and end the program; otherwise the options as far as they can be read (Qt's
    // own options are not known yet).
    Options early(int argc, char *argv[]);
    // With the application object: every argument is checked; a wrong one ends the program.
    Options parse(const QCoreApplication &app);

private:
    Options options() const;

    QCommandLineParser m_parser;
    QCommandLineOption m_help;
    QCommandLineOption m_version;
    QCommandLineOption m_settings;
    QCommandLineOption m_fullscreen;
    QCommandLineOption m_tour;
    QCommandLineOption m_lang;
    QCommandLineOption m_history;
    QCommandLineOption m_noHistory;
};

} // namespace shell
