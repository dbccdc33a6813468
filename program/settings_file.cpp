#include "program/settings_file.h"

#include "engine/file_io.h"
#include "platform/platform.h"
#include "program/game_folder.h"
#include "windows/board/tabla.h"
#include "windows/common/languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace zv {
namespace {

// The texts' context.
class SettingsTexts {
    Q_DECLARE_TR_FUNCTIONS(zv::SettingsFile)
};

} // namespace
namespace {

// What the board keeps. An earlier version kept its place as the bytes of
// QWidget::saveGeometry under "ablak"; it is read once and then dropped.
const QString PlaceLeft = QStringLiteral("tabla/ablak_x");
const QString PlaceTop = QStringLiteral("tabla/ablak_y");
const QString PlaceWidth = QStringLiteral("tabla/ablak_szelesseg");
const QString PlaceHeight = QStringLiteral("tabla/ablak_magassag");
const QString PlaceMaximised = QStringLiteral("tabla/ablak_maximalt");
const QString OldPlace = QStringLiteral("tabla/ablak");
const QString ComputerPace = QStringLiteral("tabla/gepi_lepesek");
const QString ComputerOffers = QStringLiteral("tabla/gepi_ajanlatok");
const QString FullScreen = QStringLiteral("tabla/teljes_kepernyo");
const QString Language = QStringLiteral("jatek/nyelv");

// Far past any screen: a number beyond it is no place the board was at.
constexpr int Far = 1000000;

// A group's or key's name, or a value: text without control bytes. A line
// with any is not one Qt wrote, nor a person.
bool plainText(const QByteArray& text) {
    return std::none_of(text.cbegin(), text.cend(),
                        [](char c) {
                            const auto u = static_cast<unsigned char>(c);
                            return (u < 0x20 && c != '\t') || u == 0x7F;
                        }) &&
           QString::fromUtf8(text).toUtf8() == text;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A value as Qt's settings write it into an INI file: quotes around a value
// with spaces or separators, backslash escapes (\n, \x1f, \0 ...); a hex
// or octal escape takes every digit that follows, which is why Qt escapes a
// digit after one too.
QString unescaped(const QByteArray& raw) {
    QString out;
    bool quoted = false, wasQuoted = false;
    qsizetype i = 0;
    const qsizetype n = raw.size();
    while (i < n) {
        const char c = raw[i];
        if (c == '"') {
            quoted = !quoted;
            wasQuoted = true;
            ++i;
            continue;
        }
        if (c != '\\') {
            qsizetype j = i;
            while (j < n && raw[j] != '\\' && raw[j] != '"')
                ++j;
            out += QString::fromUtf8(raw.mid(i, j - i));
            i = j;
            continue;
        }
        if (++i >= n) break;
        const char e = raw[i++];
        static constexpr char Named[] = "a\ab\bf\fn\nr\rt\tv\v\"\"''\\\\??";
        if (const char* named = std::strchr(Named, e); e && named && (named - Named) % 2 == 0) {
            out += QLatin1Char(named[1]);
        } else if (e == 'x') {
            char16_t value = 0;
            bool any = false;
            for (; i < n && hexDigit(raw[i]) >= 0; ++i, any = true)
                value = char16_t(value * 16 + hexDigit(raw[i]));
            if (any) out += QChar(value);
        } else if (e >= '0' && e <= '7') {
            char16_t value = char16_t(e - '0');
            for (; i < n && raw[i] >= '0' && raw[i] <= '7'; ++i)
                value = char16_t(value * 8 + (raw[i] - '0'));
            out += QChar(value);
        }
        // Any other escaped character is dropped, as Qt drops it.
    }
    if (!wasQuoted) {
        while (!out.isEmpty() && out.back().isSpace())
            out.chop(1);
    }
    return out;
}

// A plain value as Qt's settings would write it, and read it back.
QByteArray escaped(const QString& value) {
    QByteArray out;
    bool quotes = value.startsWith(u' ') || value.endsWith(u' ');
    for (const QChar c : value) {
        if (c == u';' || c == u',' || c == u'=') quotes = true;
        if (c == u'"' || c == u'\\') out += '\\';
        if (c.unicode() < 0x20)
            out += "\\x" + QByteArray::number(c.unicode(), 16);
        else
            out += QString(c).toUtf8();
    }
    return quotes ? '"' + out + '"' : out;
}

std::pair<QByteArray, QByteArray> groupAndKey(const QString& key) {
    const qsizetype slash = key.lastIndexOf(u'/');
    if (slash < 0) return {QByteArray(), key.toUtf8()};
    return {key.left(slash).toUtf8(), key.mid(slash + 1).toUtf8()};
}

std::optional<int> number(const SettingsFile& settings, const QString& key) {
    const std::optional<QString> text = settings.value(key);
    if (!text) return std::nullopt;
    bool ok = false;
    const int n = text->trimmed().toInt(&ok);
    if (!ok || n < -Far || n > Far) return std::nullopt;
    return n;
}

// As Qt reads a setting as true or false.
bool truth(const std::optional<QString>& text, bool otherwise) {
    if (!text) return otherwise;
    const QString t = text->trimmed().toLower();
    return !(t.isEmpty() || t == QLatin1String("0") || t == QLatin1String("false"));
}

std::optional<WindowPlace> keptPlace(const SettingsFile& settings) {
    const auto left = number(settings, PlaceLeft), top = number(settings, PlaceTop);
    const auto width = number(settings, PlaceWidth), height = number(settings, PlaceHeight);
    if (!left || !top || !width || !height || *width < 1 || *height < 1) return std::nullopt;
    return WindowPlace{QRect(*left, *top, *width, *height),
                       truth(settings.value(PlaceMaximised), false)};
}

// An earlier version's place, the bytes of QWidget::saveGeometry: Qt reads
// them back into the board, and the board gives its place as it came out.
std::optional<WindowPlace> oldPlace(Tabla& board, const QByteArray& geometry) {
    if (!board.restoreGeometry(geometry)) return std::nullopt;
    const WindowPlace place = board.windowPlace();
    board.setWindowState(Qt::WindowNoState);
    return place;
}

QString ignoredText(SettingsFile::Found found) {
    switch (found) {
    case SettingsFile::Found::Folder:
        return SettingsTexts::tr("A játék beállításainak fájlja helyén egy mappa áll:");
    case SettingsFile::Found::Pipe:
        return SettingsTexts::tr("A játék beállításainak fájlja helyén egy cső (named pipe) áll:");
    case SettingsFile::Found::Device:
        return SettingsTexts::tr("A játék beállításainak fájlja helyén egy eszköz vagy más, nem "
                                 "közönséges fájl áll:");
    case SettingsFile::Found::TooLarge:
        return SettingsTexts::tr("A játék beállításainak fájlja nagyobb 1 MB-nál, így nem a játék "
                                 "beállításai vannak benne:");
    case SettingsFile::Found::Unreadable:
        return SettingsTexts::tr("A játék beállításainak fájlja nem olvasható:");
    case SettingsFile::Found::Nothing:
    case SettingsFile::Found::Read:
        break;
    }
    return {};
}

} // namespace

SettingsFile::SettingsFile(QString path) : m_path(std::move(path)) {}

QString SettingsFile::defaultPath() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (config.isEmpty() || !QDir::isAbsolutePath(config)) return {};
    return QDir(config).filePath(QStringLiteral("zorvanta/zorvanta.conf"));
}

