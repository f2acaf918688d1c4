/*
 * Checks by painted pixels that the dish pictures of ten menus fit their order bubbles at three
 * upgrade levels. A case opens a kitchen with four customers and fills their bubbles with the
 * menu's dishes, three at a time. With the pictures hidden it takes masks of the bubbles' inside,
 * patience bars and like places; then it shows the pictures again and compares the pixels of each
 * with those masks. The masks fit only the bubbles as they stand, so they are taken anew for each
 * filling.
 */
#include <algorithm>
#include <ostream>

#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "levels/data/Recipe.h"
#include "play/customers/Customer.h"
#include "play/customers/OrderView.h"
#include "play/kitchen/FoodManager.h"
#include "support/KitchenTest.h"
#include "support/Painting.h"

namespace {

/// A restaurant at its last level, where every dish of its menu is open.
struct Menu {
    const char* restaurant;
    int level;
};

// The level opens the restaurant; the name serves for messages and test names only. Names must
// differ from each other and hold just letters, digits and spaces, since GoogleTest refuses
// duplicates and other signs.
constexpr Menu MENUS[] = {
    {"pani puri", 10},  {"vada pav", 30},    {"gujarati", 60}, {"ice cream", 90},   {"biryani", 120},
    {"idli dosa", 160}, {"fish shack", 190}, {"burgers", 220}, {"noodle bar", 250}, {"bakery", 280},
};

/// How far past its bubble's outline a picture may reach, in pixels: the soft edge of its outline.
constexpr int EDGE = 2;

struct Case {
    Menu menu;
    int upgradeLevel;
};

// GoogleTest finds this by the type of its argument, so it has to stay in the namespace of Case.
// Without it a failure would print the bytes of the struct.
void PrintTo(const Case& it, std::ostream* out) {
    *out << it.menu.restaurant << " at upgrade level " << it.upgradeLevel;
}

class OrderBubbles : public KitchenTest, public testing::WithParamInterface<Case> {
protected:
    /// Every dish of the menu, each recipe once, in threes: the fullest bubble leaves each the least room.
    static std::vector<std::vector<OrderItem>> EveryDishInThrees() {
        std::vector<OrderItem> dishes;
        const std::vector<Ref<FoodItem>>& foods = FoodManager::instance->foodItems;
        for (int food = 0; food < std::ssize(foods); ++food) {
            // A dish is written as the index of its food and the index of a recipe within that
            // food, which is what GetDish takes.
            for (int recipe = 0; recipe < std::ssize(foods[food]->recipes); ++recipe) dishes.push_back({food, recipe});
        }
        while (dishes.size() % 3 != 0) dishes.push_back(dishes.front());
        // The padding has made the number of dishes a multiple of three by repeating the first: 7
        // dishes become 9 and give three full groups.
        std::vector<std::vector<OrderItem>> threes;
        for (size_t first = 0; first < dishes.size(); first += 3)
            threes.emplace_back(&dishes[first], &dishes[first + 3]);
        return threes;
    }

    // Replaces a customer's order. The old pictures are despawned while the list still names them,
    // then the list and the bubble are emptied; otherwise the new dishes would join the old ones.
    static void Show(Customer& customer, const std::vector<OrderItem>& dishes) {
        for (const Ref<FoodItem>& picture : customer.foodOrderList) picture->DeSpawnSelf();
        customer.foodOrderList.clear();
        customer.orderView->Reset();
        for (const OrderItem& dish : dishes) customer.AddOrderItem(*FoodManager::instance->GetDish(dish));
    }

    static void ShowPictures(const std::vector<Ref<Customer>>& customers, bool shown) {
        for (const Ref<Customer>& customer : customers) {
            for (const Ref<FoodItem>& picture : customer->foodOrderList) picture->Object().SetActive(shown);
        }
    }

    /// The pixels that these parts of each bubble paint while the order pictures are hidden.
    std::vector<bool> PaintedByBubbles(const std::vector<Ref<Customer>>& customers, const char* part) {
        // The name is looked up below each customer's own bubble frame, which gives one object per
        // customer. Their pixels end up in one common mask.
        std::vector<SceneObject*> parts;
        for (const Ref<Customer>& customer : customers) parts.push_back(customer->orderView->frame->Search(part).Get());
        return PaintedBy(game, parts);
    }

    /// Of these pixels, those that are light as they stand: a bubble's paper, not its ink.
    std::vector<bool> Light(std::vector<bool> pixels) {
        // Compared with the sum of the three channels, so a pixel is light when they average more
        // than 170: 200, 180 and 140 make 520 and pass the limit of 510.
        constexpr int PAPER = 3 * 170;
        const Screenshot shown = game.Picture();
        for (size_t pixel = 0; pixel < pixels.size(); ++pixel) {
            const Screenshot::Pixel it = shown.pixels[pixel];
            pixels[pixel] = pixels[pixel] && it.r + it.g + it.b > PAPER;
        }
        return pixels;
    }

