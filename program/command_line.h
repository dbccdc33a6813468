#pragma once
// The game's command line: what a player or a script may ask for when
// starting it (another game folder, a network game to join), and the help
// and version a terminal prints without any display.

#include "windows/network/join_dialog.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace zv {

// What the game is started with, beyond its defaults.
struct LaunchOptions {
    // The game folder to play in; empty: the player's own.
    QString gameFolder;
    // The join dialog opened at start with this address and port filled in.
    std::optional<JoinRequest> join;
};

struct CommandLine {
    enum class Action {
        Play,  // start the game with `options`
        Print, // print `text` on standard output and end with exit code 0
        Fail,  // print `text` on standard error and end with exit code 2
    };
    Action action = Action::Play;
    QString text;
    LaunchOptions options;
    // Fail only on options of Qt's display ("-platform", "-style"), which
    // are unknown here until Qt has taken them from the arguments.
    bool displayOptions = false;
};

// Reads the arguments, the program's name first. Help and version win over
// every fault, so they work before any display is opened.
CommandLine readCommandLine(const QStringList& arguments);

// "ADDRESS:PORT" ("[::1]:47300" for an IPv6 address); nothing when it is
// not one.
std::optional<JoinRequest> readJoinAddress(const QString& text);

// The program's version, as the build names it.
QString programVersion();

// The options as the help shows them: each with its value's name (empty
// for none) and what it does. The manual page lists the same.
struct OptionHelp {
    QStringList names; // "h", "help"
    QString valueName;
    QString description;
};
QList<OptionHelp> commandLineOptions();

} // namespace zv
