#pragma once
// Timing of the benchmarks: a candidate beside its plain-Qt baseline, each
// the best of several runs taken in turn so that both see the same machine.
#include <functional>

namespace bench {

// One timed run of `work`, in milliseconds, events included; `prepare` runs
// untimed before it.
double timed(const std::function<void()> &work, const std::function<void()> &prepare = {});

struct Pair {
    double candidate = 1e300, baseline = 1e300;
};

// The best times of candidate and baseline over `runs` runs, in turn.
Pair bestOf(int runs, const std::function<void()> &candidate, const std::function<void()> &baseline,
            const std::function<void()> &prepareCandidate = {},
            const std::function<void()> &prepareBaseline = {});

// Prints one result line; a bound of 0 only reports. False (and remembered
// for allWithinBounds) when the ratio exceeds the bound.
bool report(const char *what, double candidate, double baseline, double bound);
// Remembers a bound of another kind, already reported.
void noteBound(bool ok);
bool allWithinBounds();

// Leaves out of the output the offscreen platform's word on every raise() of
// a window, which both sides of a window's opening say.
void quietRaise();

} // namespace bench
