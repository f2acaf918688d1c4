#include "engine/outside/Http.h"

bool Transfer::Advance() {
    if (isOver) return true;
    const size_t before = body.size();
    isOver = Work();
    silentFor = body.size() > before ? 0 : silentFor + Time::RealDelta();
    if (!isOver && silentFor >= STALL_SECONDS) {
        error = "the server has stalled";
        isOver = true;
    }
    return isOver;
}

Routine Transfer::Finish() {
    co_await Until([this] { return Advance(); });
}
