#pragma once
// The player's settings: the board's size and place and how the computer
// players play with the people, kept in "zorvanta/zorvanta.conf" of the
// user's configuration folder, as lines of an INI file that Qt's settings
// read too. The game reads it only when it is an ordinary file (a link to
// one included), never opening a pipe, a device or a folder at its name,
// and writes it as it writes its other files: a new file beside it,
// renamed over it, never through a link.

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace zv {

class Platform;
class Tabla;

class SettingsFile {
public:
    // Settings files are a few hundred bytes: anything past this is no
    // file of the game's settings, and is not read.
    static constexpr qint64 SizeLimit = 1 << 20;

    explicit SettingsFile(QString path = defaultPath());
    // $XDG_CONFIG_HOME/zorvanta/zorvanta.conf (usually ~/.config/...);
    // empty for a user without a home of his own.
    static QString defaultPath();
    QString path() const { return m_path; }

    enum class Found {
        Nothing,    // no file: the first start's settings
        Read,       // read
        Folder,     // not read, and never written: a folder stands there
        Pipe,       // a named pipe
        Device,     // a device, a socket or the like
        TooLarge,   // an ordinary file larger than SizeLimit
        Unreadable, // an ordinary file that cannot be read
    };
    // Reads the file afresh, forgetting what was read before.
    Found load();
    Found found() const { return m_found; }
    bool ignored() const { return m_found != Found::Nothing && m_found != Found::Read; }

    // A value by its "group/key", as its line has it (Qt's escapes
    // undone); nothing when the file has no such line.
    std::optional<QString> value(const QString& key) const;
    // A value of bytes, as Qt's settings keep one ("@ByteArray(...)").
    std::optional<QByteArray> bytes(const QString& key) const;
    // Values are plain words and numbers; lines the game does not know
    // (another version's) are kept as they were.
    void setValue(const QString& key, const QString& value);
    void remove(const QString& key);
    // Writes the file, creating its folder: false when it was not written,
    // and always when it was ignored at loading.
    bool save() const;

private:
    struct Line {
        QByteArray group;
        QByteArray key;
        QByteArray value; // as written in the file
    };
    const Line* find(const QString& key) const;

    QString m_path;
    Found m_found = Found::Nothing;
    std::vector<Line> m_lines;
};

// Reads the settings; when the file is there but is no file of settings
// the game can read, the player is told once (through the seam, naming it)
// and the game goes on with the first start's settings.
void loadSettings(Platform& platform, SettingsFile& settings);

// The language the player chose in "Nyelv"; empty while he chose none (or
// one this version does not speak), and the game follows the desktop.
QString chosenLanguage(const SettingsFile& settings);

// The board placed and set as the settings keep it (a place an earlier
// version kept as Qt's geometry bytes is read once, by Qt), and the board
// as the player leaves it put into them.
void applyBoardSettings(const SettingsFile& settings, Tabla& board);
void keepBoardSettings(SettingsFile& settings, const Tabla& board);

} // namespace zv
