#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class Text;

/// How the test store presents one product.
struct StoreListing {
    std::string title;
    std::string price;
    Sprite picture;

    void Describe(Fields& fields);
};

/// Asks whether to buy a product, and says that nothing will be charged.
class TestPurchaseDialog final : public Component {
public:
    /// By product id. The store sells nothing else.
    std::map<std::string, StoreListing> listings;
    Ref<Text> title;
    Ref<Text> price;
    Ref<Image> picture;

    void Show(const std::string& productId, std::function<void(bool buys)> whenAnswered);
    void Buy() { Answer(true); }
    void Cancel() { Answer(false); }

    void Describe(Fields& fields) override;

private:
    void Answer(bool buys);

    std::function<void(bool)> onAnswer;
};
