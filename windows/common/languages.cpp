/*
 * Keeps the table of the game's languages and a pointer to the row in use, which starts at the
 * first row. That row is also the fallback for unknown codes and unmatched desktops, so its place
 * in the table matters. A code from the settings or from desktopLanguage goes through
 * setLanguageInUse, and namesInLanguage then builds file names from the chosen row.
 */
#include "windows/common/languages.h"

#include <QStringList>

namespace zv {
namespace {

constexpr LanguageRow Rows[] = {
    {"hu", "Magyar", "A játék a következő indításától magyarul szól."},
    {"en", "English", "The game speaks English from its next start."},
};

const LanguageRow* inUse = &Rows[0];

// "en_US.UTF-8", "en@euro", "en" name English; "eng" names none.
bool names(const QString& locale, const char* code) {
    const QString c = QString::fromLatin1(code);
    if (!locale.startsWith(c)) return false;
    return locale.size() == c.size() || !locale.at(c.size()).isLetter();
}

} // namespace

std::span<const LanguageRow> languages() {
    return Rows;
}

const LanguageRow& languageOf(const QString& code) {
    for (const LanguageRow& row : Rows)
        if (code == QLatin1String(row.code)) return row;
    return Rows[0];
}

bool isLanguageCode(const QString& code) {
    for (const LanguageRow& row : Rows)
        if (code == QLatin1String(row.code)) return true;
    return false;
}

QString desktopLanguage(const QProcessEnvironment& environment) {
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = environment.value(QString::fromLatin1(name));
        // A variable set to an empty string counts as unset, so the next one is tried.
        if (!locale.isEmpty()) break;
    }
    const bool plain = locale.isEmpty() || locale == QLatin1String("C") ||
                       locale.startsWith(QLatin1String("C.")) || locale == QLatin1String("POSIX");
    // The outer loop follows the player's order, not the table's: "de:en:hu" gives "en". With no
    // match the locale decides.
    if (!plain)
        for (const QString& each :
             environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':')))
            for (const LanguageRow& row : Rows)
                if (names(each, row.code)) return QString::fromLatin1(row.code);
    for (const LanguageRow& row : Rows)
        if (names(locale, row.code)) return QString::fromLatin1(row.code);
    return QString::fromLatin1(Rows[0].code);
}

const LanguageRow& languageInUse() {
    return *inUse;
}

void setLanguageInUse(const QString& code) {
    inUse = &languageOf(code);
}

QStringList namesInLanguage(const QString& fileName) {
    if (inUse == &Rows[0]) return {fileName};
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // Without a dot the suffix goes at the end: "help" becomes "help_en".
    const qsizetype stem = dot < 0 ? fileName.size() : dot;
    return {fileName.left(stem) + QLatin1Char('_') + QLatin1String(inUse->code) +
                fileName.mid(stem),
            fileName};
}

} // namespace zv
