/*
 * Steps a transfer once a frame and ends it when too little arrives in time.
 */
#include "engine/outside/Http.h"

#include <fmt/format.h>

bool Transfer::Advance() {
    if (isOver) return true;
    const size_t before = body.size();
    isOver = Work();
    arrivedLately += static_cast<std::int64_t>(body.size() - before);
    slowFor += Time::RealDelta();
    // Enough bytes start a new window, so a long download may go on as long as each window brings
    // its share.
    if (arrivedLately >= leastBytes) {
        slowFor = 0;
        arrivedLately = 0;
    }
    if (!isOver && slowFor >= STALL_SECONDS) {
        error = arrivedLately == 0
                    ? "the server has stalled"
                    : fmt::format("the server is too slow: {} bytes in {:.0f} s", arrivedLately, STALL_SECONDS);
        isOver = true;
    }
    return isOver;
}

Routine Transfer::Finish() {
    co_await Until([this] { return Advance(); });
}