SettingsFile::Found SettingsFile::load() {
    m_lines.clear();
    m_found = Found::Nothing;
    if (m_path.isEmpty()) return m_found;
    // Looked at before it is opened, through a link: a pipe would hang the
    // start, a device may do anything when opened.
    struct stat st {};
    if (::stat(QFile::encodeName(m_path).constData(), &st) != 0)
        return m_found = errno == ENOENT ? Found::Nothing : Found::Unreadable;
    if (S_ISDIR(st.st_mode)) return m_found = Found::Folder;
    if (S_ISFIFO(st.st_mode)) return m_found = Found::Pipe;
    if (!S_ISREG(st.st_mode)) return m_found = Found::Device;
    if (st.st_size > SizeLimit) return m_found = Found::TooLarge;
    const std::optional<QByteArray> bytes = fileio::read(m_path, 0, SizeLimit + 1);
    if (!bytes) return m_found = Found::Unreadable;
    if (bytes->size() > SizeLimit) return m_found = Found::TooLarge;

    QByteArray group;
    for (QByteArray line : bytes->split('\n')) {
        if (line.endsWith('\r')) line.chop(1);
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#') || !plainText(line))
            continue;
        if (line.startsWith('[')) {
            const qsizetype end = line.indexOf(']');
            group = end > 0 ? line.mid(1, end - 1).trimmed() : QByteArray();
            // Qt's name for the keys outside any group.
            if (group == "General") group.clear();
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0) continue;
        Line read{group, line.left(equals).trimmed(), line.mid(equals + 1).trimmed()};
        // A later line of a key wins, as in Qt.
        std::erase_if(m_lines,
                      [&](const Line& l) { return l.group == group && l.key == read.key; });
        m_lines.push_back(std::move(read));
    }
    return m_found = Found::Read;
}

const SettingsFile::Line* SettingsFile::find(const QString& key) const {
    const auto [group, name] = groupAndKey(key);
    for (const Line& line : m_lines)
        if (line.group == group && line.key == name) return &line;
    return nullptr;
}

std::optional<QString> SettingsFile::value(const QString& key) const {
    const Line* line = find(key);
    if (!line) return std::nullopt;
    return unescaped(line->value);
}

