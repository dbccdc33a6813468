/*
 * Turns the program's arguments into a CommandLine value and leaves printing, exit codes and
 * starting the game to the caller. One table of options feeds both Qt's parser and the printed
 * help, so the two can't disagree on names or values. The reading goes through fixed stages, and
 * the first that applies decides the result: help, version, parser faults, stray arguments, then
 * the values of the options. Texts are translated at the moment of each call, so the wanted
 * language has to be installed beforehand.
 */
#include "program/command_line.h"

#include "net/host.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

#ifndef ZV_PROGRAM_VERSION
// Used when the build defines no version. A build that does must pass a quoted string, since
// QStringLiteral accepts nothing but a literal.
#define ZV_PROGRAM_VERSION "0"
#endif

namespace zv {
namespace {

// The texts' context: the command line belongs to no window.
class CommandLineTexts {
    // Gives the class a static tr() without making it a QObject. The name in brackets is the
    // context under which translators' files hold these texts, so changing it would lose their
    // translations.
    Q_DECLARE_TR_FUNCTIONS(zv::CommandLine)
};

} // namespace

QString programVersion() {
    return QStringLiteral(ZV_PROGRAM_VERSION);
}

// An empty value name makes the option a plain switch for Qt's parser; any other makes it demand a
// value. A new row is parsed and listed in the help at once, but has no effect until
// readCommandLine asks for it.
QList<OptionHelp> commandLineOptions() {
    return {
        {{QStringLiteral("h"), QStringLiteral("help")}, {}, CommandLineTexts::tr("ez a súgó")},
        {{QStringLiteral("v"), QStringLiteral("version")},
         {},
         CommandLineTexts::tr("a játék változata")},
        {{QStringLiteral("game-folder")},
         //: The value of --game-folder, in capitals as the help shows it.
         CommandLineTexts::tr("MAPPA"),
         CommandLineTexts::tr(
             "a játék ebben a mappában fut (a telektábla és a mentett játékok helye) "
             "a játékos saját játékmappája helyett")},
        {{QStringLiteral("join")},
         //: The value of --join, in capitals as the help shows it.
         CommandLineTexts::tr("CÍM:PORT"),
         CommandLineTexts::tr("indításkor a csatlakozás ablakát nyitja meg, a címmel és a porttal "
                              "kitöltve (IPv6 címet szögletes zárójelben: [::1]:%1)")
             .arg(net::Host::DefaultPort)},
    };
}

std::optional<JoinRequest> readJoinAddress(const QString& text) {
    // The last colon separates the port, as an IPv6 address has colons of its own: "[::1]:47300"
    // splits into "[::1]" and "47300". No colon gives -1 and an empty address gives 0; both are
    // refused.
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    if (colon <= 0) return std::nullopt;
    QString address = text.left(colon);
    if (address.startsWith(QLatin1Char('[')) && address.endsWith(QLatin1Char(']')))
        address = address.mid(1, address.size() - 2);
    else if (address.contains(QLatin1Char(':')))
        return std::nullopt; // an IPv6 address without its brackets hides where the port is
    bool number = false;
    const uint port = text.mid(colon + 1).toUInt(&number);
    // "[]:5" gets this far with an empty address once its brackets are gone. The range check also
    // keeps the cast to 16 bits below from cutting the number: 65536 would otherwise become 0.
    if (address.isEmpty() || !number || port < 1 || port > 65535) return std::nullopt;
    JoinRequest request;
    request.address = address;
    request.port = static_cast<quint16>(port);
    return request;
}

namespace {

QString helpText() {
    // The column where descriptions start. The option's spelling is padded to 26 characters and
    // one space follows, so "  -h, --help", 12 characters long, gets 15 spaces after it.
    constexpr int Indent = 27;
    QString text = CommandLineTexts::tr("Használat: zorvanta [KAPCSOLÓK]\n"
                                        "Zorvanta: ingatlanos társasjáték két-négy játékosnak, egy "
                                        "gépen vagy hálózaton.\n\nKapcsolók:\n");
    for (const OptionHelp& option : commandLineOptions()) {
        QStringList spelled;
        for (const QString& name : option.names)
            spelled << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        QString left = QStringLiteral("  ") + spelled.join(QStringLiteral(", "));
        if (!option.valueName.isEmpty()) left += QLatin1Char(' ') + option.valueName;
        // Wrapped to a terminal's 80 columns, under the column it starts in.
        QString line = left.leftJustified(Indent - 1) + QLatin1Char(' ');
        for (const QString& word : option.description.split(QLatin1Char(' '))) {
            // A length of exactly Indent means no word stands on the line yet, so the first goes
            // in without a space or a break. After that, a line of 70 characters still takes a
            // word of 8, making 79 with the space, while one of 9 moves to the next line.
            if (line.size() > Indent && line.size() + 1 + word.size() > 79) {
                text += line + QLatin1Char('\n');
                line = QString(Indent, QLatin1Char(' '));
            } else if (line.size() > Indent) {
                line += QLatin1Char(' ');
            }
            line += word;
        }
        text += line + QLatin1Char('\n');
    }
    text += CommandLineTexts::tr("\nA kézikönyv: man zorvanta\n");
    return text;
}

// The options Qt takes for its display and look before the program sees
// its arguments ("-platform offscreen", "-style Fusion").
bool isDisplayOption(const QString& name) {
    // Names stand without dashes, as the parser reports unknown options, and must match in full.
    static const QStringList names{
        QStringLiteral("platform"),
        QStringLiteral("platformpluginpath"),
        QStringLiteral("platformtheme"),
        QStringLiteral("plugin"),
        QStringLiteral("qwindowgeometry"),
        QStringLiteral("qwindowtitle"),
        QStringLiteral("qwindowicon"),
        QStringLiteral("display"),
        QStringLiteral("geometry"),
        QStringLiteral("style"),
        QStringLiteral("stylesheet"),
        QStringLiteral("session"),
        QStringLiteral("reverse"),
        QStringLiteral("widgetcount"),
        QStringLiteral("nograb"),
        QStringLiteral("dograb"),
        QStringLiteral("sync"),
        QStringLiteral("name"),
        QStringLiteral("title"),
        QStringLiteral("visual"),
        QStringLiteral("qmljsdebugger"),
        QStringLiteral("testability"),
    };
    return names.contains(name);
}

CommandLine failed(const QString& why) {
    CommandLine line;
    line.action = CommandLine::Action::Fail;
    line.text =
        CommandLineTexts::tr("zorvanta: %1\nA kapcsolók listája: zorvanta --help\n").arg(why);
    return line;
}

} // namespace

CommandLine readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Makes "-platform" one long name; by default Qt would read it as the single letters p, l, a
    // and so on, and isDisplayOption would never recognise it.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const OptionHelp& option : commandLineOptions())
        parser.addOption(QCommandLineOption(option.names, option.description, option.valueName));
    // parse() only reports a fault, where process() would print a message and end the program
    // itself. It reads on past an unknown option, so a later --help is still seen.
    const bool parsed = parser.parse(arguments);

