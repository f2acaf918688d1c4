#pragma once

#include "engine/scene/Component.h"

class ColaDispenser;
class CookingToolsHandler;
class MainLoader;
class RawFoodContainer;
class ServingPlateHandler;
class ToppingContainer;

/// Keeps the stations of the first restaurant at hand. Those that are not open yet stay empty.
class GameplayHelper final : public Component {
public:
    Ref<ServingPlateHandler> seringPlateHelper;
    Ref<CookingToolsHandler> cookingToolHandler;
    Ref<RawFoodContainer> puriContainer;
    Ref<ToppingContainer> curdContainer;
    Ref<ToppingContainer> onionContainer;
    Ref<ToppingContainer> spicyWater;
    Ref<ColaDispenser> colaDispenser;

    void HandleReferences(const MainLoader& loader);
};
