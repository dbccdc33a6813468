#include "windows/common/file_messages.h"

#include "engine/file_io.h"
#include "engine/telek_table.h"
#include "platform/platform.h"

namespace zv {

QString article(const QString& word, bool capital) {
    static const QString vowels = QStringLiteral("aáeéiíoóöőuúüűAÁEÉIÍOÓÖŐUÚÜŰ");
    const bool vowel = !word.isEmpty() && vowels.contains(word.front());
    const QString a = vowel ? QStringLiteral("az") : QStringLiteral("a");
    return capital ? a.front().toUpper() + a.mid(1) : a;
}

void tellWriteFailed(Platform& platform, QWidget* parent, const QString& file) {
    const QString name = file.trimmed();
    const QString why =
        fileio::isLink(name)
            ? QStringLiteral(": hivatkozás (link), és a játék hivatkozáson át nem ír.")
        : fileio::diskWasFull() ? QStringLiteral(": megtelt a lemez.")
                                : QStringLiteral(".");
    platform.messageBox(parent, QStringLiteral(" Fájlhiba "),
                        article(name, true) + QLatin1Char(' ') + name +
                            QStringLiteral(" fájlba nem sikerült írni") + why +
                            QStringLiteral("\n\nEz a lépés ezért elmaradt, a játék megy tovább."),
                        Buttons::Ok, Icon::Exclamation);
}

QString linkedText(const QString& file) {
    const QString name = file.trimmed();
    return article(name, true) + QLatin1Char(' ') + name +
           QStringLiteral(" hivatkozás (link), és a játék hivatkozáson át nem ír.");
}

QString inTheWayText(const QString& file) {
    const QString name = file.trimmed();
    QString what;
    switch (fileio::entryAt(name)) {
    case fileio::Entry::Folder:
        what = QStringLiteral(" nevén egy mappa áll.");
        break;
    case fileio::Entry::Link:
        what = QStringLiteral(" hivatkozás (link), amely nem olvasható fájlra mutat.");
        break;
    default:
        what = QStringLiteral(" nevén nem közönséges fájl áll.");
        break;
    }
    return article(name, true) + QLatin1Char(' ') + name + what +
           QStringLiteral(" Töröld vagy nevezd át, és próbáld újra.");
}

void tellReadFailed(Platform& platform, QWidget* parent, const QString& file) {
    const QString name = file.trimmed();
    platform.messageBox(parent, QStringLiteral(" Fájlhiba "),
                        article(name, true) + QLatin1Char(' ') + name +
                            QStringLiteral(" fájl nem olvasható.\n\n"
                                           "Ez a lépés ezért elmaradt, a játék megy tovább."),
                        Buttons::Ok, Icon::Exclamation);
}

QString diskFullText(const QString& file) {
    const QString name = file.trimmed();
    return QStringLiteral("Megtelt a lemez: ") + article(name, false) + QLatin1Char(' ') + name +
           QStringLiteral(" fájl nem fér el rajta. Szabadíts fel helyet, és próbáld újra.");
}

void tellNewGameRefused(Platform& platform, QWidget* parent, bool unreadable) {
    const QString why =
        unreadable ? QStringLiteral("%1 %2 telektábla nem olvasható, így a játékban egyetlen "
                                    "lépés sem működne.")
                         .arg(article(NewGameTable, true), NewGameTable)
                   : linkedText(NewGameTable);
    platform.messageBox(parent, QStringLiteral(" Új játék "),
                        QStringLiteral("%1\n\nAz új játék ezért nem indul el. Tedd a helyére "
                                       "magát a fájlt, vagy töröld, és indítsd újra a "
                                       "játékot: akkor a saját táblájával kezd.")
                            .arg(why),
                        Buttons::Ok, Icon::Exclamation);
}

QString cutShortText(const QString& file) {
    const QString name = file.trimmed();
    return article(name, true) + QLatin1Char(' ') + name +
           QStringLiteral(" telektábla játék közben megrövidült: egy másik program "
                          "(vagy a játék egy másik példánya) elvette a végét, és mezők "
                          "adatai hiányoznak belőle.");
}

void tellTableIncomplete(Platform& platform, QWidget* parent, const QString& file, int records,
                         bool readable) {
    const QString name = file.trimmed();
    const QString what =
        article(name, true) + QLatin1Char(' ') + name + QStringLiteral(" telektábla ");
    const QString text =
        readable ? what + QStringLiteral("hiányos: a 39 mezőből csak %1 adatai vannak meg benne.")
                              .arg(records)
                 : what + QStringLiteral("nem olvasható.");
    platform.messageBox(parent, QStringLiteral(" Telektábla "),
                        text + QStringLiteral("\n\nA hiányzó mezők ára és bérleti díja 0 Ft, "
                                              "így a játék furcsán alakulhat."),
                        Buttons::Ok, Icon::Exclamation);
}

} // namespace zv
