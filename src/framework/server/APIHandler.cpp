/*
 * Joins endpoints to the configured server address and runs a request as a routine: it waits for
 * the transfer, logs the outcome and passes on the body, or none on failure.
 */
#include "framework/server/APIHandler.h"

#include "engine/core/Log.h"
#include "engine/outside/Outside.h"

REGISTER_COMPONENTS(APIHandler);

std::string APIHandler::Address(const std::string& endpoint) {
    return Outside::Get().Configured("serverLink") + endpoint;
}

Routine APIHandler::Perform(HttpRequest request, std::function<void(const std::optional<std::string>&)> onBody) {
    // Owned by the routine, so that the transfer outlives the wait below.
    const std::unique_ptr<Transfer> transfer = Outside::Get().http->Send(request);
    co_await transfer->Finish();
    if (!transfer->Succeeded()) {
        Log::Warning("{}", transfer->error);
        co_return onBody(std::nullopt);
    }
    Log::Info("{}", transfer->body);
    onBody(transfer->body);
}
