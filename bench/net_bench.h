#pragma once
// The benchmark's part for play across computers (zv_bench network).

namespace zv::bench {

// The time from a host's event to its showing on a joiner over loopback,
// and the host's CPU a press with four joiners and eight watchers against
// none, `pairs` pairs of the same game.
void networkBench(int pairs);

} // namespace zv::bench
