/*
 * Sends images of praise from one point to another, and takes an image as free while its own
 * object is switched off.
 */
#include "play/customers/CustomerFeedback.h"

#include "engine/content/Fields.h"
#include "engine/core/Random.h"
#include "framework/motion/MoveWithCurve.h"

REGISTER_COMPONENTS(CustomerFeedback);

namespace {

void SetFlight(MoveAndLerpColorWithCurve& image, Vec2 from, Vec2 to, bool isShown) {
    // The ends and the position are set before the object is switched on, so that it does not
    // appear where its last flight left it.
    image.startPos = from;
    image.endPos = to;
    image.Object().SetPosition(from);
    image.Object().SetActive(isShown);
}

}  // namespace

void CustomerFeedback::Describe(Fields& fields) { REQUIRED_FIELDS(feedbackImages); }

void CustomerFeedback::Validate() {
    if (feedbackImages.size() < 4) throw ContentError("feedbackImages: a restaurant needs at least four");
}

void CustomerFeedback::ShowRandomFeedback(Vec2 showPosition, Vec2 endPos) {
    auto free = feedbackImages;
    // The filter works on a copy, so feedbackImages stays whole; when all of them are showing, the
    // call does nothing.
    std::erase_if(free, [](const auto& image) { return image->Object().IsActiveSelf(); });
    if (!free.empty()) SetFlight(*Random::Shared().Pick(free), showPosition, endPos, true);
}

void CustomerFeedback::SetFeedback(const std::string& name, Vec2 showPosition, Vec2 endPos, bool status) {
    for (const auto& image : feedbackImages) {
        if (image->Object().name == name) SetFlight(*image, showPosition, endPos, status);
    }
}

void CustomerFeedback::HideAllFeedbacks() {
    for (const auto& image : feedbackImages) image->Object().SetActive(false);
}
