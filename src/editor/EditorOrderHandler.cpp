/*
 * Turns a shift's orders into cards and back, and generates new orders from the selected dishes'
 * percentages. Generation runs through GenerateLevel, the checks and GenerateOrders; then
 * GenerateAllItems fills generatedItems with pooled copies and SetToOrders deals them out to the
 * cards. A copy belongs to generatedItems until a card accepts it, and whichever holds it must end
 * it. The cards have to be priced before SetTotal, which just sums what they have worked out.
 */
#include "editor/EditorOrderHandler.h"

#include <fmt/format.h>

#include <cmath>

#include "editor/DifficultyHandler.h"
#include "editor/EditorFoodManager.h"
#include "editor/EditorHandler.h"
#include "editor/EditorOrder.h"
#include "editor/EditorUI.h"
#include "editor/LevelConfigEditor.h"
#include "editor/ReciepeLoader.h"
#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "framework/helpers/Utility.h"
#include "play/customers/Order.h"
#include "play/kitchen/FoodItem.h"

REGISTER_COMPONENTS(EditorOrderHandler);

namespace {

// Bounds the random filling, which would otherwise run forever once all cards are full and dishes
// remain.
constexpr int MOST_TRIES = 1001;
constexpr const char* ORDER_COUNT_MESSAGE =
    "Total Order must Greater Than 0 & totla Item Must Be GREATER THAN OR EQUAL TO Total Order";

/// Said when the orders would be more than a shift holds.
void SayTooManyOrders() {
    EditorUI::Say(fmt::format("Total Order must not be above {}", EditorOrderHandler::MOST_ORDERS));
}

/// The percentage typed beside a selected dish; an empty or unreadable field counts as none.
int PercentIn(const TextField& probability) { return Utility::NumberIn<int>(probability.Value()).value_or(0); }

/// How many of the items a dish gets at that percentage, to the nearest whole copy.
int CopiesAt(const TextField& probability, int items) {
    // In the default rounding mode nearbyint takes halves to the even number: 25 percent of 10 is
    // 2.5 and gives 2, while 75 percent is 7.5 and gives 8. The copies of all dishes together may
    // therefore miss the item count in either direction.
    const auto share = static_cast<float>(PercentIn(probability));
    return static_cast<int>(std::nearbyint(share / 100.f * static_cast<float>(items)));
}

}  // namespace

void EditorOrderHandler::Describe(Fields& fields) {
    REQUIRED_FIELDS(totalOrdersText, totalItemsText, orderCard, ordersContent, totalText);
    OPERATION(GenerateLevel);
    OPERATION(AddOrder);
}

void EditorOrderHandler::Reload() {
    totalItemsText->SetValueWithoutNotify("");
    totalOrdersText->SetValueWithoutNotify("");
    DeleteAllOrders();
    ClearGeneratedItems();
    totalOrders = totalItems = 0;
    SetTotal();
}

EditorOrder& EditorOrderHandler::NewCard() {
    const Ref<EditorOrder> card = Pool::Spawn(orderCard, ordersContent.Get());
    // Numbered before the card joins the list, so the first one is 1. Arranging a card without
    // dishes then shows its total as 0-0-0.
    card->orderNo->text = std::to_string(editorOrders.size() + 1);
    card->ArrangeOrderers();
    editorOrders.push_back(card);
    return *card;
}

void EditorOrderHandler::LoadOrders(const std::vector<Order>& orders) {
    DeleteAllOrders();
    ClearGeneratedItems();
    totalOrders = static_cast<int>(orders.size());
    totalItems = 0;
    for (const Order& order : orders) {
        EditorOrder& card = NewCard();
        for (const OrderItem& item : order.orderItems) {
            const Ref<FoodItem> dish = EditorFoodManager::instance->GetFoodItem(item.foodID, item.reciepeIndex);
            // A card refuses a fourth dish, so the copy is ended here and left out of totalItems.
            if (!card.AddFoodItem(*dish)) {
                dish->DeSpawnSelf();
                continue;
            }
            ++totalItems;
        }
        // A shift that is saved unchanged is written as it was read.
        card.PlaceDishes();
    }
    SetTotal();
    totalOrdersText->SetValueWithoutNotify(std::to_string(totalOrders));
    // A change of 0 leaves the count alone and writes it into its field.
    OnTotalItemsChanged(0);
}