    CommandLine line;
    if (parser.isSet(QStringLiteral("help"))) {
        line.action = CommandLine::Action::Print;
        line.text = helpText();
        return line;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        line.action = CommandLine::Action::Print;
        line.text = QStringLiteral("Zorvanta ") + programVersion() + QLatin1Char('\n');
        return line;
    }
    if (!parsed) {
        // Checked before stray arguments: in "-platform offscreen" the parser knows no such option
        // and takes "offscreen" for a positional argument, which would otherwise be the fault
        // reported.
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            const QString name = unknown.first();
            line = failed(
                CommandLineTexts::tr("ismeretlen kapcsoló: %1%2")
                    .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name));
            // One foreign name among them makes this false: "-platform offscreen --foo" is a plain
            // failure. The options are still at their defaults here, as reading stops before
            // --game-folder and --join.
            line.displayOptions = std::all_of(unknown.begin(), unknown.end(), isDisplayOption);
            return line;
        }
        // The only other fault the parser finds: a value missing at the end.
        return failed(
            CommandLineTexts::tr("a kapcsoló után hiányzik az érték: %1").arg(arguments.last()));
    }
    if (!parser.positionalArguments().isEmpty())
        return failed(CommandLineTexts::tr("fölösleges argumentum: %1")
                          .arg(parser.positionalArguments().first()));
    if (parser.isSet(QStringLiteral("game-folder"))) {
        line.options.gameFolder = parser.value(QStringLiteral("game-folder"));
        // An empty folder already stands for the player's own, so "--game-folder=" would pass for
        // an option never given.
        if (line.options.gameFolder.isEmpty())
            return failed(CommandLineTexts::tr("a --game-folder után egy mappa kell"));
        // Made absolute now, against the folder the program was started from, because entering the
        // game folder later changes the current directory.
        line.options.gameFolder = QFileInfo(line.options.gameFolder).absoluteFilePath();
    }
    if (parser.isSet(QStringLiteral("join"))) {
        line.options.join = readJoinAddress(parser.value(QStringLiteral("join")));
        // Both values go into one arg() call, which fills the places in a single pass, so a "%1"
        // typed by the player is shown as it is.
        if (!line.options.join)
            return failed(CommandLineTexts::tr("a --join után CÍM:PORT kell (például "
                                               "192.168.1.20:%1), nem ez: %2")
                              .arg(QString::number(net::Host::DefaultPort),
                                   parser.value(QStringLiteral("join"))));
    }
    return line;
}

} // namespace zv
