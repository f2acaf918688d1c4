#pragma once

#include <functional>

#include "engine/scene/Component.h"

/// Tells whether there is a connection, by fetching the configured probe page. Without one it always finds there is.
class InternetTest final : public Component {
public:
    static inline Ref<InternetTest> instance;

    void CheckInternetAndTakeAction(std::function<void(bool)> action) {
        StartRoutine(CheckInternetConnection(std::move(action)));
    }
    static void TestMethod(bool isSuccess);

protected:
    void Awake() override { instance = this; }

private:
    static Routine CheckInternetConnection(std::function<void(bool)> action);
};
