/*
 * Builds the Hungarian, translatable sentences that tell players about file trouble. The functions
 * that take a Platform put theirs in a message box with an OK button, while the ones returning a
 * QString leave the showing to the caller. A file name is trimmed, given its article by the
 * grammar and then set into the sentence. Nothing here stops or undoes a step: where a text says
 * that the step did not happen, the caller must already have seen to that.
 */
#include "windows/common/file_messages.h"

#include "engine/file_io.h"
#include "engine/grammar.h"
#include "engine/telek_table.h"
#include "platform/platform.h"

#include <QCoreApplication>

namespace zv {
namespace {

// The texts' context: these messages belong to no window.
class FileMessages {
    // Gives the class a static tr() with this context, so free functions can translate.
    // Translations are looked up by context and source text: rename the context or reword a
    // sentence, and its translation is no longer found.
    Q_DECLARE_TR_FUNCTIONS(zv::FileMessages)
};

QString articled(const QString& word) {
    // True asks for the capital article that opens a sentence, as in "A SaveTab.dat".
    return grammar().articled(word, true);
}

} // namespace

// The reason is worked out here, not passed in. The link test comes first, so a link is named as
// one even if the disk was full too. diskWasFull() is given no file name, so call this before
// other file work can change its answer.
void tellWriteFailed(Platform& platform, QWidget* parent, const QString& file) {
    const QString name = file.trimmed();
    //: %1 is a file's name, as SaveTab.dat.
    const QString text =
        fileio::isLink(name)
            ? FileMessages::tr("%1 fájlba nem sikerült írni: hivatkozás (link), és a játék "
                               "hivatkozáson át nem ír.\n\nEz a lépés ezért elmaradt, a játék "
                               "megy tovább.")
        : fileio::diskWasFull()
            ? FileMessages::tr("%1 fájlba nem sikerült írni: megtelt a lemez.\n\nEz a lépés "
                               "ezért elmaradt, a játék megy tovább.")
            : FileMessages::tr("%1 fájlba nem sikerült írni.\n\nEz a lépés ezért elmaradt, a "
                               "játék megy tovább.");
    platform.messageBox(parent, FileMessages::tr(" Fájlhiba "), text.arg(articled(name)),
                        Buttons::Ok, Icon::Exclamation);
}

QString linkedText(const QString& file) {
    return FileMessages::tr("%1 hivatkozás (link), és a játék hivatkozáson át nem ír.")
        .arg(articled(file.trimmed()));
}

QString inTheWayText(const QString& file) {
    const QString name = file.trimmed();
    QString what;
    // Looks at what stands there now, so the caller must already know that the name is blocked.
    switch (fileio::entryAt(name)) {
    case fileio::Entry::Folder:
        what = FileMessages::tr("%1 nevén egy mappa áll. Töröld vagy nevezd át, és próbáld újra.");
        break;
    case fileio::Entry::Link:
        what = FileMessages::tr("%1 hivatkozás (link), amely nem olvasható fájlra mutat. Töröld "
                                "vagy nevezd át, és próbáld újra.");
        break;
    // Whatever is neither folder nor link lands here, even a name with nothing at it.
    default:
        what = FileMessages::tr("%1 nevén nem közönséges fájl áll. Töröld vagy nevezd át, és "
                                "próbáld újra.");
        break;
    }
    return what.arg(articled(name));
}

void tellReadFailed(Platform& platform, QWidget* parent, const QString& file) {
    platform.messageBox(parent, FileMessages::tr(" Fájlhiba "),
                        FileMessages::tr("%1 fájl nem olvasható.\n\n"
                                         "Ez a lépés ezért elmaradt, a játék megy tovább.")
                            .arg(articled(file.trimmed())),
                        Buttons::Ok, Icon::Exclamation);
}

QString diskFullText(const QString& file) {
    // False, as the article stands mid-sentence after the colon: "a SavePlay0.dat".
    return FileMessages::tr("Megtelt a lemez: %1 fájl nem fér el rajta. Szabadíts fel helyet, és "
                            "próbáld újra.")
        .arg(grammar().articled(file.trimmed(), false));
}

void tellNewGameRefused(Platform& platform, QWidget* parent, bool unreadable) {
    // The reason is a finished sentence before it fills %1 of the longer text below.
    const QString why =
        unreadable ? FileMessages::tr("%1 telektábla nem olvasható, így a játékban egyetlen "
                                      "lépés sem működne.")
                         .arg(articled(NewGameTable))
                   : linkedText(NewGameTable);
    platform.messageBox(parent, FileMessages::tr(" Új játék "),
                        FileMessages::tr("%1\n\nAz új játék ezért nem indul el. Tedd a helyére "
                                         "magát a fájlt, vagy töröld, és indítsd újra a "
                                         "játékot: akkor a saját táblájával kezd.")
                            .arg(why),
                        Buttons::Ok, Icon::Exclamation);
}

QString cutShortText(const QString& file) {
    return FileMessages::tr("%1 telektábla játék közben megrövidült: egy másik program "
                            "(vagy a játék egy másik példánya) elvette a végét, és mezők "
                            "adatai hiányoznak belőle.")
        .arg(articled(file.trimmed()));
}

void tellTableIncomplete(Platform& platform, QWidget* parent, const QString& file, int records,
                         bool readable) {
    const QString name = articled(file.trimmed());
    // Both values go into one arg() call, so a "%2" within a file name is not taken for the place
    // of the count. With 12 records the text says 12 of 39; when the table is unreadable,
    // `records` is ignored.
    const QString text =
        readable ? FileMessages::tr("%1 telektábla hiányos: a 39 mezőből csak %2 adatai vannak "
                                    "meg benne.")
                       .arg(name, QString::number(records))
                 : FileMessages::tr("%1 telektábla nem olvasható.").arg(name);
    platform.messageBox(parent, FileMessages::tr(" Telektábla "),
                        FileMessages::tr("%1\n\nA hiányzó mezők ára és bérleti díja 0 Ft, "
                                         "így a játék furcsán alakulhat.")
                            .arg(text),
                        Buttons::Ok, Icon::Exclamation);
}

} // namespace zv
