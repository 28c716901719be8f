/*
 * Times a candidate and its baseline in alternating runs, keeping the best of each, and prints
 * their ratio against an optional bound. Every exceeded bound is remembered in one flag that
 * allWithinBounds reads for the exit status. A message handler installed by quietRaise drops a
 * single platform notice and forwards every other message to the handler that was installed before
 * it.
 */
#include "benchtiming.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>

namespace bench {

namespace {
// Starts true and only ever turns false, so a single failed bound fails the whole run.
bool withinBounds = true;
QtMessageHandler otherMessages = nullptr;

void passAllButRaise(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Only an exact match with the notice text is dropped; any other wording is forwarded.
    if (otherMessages && message != QLatin1String("This plugin does not support raise()"))
        otherMessages(type, context, message);
}
} // namespace

double timed(const std::function<void()> &work, const std::function<void()> &prepare)
{
    if (prepare) prepare();
    // Events left over from prepare are handled before the timer starts, so they are not counted.
    QCoreApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    work();
    // Events posted by the work, such as showing and laying out a window, are counted in its time.
    QCoreApplication::processEvents();
    return timer.nsecsElapsed() / 1e6;
}

Pair bestOf(int runs, const std::function<void()> &candidate, const std::function<void()> &baseline,
            const std::function<void()> &prepareCandidate, const std::function<void()> &prepareBaseline)
{
    Pair best;
    for (int i = 0; i < runs; ++i) {
        // Pair starts at 1e300, so the first run sets each minimum; with runs of 0 both stay
        // 1e300.
        best.candidate = std::min(best.candidate, timed(candidate, prepareCandidate));
        best.baseline = std::min(best.baseline, timed(baseline, prepareBaseline));
    }
    return best;
}

bool report(const char *what, double candidate, double baseline, double bound)
{
    const double ratio = candidate / baseline;
    // A bound of 0 always passes; with bound 1.10, candidate 11 ms against baseline 10 ms gives
    // ratio 1.10 and passes.
    const bool ok = bound == 0 || ratio <= bound;
    noteBound(ok);
    std::printf("%-34s %9.2f ms  baseline %9.2f ms  ratio %5.2f", what, candidate, baseline, ratio);
    if (bound > 0) std::printf("  (bound %.2f) %s", bound, ok ? "ok" : "EXCEEDED");
    std::printf("\n");
    std::fflush(stdout);
    return ok;
}

void noteBound(bool ok) { withinBounds = withinBounds && ok; }

bool allWithinBounds() { return withinBounds; }

void quietRaise() { otherMessages = qInstallMessageHandler(passAllButRaise); }

} // namespace bench
