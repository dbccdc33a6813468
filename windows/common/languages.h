#pragma once
// The languages the game speaks. Each is named in its own words, so that a
// player finds his own in the list whatever language the game shows now.
// Hungarian is the game's own: its texts are written in the code, and every
// other language is a translation of them.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <span>

namespace zv {

struct LanguageRow {
    const char* code;          // as the settings keep it and the files are named
    const char* ownName;       // in the language itself
    const char* fromNextStart; // in the language itself: the windows are built once
};

std::span<const LanguageRow> languages();
// The row of a code; the first (Hungarian) for a code the game does not speak.
const LanguageRow& languageOf(const QString& code);
bool isLanguageCode(const QString& code);

// What the desktop asks for, as gettext reads it: LANGUAGE's first language
// the game speaks (unless the locale is "C" or "POSIX"), else LC_ALL,
// LC_MESSAGES or LANG, the first that is set. English for "en", "en_GB" and
// the like; Hungarian for every other.
QString desktopLanguage(const QProcessEnvironment& environment);

// The language the game speaks now, Hungarian until the program chooses one
// (useLanguage, before the windows are made). The windows read it where they
// read delivered files of their own; the engine is handed what they chose.
const LanguageRow& languageInUse();
void setLanguageInUse(const QString& code);

// The names a delivered file has in the language in use, the one to try
// first at the front: "help-3_en.rtf", then Hungarian's "help-3.rtf" for
// when a page was not written in that language (or cannot be read).
// Hungarian's alone when the game speaks Hungarian.
QStringList namesInLanguage(const QString& fileName);

} // namespace zv
