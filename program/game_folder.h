#pragma once
// Where the game's files are: the program's folder with the delivered files
// it reads, and the player's game folder, the working directory every game
// runs in, where the property table, the utility pictures and the saved
// games live. The game folder is made ready before the board opens.

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

namespace zv {

class Platform;

// Start-up notes (folders found, the board shown), silent unless asked for
// with QT_LOGGING_RULES="zorvanta.start.info=true".
Q_DECLARE_LOGGING_CATEGORY(lcStart)

// How an installed game is laid out, relative to the executable's folder.
struct InstallLayout {
    QString buildSeed = QStringLiteral("workdir");            // beside the executable in a build
    QString dataFolder = QStringLiteral("../share/zorvanta"); // installed program files
    QString installedSeed = QStringLiteral("seed");           // inside dataFolder
};

// The program's folder and the folder of the delivered working-directory
// files that a new game folder is seeded from.
struct ProgramFolders {
    QString program;
    QString seed;
};

// A build (or a folder the game was copied into) keeps its delivered files
// beside the executable; an installed game keeps them in its data folder.
// Whichever holds the card files wins; with neither, the executable's
// folder, where the game then misses its files as it would anyway.
ProgramFolders findProgramFolders(const QString& executableFolder,
                                  const InstallLayout& layout = {});
// The folders the game's translations are read from, for this program as
// it was built or installed: before any display is opened, for the help.
QStringList programTranslationFolders();

// This player's game folder: "zorvanta" in the user's data folder
// ($XDG_DATA_HOME, usually ~/.local/share).
QString defaultGameFolder();

// Creates the game folder if it is missing, copies in every delivered
// file from `seedFolder` that it lacks (never replacing a file the player
// has) and makes it the working directory. If the folder cannot be created
// or written, the player is told so through the seam and false comes back
// with the working directory unchanged.
bool enterGameFolder(Platform& platform, const QString& gameFolder, const QString& seedFolder);

// In the game folder: a save cut short when the game last ran is finished
// or forgotten, and what it left removed (finishInterruptedSaves). What
// could not be dealt with is told once, naming each file; the game starts
// all the same. Returns those names.
QStringList tidyGameFolder(Platform& platform);

} // namespace zv