// A card without dishes becomes an order without items, so the orders match the cards in number
// and position.
std::vector<Order> EditorOrderHandler::GetAllGeneratedOrders() const {
    std::vector<Order> orders;
    for (const Ref<EditorOrder>& card : editorOrders) {
        Order& order = orders.emplace_back();
        for (const Ref<FoodItem>& dish : card->foodItems) order.orderItems.push_back({dish->foodId, dish->reciepeID});
    }
    return orders;
}

void EditorOrderHandler::DeleteAllOrders() {
    // Clear goes before DestroyNow, so that the pooled dishes are given back while the card still
    // holds them.
    for (auto card = editorOrders.rbegin(); card != editorOrders.rend(); ++card) {
        (*card)->Clear();
        (*card)->Object().DestroyNow();
    }
    editorOrders.clear();
}

void EditorOrderHandler::SetTotal() {
    std::array<int, 3> sums{};
    for (const Ref<EditorOrder>& card : editorOrders) {
        for (int level = 0; level < std::ssize(sums); ++level) sums[level] += card->GetTotalCost(level);
    }
    totalText->text = fmt::format("{}-{}-{}", sums[0], sums[1], sums[2]);
}

void EditorOrderHandler::OnTotalItemsChanged(int changeValue) {
    totalItems += changeValue;
    totalItemsText->SetValueWithoutNotify(std::to_string(totalItems));
}

void EditorOrderHandler::AddOrder() {
    if (std::ssize(editorOrders) >= MOST_ORDERS) return SayTooManyOrders();
    NewCard();
    totalOrders = static_cast<int>(editorOrders.size());
    totalOrdersText->SetValueWithoutNotify(std::to_string(totalOrders));
    SetTotal();
}

void EditorOrderHandler::GenerateLevel() {
    EditorHandler& handler = *EditorHandler::instance;
    if (handler.isLoaded || handler.isGenerated) return EditorUI::Say("Click on Reset To Generate Level Order");
    // Only what the shift named may order is generated, even when its name has not been confirmed yet.
    handler.CloseUnorderedDishes();
    // Closing a dish shares the percentages out again, so the checks have to come after it.
    if (!CheckForValidation()) return;
    GenerateOrders();
}

bool EditorOrderHandler::CheckForValidation() { return SelectionAddsUp() && CheckForOrderAndItem(); }

bool EditorOrderHandler::SelectionAddsUp() {
    int sum = 0;
    for (const Ref<TextField>& probability : EditorHandler::instance->probabilities) sum += PercentIn(*probability);
    if (sum != 100 || EditorHandler::instance->probabilities.empty()) {
        EditorUI::Say("Must Select Single Food Item From Left Planel.\nAll selected Food Items Probailities must be "
                      "100% in Total");
        return false;
    }
    return true;
}

// Accepts 1 to MOST_ORDERS orders. The number in the items field is not read, because
// GenerateOrders takes the item count from DifficultyHandler.
bool EditorOrderHandler::CheckForOrderAndItem() {
    if (totalOrdersText->Value().empty()) {
        EditorUI::Say("Total Order And Total Item Must Be Entered To Generate Level");
        return false;
    }
    const std::optional<int> orders = Utility::NumberIn<int>(totalOrdersText->Value());
    if (!orders || *orders <= 0) {
        EditorUI::Say(ORDER_COUNT_MESSAGE);
        return false;
    }
    if (*orders > MOST_ORDERS) {
        SayTooManyOrders();
        return false;
    }
    return true;
}

