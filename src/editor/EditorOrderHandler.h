#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"

class EditorOrder;
class FoodItem;
class Text;
class TextField;
struct Order;

/// The shift's orders as cards, their totals at each upgrade level, and the generation of new orders from how often
/// each selected dish should be ordered.
class EditorOrderHandler final : public Component {
public:
    static inline Ref<EditorOrderHandler> instance;
    /// The most orders that a shift of the editor holds: more customers than the longest shift serves.
    static constexpr int MOST_ORDERS = 100;

    Ref<TextField> totalOrdersText;
    Ref<TextField> totalItemsText;
    Ref<EditorOrder> orderCard;
    Ref<SceneObject> ordersContent;
    Ref<Text> totalText;
    std::vector<Ref<EditorOrder>> editorOrders;
    /// Dish copies waiting to be placed while orders are generated.
    std::vector<Ref<FoodItem>> generatedItems;
    int totalOrders = 0;
    int totalItems = 0;

    void Reload();
    void LoadOrders(const std::vector<Order>& orders);
    std::vector<Order> GetAllGeneratedOrders() const;
    /// Ends every card, and empties the list.
    void DeleteAllOrders();
    void SetTotal();
    void OnTotalItemsChanged(int changeValue);
    /// A new, empty card at the end, whose dishes the update panel then adds.
    void AddOrder();

    // Generation
    void GenerateLevel();
    bool CheckForValidation();
    /// Whether the selected dishes' probabilities add up to 100; if not, says so.
    static bool SelectionAddsUp();
    bool CheckForOrderAndItem();
    void GenerateOrders();
    void GenerateAllItems();
    void SetToOrders();

    void Describe(Fields& fields) override;

protected:
    void Awake() override { instance = this; }

private:
    EditorOrder& NewCard();
    void ClearGeneratedItems();
};
