/*
 * Holds the fixed description of the board's fields and answers questions about their words and
 * places. The words come from one constant table indexed by field number, read through field() and
 * translated at each call, so a change of language shows at the next call. The places are worked
 * out from the field number alone, in twips, and twipsToPixels brings them to the screen's units.
 * The table's order and the geometry must agree, since both take the same number to mean the same
 * field.
 */
#include "engine/board.h"

#include "engine/rules.h"

#include <QCoreApplication>
#include <cmath>

namespace zv {
namespace {

// Colours are written with red in the highest byte and blue in the lowest, as yellow's 0xFFFF00
// shows.
constexpr Rgb Black = 0x000000;
constexpr Rgb Yellow = 0xFFFF00;

using K = FieldKind;
using F = Face;

// The words of the fields that are no property are translated when shown;
// the streets' and the stations' names are the game's own in any language.
// clang-format off
constexpr std::array<FieldInfo, FieldCount> Fields{{
    {QT_TRANSLATE_NOOP("zv::Board", "STARTMEZŐ"),           0x00C000, K::Start,     F::StartArrow,     QT_TRANSLATE_NOOP("zv::Board", "START"),                   0xFFFFFF, 0x00C000, false, false},
    {"Piac tér",            Black,    K::Street,    F::None,           "",                        Black,    0xC000C0, true,  true},
    {QT_TRANSLATE_NOOP("zv::Board", "SZERENCSE"),           0xFF0000, K::Lucky,     F::LuckyPicture,   "",                        Black,    0xFF8080, false, false},
    {"Török udvar",         Black,    K::Street,    F::None,           "",                        Black,    0xC000C0, true,  true},
    {QT_TRANSLATE_NOOP("zv::Board", "JÖVEDELEM ADÓ"),       Black,    K::IncomeTax, F::Text,           QT_TRANSLATE_NOOP("zv::Board", "Jövede- lem adó %1 Ft"),   Black,    0xC0C0C0, false, false},
    {"Déli Pu.",            Black,    K::Railway,   F::Train,          "Déli",                    Yellow,   0x000080, true,  true},
    {"Nagykőrösi út",       Black,    K::Street,    F::None,           "",                        Black,    0x00C0C0, true,  false},
    {QT_TRANSLATE_NOOP("zv::Board", "MEGLEPETÉS"),          0x0000FF, K::Surprise,  F::SurprisePicture,"",                        Black,    0x00FF00, false, false},
    {"Lestár tér",          Black,    K::Street,    F::None,           "",                        Black,    0x00C0C0, true,  false},
    {"Kisfaludy út",        Black,    K::Street,    F::None,           "",                        Black,    0x00C0C0, true,  false},
    {QT_TRANSLATE_NOOP("zv::Board", "BÖRTÖN"),              Black,    K::Jail,      F::Text,           QT_TRANSLATE_NOOP("zv::Board", "BÖRTÖN"),                  Yellow,   0x808000, false, false},
    {"Egyetem utca",        Black,    K::Street,    F::None,           "",                        Black,    0xFF80FF, true,  false},
    {"Elektromos művek",    Black,    K::Utility,   F::PowerStation,   "",                        Black,    0x808080, true,  false},
    {"Színház tér",         Black,    K::Street,    F::None,           "",                        Black,    0xFF80FF, true,  false},
    {"Janus Pannonius út",  Black,    K::Street,    F::None,           "",                        Black,    0xFF80FF, true,  false},
    {"Nyugati Pu.",         Black,    K::Railway,   F::Train,          "Nyugati",                 Yellow,   0x000080, true,  true},
    {"Petőfi tér",          Black,    K::Street,    F::None,           "",                        Black,    0xFF8000, true,  false},
    {QT_TRANSLATE_NOOP("zv::Board", "SZERENCSE"),           0xFF0000, K::Lucky,     F::LuckyPicture,   "",                        Black,    0xFF8080, false, false},
    {"Nagyerdő",            Black,    K::Street,    F::None,           "",                        Black,    0xFF8000, true,  false},
    {"Bethlen utca",        Black,    K::Street,    F::None,           "",                        Black,    0xFF8000, true,  false},
    {QT_TRANSLATE_NOOP("zv::Board", "PARKOLÓ"),             Black,    K::Parking,   F::Text,           QT_TRANSLATE_NOOP("zv::Board", "PARKOLÓ"),                 Black,    0x00C000, false, false},
    {"Móra park",           Black,    K::Street,    F::None,           "",                        Black,    0xC00000, true,  true},
    {QT_TRANSLATE_NOOP("zv::Board", "MEGLEPETÉS"),          0x0000FF, K::Surprise,  F::SurprisePicture,"",                        Black,    0x00FF00, false, false},
    {"Oskola utca",         Black,    K::Street,    F::None,           "",                        Black,    0xC00000, true,  true},
    {"Dóm tér",             Black,    K::Street,    F::None,           "",                        Black,    0xC00000, true,  true},
    {"Északi Pu.",          Black,    K::Railway,   F::Train,          "Északi",                  Yellow,   0x000080, true,  true},
    {"Dobó tér",            Black,    K::Street,    F::None,           "",                        Black,    0xFFFF00, true,  false},
    {"Almagyar utca",       Black,    K::Street,    F::None,           "",                        Black,    0xFFFF00, true,  false},
    {"Vízművek",            Black,    K::Utility,   F::Waterworks,     "",                        Black,    0xC0C0C0, true,  false},
    {"Gárdonyi út",         Black,    K::Street,    F::None,           "",                        Black,    0xFFFF00, true,  false},
    {QT_TRANSLATE_NOOP("zv::Board", "<--- IRÁNY A BÖRTÖN"), Black,    K::GoToJail,  F::Text,           QT_TRANSLATE_NOOP("zv::Board", "Irány a BÖRTÖN"),          Yellow,   0x808000, false, false},
    {"Kőfaragó tér",        Black,    K::Street,    F::None,           "",                        Black,    0x80FF80, true,  false},
    {"Óváros",              Black,    K::Street,    F::None,           "",                        Black,    0x80FF80, true,  false},
    {QT_TRANSLATE_NOOP("zv::Board", "SZERENCSE"),           0xFF0000, K::Lucky,     F::LuckyPicture,   "",                        Black,    0xFF8080, false, false},
    {"Ötvös utca",          Black,    K::Street,    F::None,           "",                        Black,    0x80FF80, true,  false},
    {"Keleti Pu.",          Black,    K::Railway,   F::Train,          "Keleti",                  Yellow,   0x000080, true,  true},
    {QT_TRANSLATE_NOOP("zv::Board", "MEGLEPETÉS"),          0x0000FF, K::Surprise,  F::SurprisePicture,"",                        Black,    0x00FF00, false, false},
    {"Vörösmarty tér",      Black,    K::Street,    F::None,           "",                        Black,    0x0000FF, true,  true},
    {QT_TRANSLATE_NOOP("zv::Board", "PÓTADÓ"),              Black,    K::SuperTax,  F::Text,           QT_TRANSLATE_NOOP("zv::Board", "PÓTADÓ %1 Ft"),            Black,    0xC0C0C0, false, false},
    {"Dunakorzó",           Black,    K::Street,    F::None,           "",                        Black,    0x0000FF, true,  true},
}};
// clang-format on

constexpr std::array<double, 5> StartSpots{0, 7440, 7620, 7770, 7920};
// Both spot tables are indexed by player number from 1, so entry 0 only fills the place. They are
// in fieldRect's coordinates and must move with the corner fields: player 1's 7440 stands 60 to
// the right of the start field's left edge, 7380.
constexpr std::array<double, 5> JailSpots{0, 58, 203.2, 348.3, 493.5};

} // namespace

// A number outside the table throws std::out_of_range; a negative one does too, as the cast makes
// it huge. The reference points into the constant table and stays valid throughout the program.
const FieldInfo& field(int fieldNo) {
    return Fields.at(static_cast<std::size_t>(fieldNo));
}

// A field's word in the language in use; a property's name as it is.
QString fieldWord(const FieldInfo& info, const char* word) {
    // The context must be the one in the table's QT_TRANSLATE_NOOP marks, or the lookup finds
    // nothing and the Hungarian word is shown.
    return info.ownable ? QString::fromUtf8(word) : QCoreApplication::translate("zv::Board", word);
}

// The tax amounts are put in after translating, so a translation has to keep the %1. Other faces
// have no %1 and are returned as they are.
QString faceText(int fieldNo) {
    const FieldInfo& info = field(fieldNo);
    const QString text = fieldWord(info, info.faceText);
    switch (info.kind) {
    case FieldKind::IncomeTax:
        return text.arg(IncomeTax);
    case FieldKind::SuperTax:
        return text.arg(SuperTax);
    default:
        return text;
    }
}

QString statusName(int fieldNo) {
    const FieldInfo& info = field(fieldNo);
    return fieldWord(info, info.statusName);
}

// Compares with both the table's own word and the translated one, so a name written in Hungarian
// is still found when another language is in use. Words that stand on several fields give the
// lowest number: "SZERENCSE" is on 2, 17 and 33 and returns 2. The -1 for an empty or unknown name
// must be tested before it goes to field(), which would throw.
int fieldOfStatusName(const QString& name) {
    const QString wanted = name.trimmed();
    if (wanted.isEmpty()) return -1;
    for (int f = 0; f < FieldCount; ++f)
        if (QString::fromUtf8(field(f).statusName) == wanted || statusName(f) == wanted) return f;
    return -1;
}

// Takes the arrows off a status name: "<--- IRÁNY A BÖRTÖN" loses its four leading signs, then the
// blank behind them, and becomes "IRÁNY A BÖRTÖN". Both ends are stripped, so a translation may
// put its arrow on either side. A name of nothing but arrow signs ends empty, which also stops the
// loops.
QString fieldTitle(int fieldNo) {
    QString name = statusName(fieldNo).trimmed();
    while (name.startsWith(QLatin1Char('<')) || name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    while (name.endsWith(QLatin1Char('>')) || name.endsWith(QLatin1Char('-')))
        name.chop(1);
    return name.trimmed();
}

// The range is tested before field() is called, so any number may be asked about, -1 from
// fieldOfStatusName included. Stations and utilities can be owned but are no streets.
bool isStreet(int fieldNo) {
    return fieldNo >= 1 && fieldNo < FieldCount && field(fieldNo).kind == FieldKind::Street;
}

// Left, top, width and height, going round from the bottom right corner: leftwards along the
// bottom, up the left side, rightwards along the top and down the right side. The corners 0, 10,
// 20 and 30 have their own sizes. The number is not checked here: 40 would land on the start
// field's corner.
TwipRect fieldRect(int k) {
    if (k == 0) return {7380, 7080, 904, 875};
    // The step of 720 is 3 less than the width, so neighbours overlap by 3: field 3 starts at 5205
    // and ends at 5928, while field 2 starts at 5925.
    if (k < 10) return {6645 - 720 * (k - 1), 7080, 723, 875};
    if (k == 10) return {-30, 7080, 900, 875};
    // Fields climb by 690 and are 696 high; the last, 19, has its top at 6390 - 5520 = 870, just
    // where corner 20 ends.
    if (k < 20) return {-15, 6390 - 690 * (k - 11), 900, 696};
    if (k == 20) return {-15, 0, 900, 870};
    if (k < 30) return {900 + 720 * (k - 21), 0, k == 21 ? 720 : 723, 875};
    if (k == 30) return {7380, 0, 900, 870};
    return {7380, 870 + 690 * (k - 31), 900, 696};
}

// Puts the mark in the half of the field nearer the board's middle: at the bottom for the top row,
// at the left for the right column, at the top for the bottom row. Field 21, at 900, 0 and sized
// 720 by 875, gets its mark at 1370, 595. Corners fall to the neighbouring cases, but none of them
// can be owned.
TwipRect ownerMarkRect(int k) {
    constexpr int w = 220, h = 255;
    const TwipRect r = fieldRect(k);
    if (k > 20 && k < 30) return {r.x + r.w - w - 30, r.y + r.h - h - 25, w, h}; // top row
    if (k > 30) return {r.x + 40, r.y + 30, w, h};                               // right column
    return {r.x + r.w - w - 30, r.y + 30, w, h}; // bottom row, left column
}

// Throws for a player above 4 or below 0, as does jailSpotLeft.
double startSpotLeft(int player) {
    return StartSpots.at(static_cast<std::size_t>(player));
}
double jailSpotLeft(int player) {
    return JailSpots.at(static_cast<std::size_t>(player));
}

// Rounds to the nearest pixel, a half away from zero, so coordinates left of the edge, such as the
// jail field's -30, round like their positive mirror. A left edge and a width converted separately
// can add up to a pixel more or less than the converted right edge.
int twipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

} // namespace zv