std::optional<QByteArray> SettingsFile::bytes(const QString& key) const {
    const std::optional<QString> text = value(key);
    const QString open = QStringLiteral("@ByteArray(");
    if (!text || !text->startsWith(open) || !text->endsWith(u')')) return std::nullopt;
    return text->mid(open.size(), text->size() - open.size() - 1).toLatin1();
}

void SettingsFile::setValue(const QString& key, const QString& value) {
    const auto [group, name] = groupAndKey(key);
    for (Line& line : m_lines)
        if (line.group == group && line.key == name) {
            line.value = escaped(value);
            return;
        }
    m_lines.push_back({group, name, escaped(value)});
}

void SettingsFile::remove(const QString& key) {
    // A lambda takes the pair whole: clang before 16 captures no structured binding.
    const auto groupKey = groupAndKey(key);
    std::erase_if(m_lines, [&groupKey](const Line& l) {
        return l.group == groupKey.first && l.key == groupKey.second;
    });
}

bool SettingsFile::save() const {
    if (m_path.isEmpty() || ignored()) return false;
    // The keys outside any group first, as Qt reads them; then each group
    // in the order it first came.
    std::vector<QByteArray> groups{QByteArray()};
    for (const Line& line : m_lines)
        if (std::find(groups.begin(), groups.end(), line.group) == groups.end())
            groups.push_back(line.group);
    QByteArray out;
    for (const QByteArray& group : groups) {
        QByteArray lines;
        for (const Line& line : m_lines)
            if (line.group == group) lines += line.key + '=' + line.value + '\n';
        if (lines.isEmpty()) continue;
        if (!out.isEmpty()) out += '\n';
        if (!group.isEmpty()) out += '[' + group + "]\n";
        out += lines;
    }
    if (!QDir().mkpath(QFileInfo(m_path).path())) return false;
    return fileio::replace(m_path, out);
}

void loadSettings(Platform& platform, SettingsFile& settings) {
    settings.load();
    if (!settings.ignored()) return;
    qCWarning(lcStart).noquote() << "settings ignored:" << settings.path();
    platform.messageBox(
        nullptr, QStringLiteral("Zorvanta"),
        //: %1 says what stands at the settings file's name, %2 is its path.
        //: „Gépi lépések” and „Gépi ajánlatok” are settings of the menu.
        SettingsTexts::tr("%1\n\n%2\n\nA játék ezért nem olvassa, és nem is ír bele: most az "
                          "első indítás beállításaival indul (a tábla mérete és helye, „Gépi "
                          "lépések”, „Gépi ajánlatok”), és amit most beállítasz, kilépéskor "
                          "nem marad meg. Ha törlöd vagy átnevezed, a játék a következő "
                          "kilépéskor új beállításfájlt ír.")
            .arg(ignoredText(settings.found()), QDir::toNativeSeparators(settings.path())),
        Buttons::Ok, Icon::Exclamation);
}

QString chosenLanguage(const SettingsFile& settings) {
    const QString code = settings.value(Language).value_or(QString());
    return isLanguageCode(code) ? code : QString();
}

void applyBoardSettings(const SettingsFile& settings, Tabla& board) {
    std::optional<WindowPlace> place = keptPlace(settings);
    if (!place)
        if (const std::optional<QByteArray> old = settings.bytes(OldPlace))
            place = oldPlace(board, *old);
    board.placeOnScreen(place);
    board.setQuickComputers(settings.value(ComputerPace) == QStringLiteral("gyors"));
    board.setComputerOffers(truth(settings.value(ComputerOffers), true));
    board.setFullScreenOn(truth(settings.value(FullScreen), false));
}

void keepBoardSettings(SettingsFile& settings, const Tabla& board) {
    const WindowPlace place = board.windowPlace();
    settings.setValue(PlaceLeft, QString::number(place.normal.x()));
    settings.setValue(PlaceTop, QString::number(place.normal.y()));
    settings.setValue(PlaceWidth, QString::number(place.normal.width()));
    settings.setValue(PlaceHeight, QString::number(place.normal.height()));
    settings.setValue(PlaceMaximised,
                      place.maximised ? QStringLiteral("true") : QStringLiteral("false"));
    settings.remove(OldPlace);
    settings.setValue(ComputerPace, board.quickComputers() ? QStringLiteral("gyors")
                                                           : QStringLiteral("kovetheto"));
    settings.setValue(ComputerOffers,
                      board.computerOffers() ? QStringLiteral("true") : QStringLiteral("false"));
    settings.setValue(FullScreen,
                      board.fullScreenOn() ? QStringLiteral("true") : QStringLiteral("false"));
    if (!board.chosenLanguage().isEmpty()) settings.setValue(Language, board.chosenLanguage());
}

} // namespace zv
