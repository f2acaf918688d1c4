#pragma once

#include <vector>

#include "play/kitchen/Container.h"
#include "play/kitchen/CookingTool.h"

class Ingredient;
class MasalaAlooContainer;
class ParticleEffect;
class ServingPlateHandler;

/// A side plate that keeps one portion of masala aloo until a dish on the serving plates takes it.
class MasalaAlooPlate final : public Component {
public:
    bool isEmpty = true;
    /// The sorting order of its portion.
    int dishOrder = 0;

    void HandleReferences(Ref<ServingPlateHandler> handler) { servingPlateHandler = std::move(handler); }
    void LoadDish(Ingredient& ingredient);
    /// Offers its portion to the serving plates; it keeps the portion if no dish takes it.
    void OnClicked();

    void Describe(Fields& fields) override;

private:
    void ServeMasalaAlooInPlate(Ingredient& ingredient);

    Ref<Ingredient> ingredientObj;
    Ref<ServingPlateHandler> servingPlateHandler;
};

/// The side plates of masala aloo. A tap offers the portion of the first filled one.
class MasalaAlooContainer final : public Container {
public:
    Ref<ServingPlateHandler> servingPlateHandler;
    /// In the order of filling and serving.
    std::vector<Ref<MasalaAlooPlate>> masalaAlooPlate;

    void HandleReferences() override;
    void OnClickAction() override;
    /// Gives a portion to each empty one of the first `noOfDishGenerated` side plates.
    void LoadDishes(Ref<Eatable> item, int noOfDishGenerated);

    void Describe(Fields& fields) override;
};

/// The pan of masala aloo: a tap cooks one batch for the side plates of its container. It needs no raw food and never
/// burns; its lid and masala show while it cooks.
class MasalaAlooMaker final : public CookingTool {
public:
    /// Cooked in the pan itself, and copied for the side plates.
    Ref<Eatable> masalaAlooTemplate;
    Ref<MasalaAlooContainer> masalaAlooContainer;
    /// How many of the first side plates a batch may fill.
    int noOfDishGenerated = 1;
    Ref<SceneObject> cover;
    Ref<SceneObject> masala;
    Ref<ParticleEffect> alooCookedSmoke;

    void HandleReferences() override;
    void OnClicked() override;
    void StartCooking(Eatable& item) override;
    void OnCookingDone() override;

    void Describe(Fields& fields) override;

private:
    void ShowCookingAloo(bool status);
};
