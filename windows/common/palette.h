#pragma once
// The game's colours, one name each; the windows take every colour they
// paint or write from here. The fields' own colours are the board's
// (board.h), the pictures' are their artwork's.

#include <cstdint>

namespace zv::colours {

using Rgb = std::uint32_t; // 0xRRGGBB

// The game's words.
constexpr Rgb Navy = 0x000080;      // names, headings, the railway card
constexpr Rgb Yellow = 0xFFFF00;    // texts on dark cards, blinking lines, owner marks
constexpr Rgb LightCyan = 0xC0FFFF; // the board's background, the rent due
constexpr Rgb DarkRed = 0xC00000;   // the winner's name
// The utility cards' ground: a shade darker than mid grey, on which their
// yellow and green words read (mid grey left them at 3.7 and 2.9 : 1).
constexpr Rgb UtilityGrey = 0x606060;
constexpr Rgb OwnerGreen = 0x00FF00; // owners on the railway and utility cards
constexpr Rgb BlinkGrey = 0xC0C0C0;  // a field the mortgage or trade window points at
constexpr Rgb CardTitleRed = 0xCC0000;
constexpr Rgb LuckyEdge = 0xFF8080;
constexpr Rgb SurpriseEdge = 0x00C000;

// The players' tokens, by player 1..4; the statistics draw each player's
// curves in his.
constexpr Rgb TokenColours[5] = {0, 0xD7263D, 0x1D5FD1, 0x149A4B, 0xF2A900};

// The look of the board around them.
constexpr Rgb Ink = 0x1E2A30;        // outlines of fields and cards
constexpr Rgb PanelEdge = 0x2E7D8C;  // the frames of the centre's panels
constexpr Rgb PanelFill = 0xF4FFFF;  // and their light fill
constexpr Rgb PanelShade = 0xD2F6F8; // the fill's darker end
constexpr Rgb PanelText = 0x0B2E6B;  // the player list
constexpr Rgb QuietText = 0x33585F;  // the speed panel's hint
constexpr Rgb StartGreen = 0x0B3D0B; // START's word
constexpr Rgb DicePale = 0xE6F4FF;   // the dice frame
constexpr Rgb DiceHatch = 0x3A6FD8;
constexpr Rgb DiceLine = 0x1A3F8F;

// The help window's page.
constexpr Rgb PageEdge = 0x8A8F99;
constexpr Rgb Paper = 0xFAF7EE;
constexpr Rgb TabFocus = 0x9FC2EA;
constexpr Rgb TabText = 0x2B2F36;
constexpr Rgb HelpWarning = 0xA00000;
constexpr Rgb HelpAccent = 0x1D4E89; // the chosen tab

} // namespace zv::colours