// The preset is drawn before anything changes, so that a generation that cannot give every order a dish is refused
// whole.
void EditorOrderHandler::GenerateOrders() {
    DifficultyHandler& difficulty = *DifficultyHandler::instance;
    difficulty.HandleFactors();
    const int orders = Utility::NumberIn<int>(totalOrdersText->Value()).value_or(0);
    const int items = difficulty.TotalItems(orders);
    int copies = 0;
    for (const Ref<TextField>& probability : EditorHandler::instance->probabilities) {
        copies += CopiesAt(*probability, items);
    }
    // The smaller count is what SetToOrders has left after trimming, and it must cover one dish
    // per order. With 10 orders, 10 items and 25, 25 and 50 percent, rounding gives 2 + 2 + 5 = 9
    // copies, so the request is refused and the old cards stay.
    if (std::min(copies, items) < orders) return EditorUI::Say(ORDER_COUNT_MESSAGE);

    DeleteAllOrders();
    ClearGeneratedItems();
    difficulty.SetFactorsToFields(orders);
    totalOrders = orders;
    totalItems = items;
    GenerateAllItems();
    SetToOrders();
    // GenerateLevel refuses to run again while this is set.
    EditorHandler::instance->isGenerated = true;
    EditorHandler::instance->ordersOf = EditorFoodManager::instance->restaurant;
}

void EditorOrderHandler::GenerateAllItems() {
    const EditorHandler& handler = *EditorHandler::instance;
    for (size_t i = 0; i < handler.foodItems.size(); ++i) {
        // Relies on both lists having the same order: the field at i holds the percentage of the
        // dish at i.
        const int copies = CopiesAt(*handler.probabilities[i], totalItems);
        const FoodItem& dish = *handler.foodItems[i];
        for (int copy = 0; copy < copies; ++copy) {
            generatedItems.push_back(EditorFoodManager::instance->GetFoodItem(dish.foodId, dish.reciepeID));
        }
    }
}

void EditorOrderHandler::SetToOrders() {
    // Rounding can yield too many copies: 14 items at 25, 25 and 50 percent give 4 + 4 + 7 = 15.
    // The surplus is taken from the front, where the copies of the first selected dish lie.
    while (std::ssize(generatedItems) > totalItems) {
        generatedItems.front()->DeSpawnSelf();
        generatedItems.erase(generatedItems.begin());
    }
    Random& random = Random::Shared();
    const auto takeAny = [&] {
        const auto at = generatedItems.begin() + random.Range(0, static_cast<int>(generatedItems.size()));
        const Ref<FoodItem> taken = *at;
        generatedItems.erase(at);
        return taken;
    };
    // One dish per card comes first, so that no order ends up empty. takeAny needs a list with
    // something in it, which the count check in GenerateOrders ensures.
    for (int number = 0; number < totalOrders; ++number) NewCard().AddFoodItem(*takeAny());
    for (int tries = 0; tries < MOST_TRIES && !generatedItems.empty(); ++tries) {
        const auto at = generatedItems.begin() + random.Range(0, static_cast<int>(generatedItems.size()));
        EditorOrder& card = *editorOrders.at(random.Range(0, totalOrders));
        // A full card costs a try and the dish stays in the list. It is erased only once a card
        // holds it, so that ClearGeneratedItems does not end a placed dish.
        if (!card.AddFoodItem(**at)) continue;
        generatedItems.erase(at);
    }
    // What found no room is not kept for the next generation.
    ClearGeneratedItems();
    // AddFoodItem neither sorts nor prices, so this must run before SetTotal reads the cards'
    // sums.
    for (const Ref<EditorOrder>& card : editorOrders) card->ArrangeOrderers();
    SetTotal();
    totalOrdersText->SetValueWithoutNotify(std::to_string(totalOrders));
}

void EditorOrderHandler::ClearGeneratedItems() {
    for (const Ref<FoodItem>& copy : generatedItems) copy->DeSpawnSelf();
    generatedItems.clear();
}
