#pragma once

#include "engine/scene/Component.h"

class ColaDispenser;
class CookingToolsHandler;
class CurdContainer;
class MainLoader;
class OnionContainer;
class PuriContainer;
class ServingPlateHandler;
class SpicyWaterContainer;

/// Keeps the stations of the first restaurant at hand. Those that are not open yet stay empty.
class GameplayHelper final : public Component {
public:
    Ref<ServingPlateHandler> seringPlateHelper;
    Ref<CookingToolsHandler> cookingToolHandler;
    Ref<PuriContainer> puriContainer;
    Ref<CurdContainer> curdContainer;
    Ref<OnionContainer> onionContainer;
    Ref<SpicyWaterContainer> spicyWater;
    Ref<ColaDispenser> colaDispenser;

    void HandleReferences(const MainLoader& loader);
};
