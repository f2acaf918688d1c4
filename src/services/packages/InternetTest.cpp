/*
 * Sends one request to the configured page and passes its success or failure to the action.
 */
#include "services/packages/InternetTest.h"

#include "engine/core/Log.h"
#include "engine/outside/Http.h"
#include "engine/outside/Outside.h"

REGISTER_COMPONENTS(InternetTest);

Routine InternetTest::CheckInternetConnection(std::function<void(bool)> action) {
    // Waiting comes before both outcomes, so the action runs on a later frame even when no page is
    // configured.
    co_await NextFrame();
    const std::string page = Outside::Get().Configured("probeLink");
    if (page.empty()) co_return action(true);

    const std::unique_ptr<Transfer> probe = Outside::Get().http->Send({.url = page});
    co_await probe->Finish();
    if (!probe->Succeeded()) Log::Warning("No connection: {}", probe->error);
    action(probe->Succeeded());
}

void InternetTest::TestMethod(bool isSuccess) { Log::Info("{}", isSuccess ? "SUCCESS" : "UN SUCCESSFUL"); }
