#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Dropdown;
class FoodItem;
class ShiftHandler;
class Text;
class TextField;
class Toggle;

/// One dish of the menu, with how often it is ordered: selected while its tick shows, and locked while its lock is on.
class EditorFoodItem final : public Component {
public:
    Ref<SceneObject> foodPos;
    /// A whole number.
    Ref<TextField> probability;
    Ref<FoodItem> item;
    Ref<SceneObject> tickMark;
    Ref<SceneObject> lockImage;
    Ref<Toggle> lockToggle;
    /// Why the probability is not what was typed, or why the dish cannot be chosen.
    Ref<Text> note;
    /// The shift in hand may not order the dish yet, so it cannot be chosen.
    bool isClosed = false;
    /// It was selected when it closed, and is again when it opens.
    bool wasSelected = false;

    bool IsSelected() const;
    bool IsLocked() const;
    /// The whole number that the field shows; 0 for any other text.
    int Probability() const;
    void SetProbability(int value);
    void SetNote(const std::string& text);

    void OnClicked();
    void OnLock();
    /// At the end of an edit of the probability.
    void OnValueChanged();

    void Describe(Fields& fields) override;
};

/// Lists the regions and their restaurants, and every dish of the chosen restaurant's menu as a row.
class ReciepeLoader : public Component {
public:
    static inline Ref<ReciepeLoader> instance;

    Ref<Dropdown> regionDropDown;
    Ref<Dropdown> restaurantDropDown;
    Ref<EditorFoodItem> editorFoodItem;
    Ref<SceneObject> recipeContent;
    Ref<ShiftHandler> handler;
    /// The region and restaurant whose menu is listed.
    int listedRegion = 0;
    int listedRestaurant = 0;

    void InitializeValues();
    void LoadRestaurants();
    void LoadFoods();
    void RegionValueChanged(Dropdown& /*dropdown*/) { LoadRestaurants(); }
    void RestaurantDropDownValueChanged(Dropdown& /*dropdown*/) { LoadFoods(); }
    void Reload() { LoadFoods(); }
    /// Chooses a restaurant in the dropdowns, and lists its menu.
    void SelectRestaurant(int region, int restaurant);
    void ResetReciepeContent();
    void SpawnEditorFoodItem(FoodItem& f, int probability);
    static void IncreaseFoodSpriteOrder(FoodItem& food);

    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void Start() override { InitializeValues(); }
    void OnEnable() override;
    /// The rows of the menu, with their first probabilities.
    virtual void SpawnRows();
    /// Whether the menu of that restaurant may be listed: not while the level editor's cards hold orders of another,
    /// which name their dishes by their places on its menu. A refused choice is said, and the dropdowns show the listed
    /// menu again.
    bool MayList(int region, int restaurant);
    /// Dishes are drawn above their rows.
    static constexpr int RAISED_BY = 10;
};

/// Lists one row for each food, with its first recipe, and keeps no probabilities.
class DynamicReciepeLoader final : public ReciepeLoader {
public:
    static inline Ref<DynamicReciepeLoader> instance;

protected:
    void Awake() override;
    void SpawnRows() override;
};
