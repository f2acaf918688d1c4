#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/content/ContentCheck.h"
#include "levels/assembly/MainLoader.h"

class Eatable;
class UpgradeData;

/// A restaurant's template as the content check sees it, with every variant still in place.
class CheckedKitchen {
public:
    /// Those among the resources being checked.
    static std::vector<CheckedKitchen> AllIn(ContentCheck& check);

    const std::vector<Ref<Loader>>& Slots() const { return root->loaders; }
    /// In every variant of every slot.
    template <class T>
    std::vector<Ref<T>> All() const {
        return root->Object().GetComponentsInChildren<T>();
    }

    template <class... Args>
    void Report(const Component& culprit, fmt::format_string<Args...> format, Args&&... args) const {
        check->Report(document, culprit.Object().Path() + ": " + fmt::format(format, std::forward<Args>(args)...));
    }

    static Loader& SlotOf(const Component& station);
    static const UpgradeData& TableOf(const Loader& slot);
    /// What the slot's container hands out or its dispenser makes, if it has either.
    static Ref<Eatable> FoodOf(const Loader& slot);

private:
    CheckedKitchen(ContentCheck& check, std::string document, Ref<MainLoader> root)
        : check(&check), document(std::move(document)), root(std::move(root)) {}

    ContentCheck* check;
    std::string document;
    Ref<MainLoader> root;
};
