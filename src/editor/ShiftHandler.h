#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "levels/data/TutorialOccasions.h"

class EditorFoodItem;
class FoodItem;
class LevelConfig;
class LevelConfigEditor;
class RestaurantConfig;
class TextField;

/// What both editors share: a shift of the region table opened by its name, shown in fields, checked by the rules of
/// the content build, in their words, and saved back to its file whole.
class ShiftHandler : public Component {
public:
    /// "0-12-2": the region from 0, the level and the shift from 1.
    Ref<TextField> levelName;
    /// The selected dishes, and their probability fields.
    std::vector<Ref<FoodItem>> foodItems;
    std::vector<Ref<TextField>> probabilities;
    /// Every row of the menu.
    std::vector<Ref<EditorFoodItem>> editorFoodItems;
    bool isLoaded = false;
    bool isGenerated = false;
    /// The shift as its file holds it; switched off, and this editor's own.
    Ref<LevelConfig> loadedAsset;
    std::string loadedName;
    /// The restaurant whose menu the orders name: the loaded shift's, or the one whose dishes were generated. A shift
    /// is saved only as one of this restaurant.
    const RestaurantConfig* ordersOf = nullptr;

    /// The folder of level files that the editor opens and saves: the setting "levelFolder", or content/levels.
    static std::filesystem::path LevelFolder();

    void LoadLevel();
    void SaveLevel();
    /// Builds the shift of that name from the fields, and from the shift loaded or the one it replaces, checks it and
    /// writes it to its file; a name that the region table lacks is refused.
    void GenerateLevelObject(const std::string& fileName);
    virtual void ResetEverything();
    /// Writes the fields into the shift; false, with the refused field named, when one is refused.
    virtual bool SetLevelData(LevelConfig& levelConfig);
    /// Shows a shift's orders once it is read, and writes the orders shown into a shift being saved. An editor that
    /// shows no orders leaves them as the file has them.
    virtual void LoadOrderData(const LevelConfig& /*levelConfig*/) {}
    virtual void SetOrderData(LevelConfig& /*levelConfig*/) {}
    void AddEditorFoodItem(EditorFoodItem& row);
    /// Adds the dish, with its probability field, to the selection.
    virtual void AddItem(FoodItem& item, TextField& probability);
    virtual void ClearList();
    /// Goes on once the restaurant's foods are at hand: at once for a shipped restaurant or a loaded package, else
    /// when its package has been loaded from the disk or downloaded. A later call drops one that is still waiting.
    /// A package that cannot be had is said in one line, and nothing goes on.
    void WithFoodsOf(const RestaurantConfig& restaurant, std::function<void()> goOn);

    void Describe(Fields& fields) override;

protected:
    virtual LevelConfigEditor& ConfigEditor() const = 0;
    /// Lists the menu of the restaurant of a shift that has just been read.
    virtual void ShowLevel(const LevelConfig& config, ShiftNumber number) = 0;

private:
    void Show(const std::string& name, ShiftNumber number, const std::filesystem::path& file);
    void Save(const std::string& name, ShiftNumber number, const std::filesystem::path& file);
    Routine Fetch(std::string restaurantID, std::string restaurantName, std::function<void()> goOn);
    void Write(const std::string& name, const std::filesystem::path& file, const std::string& text);

    RoutineHandle fetching;
};
