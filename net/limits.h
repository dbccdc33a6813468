#pragma once
// The protocol's bounds: how long a message and each of its texts may be,
// and how many of a thing a message may list. docs/NETWORK.md tells them.

#include <QtGlobal>
#include <cstdint>

namespace zv::net {

// A joiner sends greetings, answers and requests of a few hundred bytes; a
// host's snapshot of a whole game is some ten kilobytes.
constexpr qsizetype JoinerMessageLimit = 64 * 1024;
constexpr qsizetype HostMessageLimit = 256 * 1024;
// What the host holds for one connection that it has not sent yet: a joiner
// that reads nothing (or too slowly) is cut off past it, whatever it is
// owed (events, the WebSocket's own pongs), so that no stranger makes the
// host hold more than this for him. Above the longest frame it sends.
constexpr qsizetype UnsentLimit = 384 * 1024;
// What is taken from one connection's socket at a time: the pongs a burst
// of pings is owed stay within one such read. A frame is read once whole,
// so the longest a joiner may send must fit.
constexpr qsizetype ReadChunk = 2 * JoinerMessageLimit;

// A join code is read aloud or typed from a message: nine characters (shown
// in three groups of three) of an alphabet with no two that look alike (0
// and O, 1 and I or L, 5 and S, 8 and B, 2 and Z) nor letters whose
// Hungarian names rhyme (cé, dé, gé, pé, té, vé): 19^9, some 320 thousand
// million codes.
constexpr int JoinCodeLength = 9;
inline constexpr char JoinCodeAlphabet[] = "AEFHJKMNRUXY2346789";
// The code as a greeting of another protocol version may carry it: the
// greeting is read only to be told that the versions differ.
constexpr qsizetype OtherCodeLimit = 16;
constexpr qsizetype PlayerNameLimit = 30; // as a saved game keeps a name
constexpr qsizetype VersionTextLimit = 32;
// The texts of a question (a title, a card, a notice): engine/decisions.h.
constexpr qsizetype SentenceLimit = 300; // a refusal's sentence
// A deal sells at most every property once.
constexpr qsizetype DealSalesLimit = 39;
// An amount the game reports, a change between two cash sums: at most the
// span of a 32-bit count, either way.
constexpr std::int64_t AmountBound = 0x100000000LL;

} // namespace zv::net
