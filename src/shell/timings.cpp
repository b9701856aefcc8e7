#include "shell/timings.h"

#include <cmath>

namespace ovelin {

namespace {

Timings& current() {
    static Timings t;
    return t;
}

} // namespace

const Timings& timings() {
    return current();
}

Timings& mutableTimingsForTest() {
    return current();
}

void scaleTimings(double factor) {
    // Timings is a plain aggregate of milliseconds: scale it field by field.
    static_assert(sizeof(Timings) % sizeof(milliseconds) == 0);
    const Timings defaults;
    auto* from = reinterpret_cast<const milliseconds*>(&defaults);
    auto* to = reinterpret_cast<milliseconds*>(&current());
    for (std::size_t i = 0; i < sizeof(Timings) / sizeof(milliseconds); ++i)
        to[i] =
            milliseconds(std::max<long long>(1, std::llround(double(from[i].count()) * factor)));
}

} // namespace ovelin
