#include "windows/common/file_messages.h"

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
    platform.messageBox(parent, QStringLiteral(" Fájlhiba "),
                        article(name, true) + QLatin1Char(' ') + name +
                            QStringLiteral(" fájlba nem sikerült írni.\n\n"
                                           "Ez a lépés ezért elmaradt, a játék megy tovább."),
                        Buttons::Ok, Icon::Exclamation);
}

void tellReadFailed(Platform& platform, QWidget* parent, const QString& file) {
    const QString name = file.trimmed();
    platform.messageBox(parent, QStringLiteral(" Fájlhiba "),
                        article(name, true) + QLatin1Char(' ') + name +
                            QStringLiteral(" fájl nem olvasható.\n\n"
                                           "Ez a lépés ezért elmaradt, a játék megy tovább."),
                        Buttons::Ok, Icon::Exclamation);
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
