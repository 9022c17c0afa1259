#pragma once
// The battle's draws. They go to the current source: the running battle's, or the board's or a
// test's before a director exists; a process-wide generator seeded from the clock is only the
// fallback. Views draw from a source of their own, so they never shift the battle's sequence.
#include <cstdint>
#include <vector>

#include "battle/IRandomSource.h"

namespace Zentro::Glimmark {

class RandomHelper {
public:
    // Uniform in 0 .. max - 1. A max of 0 or less answers 0 and takes no draw.
    static int32_t Random(int32_t max);
    // min plus Random(max - min).
    static int32_t Random(int32_t min, int32_t max);
    // min(max, count) distinct numbers of 0 .. max - 1, in draw order.
    static std::vector<int32_t> RandomUniqueArray(int32_t max, int32_t count);
    // A draw of Random(100) below rate x 100.
    static bool HitRate(float rate);

    // The current source; null while the fallback serves.
    static IRandomSource* Source();
    static void Source(IRandomSource* source);
    // The views' own source.
    static IRandomSource& ViewSource();

    // Makes a source current for its lifetime and restores the previous one after.
    class Scope {
    public:
        explicit Scope(IRandomSource* source) : previous_(Source()) { RandomHelper::Source(source); }
        ~Scope() { RandomHelper::Source(previous_); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        IRandomSource* previous_;
    };
};

}  // namespace Zentro::Glimmark
