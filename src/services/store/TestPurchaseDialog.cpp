/*
 * Presents one product's listing and passes the player's Buy or Cancel to the callback given to
 * Show, which must therefore be called first.
 */
#include "services/store/TestPurchaseDialog.h"

#include "engine/content/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENTS(TestPurchaseDialog);

void StoreListing::Describe(Fields& fields) { REQUIRED_FIELDS(title, price, picture); }

void TestPurchaseDialog::Describe(Fields& fields) {
    REQUIRED_FIELDS(listings, title, price, picture);
    OPERATION(Buy);
    OPERATION(Cancel);
}

void TestPurchaseDialog::Show(const std::string& productId, std::function<void(bool)> whenAnswered) {
    // `at` throws `std::out_of_range` for an id without a listing, so callers must ask only for
    // listed products.
    const StoreListing& listing = listings.at(productId);
    title->text = listing.title;
    price->text = listing.price;
    picture->sprite = listing.picture;
    onAnswer = std::move(whenAnswered);
    Object().KeepAcrossScenes();
    Object().SetActive(true);
}

void TestPurchaseDialog::Answer(bool buys) {
    Object().DestroyNow();
    onAnswer(buys);
}