    /// The inside of the painted outlines: the painted pixels, the gaps of a row or column between them that are
    /// narrower than the space between two bubbles, and what lies within `reach` of those.
    static std::vector<bool> Inside(std::vector<bool> painted, int width, int reach) {
        constexpr int GAP = 48;
        const int height = static_cast<int>(painted.size()) / width;
        const auto fill = [&](int lines, int length, auto at) {
            for (int line = 0; line < lines; ++line) {
                // Starts so far back that the first painted pixel of a line is never within GAP of
                // it: for i = 0 the distance is 49. The space before that pixel therefore stays
                // open.
                int last = -GAP - 1;
                for (int i = 0; i < length; ++i) {
                    if (!painted[at(line, i)]) continue;
                    // Painted pixels at 100 and 148 are 48 apart, so 101 to 147 are filled; at 100
                    // and 149 the gap stays.
                    if (i - last <= GAP) {
                        for (int gap = last + 1; gap < i; ++gap) painted[at(line, gap)] = true;
                    }
                    last = i;
                }
            }
        };
        // Rows come first, so the pass over the columns also starts from what the rows have
        // filled. The two lambdas only swap the roles of line and position.
        fill(height, width, [&](int y, int x) { return y * width + x; });
        fill(width, height, [&](int x, int y) { return y * width + x; });
        // The widened area goes into a second mask. Written into the first, new pixels would be
        // widened again as the loop reached them.
        std::vector<bool> inside(painted.size());
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (!painted[y * width + x]) continue;
                // Cut off at the borders of the picture, since an index past a row's end would
                // land in the next row. A reach of 2 marks a square of up to 5 by 5 pixels.
                for (int v = std::max(0, y - reach); v <= std::min(height - 1, y + reach); ++v) {
                    for (int u = std::max(0, x - reach); u <= std::min(width - 1, x + reach); ++u)
                        inside[v * width + u] = true;
                }
            }
        }
        return inside;
    }
};

TEST_P(OrderBubbles, EveryDishOfTheMenuStaysInsideItsBubbleClearOfThePatienceBarAndTheLike) {
    const auto [menu, upgradeLevel] = GetParam();
    game.options.window = {1024, 768};
    // These orders only bring the customers to their seats; Show replaces them with the dishes to
    // be checked.
    Open({.level = menu.level, .upgradeLevel = upgradeLevel}, {{0, 0}, {0, 0}, {0, 0}});
    WaitForCustomers(4);
    game.Wait(3);
    const std::vector<Ref<Customer>> customers = CustomersManager::instance->SeatedCustomers();
    // Stops the test here if a seat is empty, because the number of customers sets the step
    // through the groups below.
    ASSERT_EQ(customers.size(), 4u);
    // Not every customer offers a like, but the like of any can be where a picture reaches.
    for (const Ref<Customer>& customer : customers) customer->likeImage->Object().SetActive(true);

    const std::vector<std::vector<OrderItem>> threes = EveryDishInThrees();
    // One group goes to each customer. The last round wraps round to the start: with 6 groups it
    // shows 4, 5, 0 and 1, so no bubble keeps an order from the round before.
    for (size_t first = 0; first < threes.size(); first += customers.size()) {
        for (size_t seat = 0; seat < customers.size(); ++seat)
            Show(*customers[seat], threes[(first + seat) % threes.size()]);
        game.Frames(2);

        // Visible pictures would cover parts of the bubbles and leave holes in the masks, so they
        // are hidden for the three masks and shown again afterwards.
        ShowPictures(customers, false);
        const int width = game.Picture().width;
        // The light pixels come first and their gaps are closed afterwards, so that the dark
        // outline itself is not counted as room. EDGE then allows a little of it.
        const std::vector<bool> room = Inside(Light(PaintedByBubbles(customers, "Outline")), width, EDGE);
        const std::vector<bool> patience = PaintedByBubbles(customers, "Patience");
        const std::vector<bool> like = PaintedByBubbles(customers, "Like Place");
        ShowPictures(customers, true);

        for (const Ref<Customer>& customer : customers) {
            for (const Ref<FoodItem>& picture : customer->foodOrderList) {
                const std::vector<bool> painted = PaintedBy(game, picture->Object());
                long outside = 0, onPatience = 0, onLike = 0;
                for (size_t pixel = 0; pixel < painted.size(); ++pixel) {
                    if (!painted[pixel]) continue;
                    // Each bool adds 0 or 1, and one pixel can count under several headings, for
                    // instance past the bubble and on the patience bar.
                    outside += !room[pixel];
                    onPatience += patience[pixel];
                    onLike += like[pixel];
                }
                const std::string where =
                    fmt::format("{} at upgrade level {}: {}", menu.restaurant, upgradeLevel, picture->foodItemName);
                EXPECT_EQ(outside, 0) << where << " runs past its bubble";
                EXPECT_EQ(onPatience, 0) << where << " covers the patience bar";
                EXPECT_EQ(onLike, 0) << where << " covers the like";
            }
        }
    }
}

std::vector<Case> EveryMenuAtEveryUpgradeLevel() {
    std::vector<Case> cases;
    for (const Menu& menu : MENUS) {
        // Ten menus at upgrade levels 0, 1 and 2 make 30 cases, each with a kitchen of its own.
        for (int upgradeLevel = 0; upgradeLevel < 3; ++upgradeLevel) cases.push_back({menu, upgradeLevel});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(, OrderBubbles, testing::ValuesIn(EveryMenuAtEveryUpgradeLevel()),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name =
                                 fmt::format("{}_{}", info.param.menu.restaurant, info.param.upgradeLevel);
                             // GoogleTest accepts no spaces in a test name: "pani puri" at level 2
                             // becomes pani_puri_2.
                             std::ranges::replace(name, ' ', '_');
                             return name;
                         });

}  // namespace
