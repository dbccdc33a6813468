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

constexpr int JoinCodeDigits = 6;
constexpr qsizetype PlayerNameLimit = 30; // as a saved game keeps a name
constexpr qsizetype VersionTextLimit = 32;
constexpr qsizetype TitleLimit = 100;
constexpr qsizetype CardTextLimit = 1000; // a card file's longest line
constexpr qsizetype NoticeTextLimit = 2000;
constexpr qsizetype SentenceLimit = 300; // a refusal's sentence
// A deal sells at most every property once.
constexpr qsizetype DealSalesLimit = 39;
// An amount the game reports, a change between two cash sums: at most the
// span of a 32-bit count, either way.
constexpr std::int64_t AmountBound = 0x100000000LL;

} // namespace zv::net
