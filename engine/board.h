#pragma once
// The fixed ring of 40 fields: names, kinds, colours, faces and places in
// twips, and the spots where tokens stand on START and in jail.

#include <QString>
#include <array>
#include <cstdint>

namespace zv {

constexpr int FieldCount = 40;
constexpr int StartField = 0;
constexpr int JailField = 10;
constexpr int PowerWorksField = 12;
constexpr int WaterWorksField = 28;
constexpr int GoToJailField = 30;

// Client area of the board window, in twips.
constexpr int BoardWidthTwips = 8250;
constexpr int BoardHeightTwips = 7935;
constexpr int TokenWidthTwips = 210;
constexpr int TokenHeightTwips = 270;
constexpr double SpotTop = 7650;

enum class FieldKind {
    Start,
    Street,
    Railway,
    Utility,
    Lucky,
    Surprise,
    IncomeTax,
    SuperTax,
    Jail,
    Parking,
    GoToJail
};

// What a field shows on the board besides its colour.
enum class Face {
    None,
    StartArrow,
    Text,
    LuckyPicture,
    SurprisePicture,
    Train,
    PowerStation,
    Waterworks
};

using Rgb = std::uint32_t; // 0xRRGGBB

struct TwipRect {
    int x, y, w, h;
};

struct FieldInfo {
    const char* statusName; // UTF-8, as the status area shows it
    Rgb statusColor;
    FieldKind kind;
    Face face;
    const char* faceText; // UTF-8; the word over a train, or the field's text,
                          // a tax's "%1" standing for its sum (faceText(n))
    Rgb faceTextColor;
    Rgb color; // the field's background
    bool ownable;
    bool yellowOwnerMark;
};

const FieldInfo& field(int fieldNo);
// What the field's face says, a tax's sum filled in: "PÓTADÓ 1000 Ft".
QString faceText(int fieldNo);
QString statusName(int fieldNo);
// A saved game keeps the status area's name in the game's own words,
// whatever language showed it: the field whose status name `name` is, in
// the game's words or in the language in use; -1 for none.
int fieldOfStatusName(const QString& name);
// The field as a player names it: the status name without the arrows of
// the corner ("IRÁNY A BÖRTÖN").
QString fieldTitle(int fieldNo);
TwipRect fieldRect(int fieldNo);
bool isStreet(int fieldNo);

// Where an ownable field's owner mark sits: a corner on the field's inner
// edge, towards the centre of the board.
TwipRect ownerMarkRect(int fieldNo);

double startSpotLeft(int player);
double jailSpotLeft(int player);

// Twips to device-independent pixels: 15 twips a pixel at 96 dpi.
constexpr int TwipsPerPixel = 15;
int twipsToPixels(double twips);

} // namespace zv
