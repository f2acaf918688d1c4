#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class MoveAndLerpColorWithCurve;

/// The words of praise that float up from a well-served customer.
class CustomerFeedback final : public Component {
public:
    static inline Ref<CustomerFeedback> Instance;

    /// Each switches its object off when its flight is over.
    std::vector<Ref<MoveAndLerpColorWithCurve>> feedbackImages;

    /// Shows one of the images that are not showing, if there is one.
    void ShowRandomFeedback(Vec2 showPosition, Vec2 endPos);
    void ShowRandomFeedback(Vec2 showPosition, float yHight) {
        ShowRandomFeedback(showPosition, showPosition + Vec2(0, yHight));
    }
    void SetFeedback(const std::string& name, Vec2 showPosition, Vec2 endPos, bool status);
    void SetFeedback(const std::string& name, Vec2 showPosition, float yHight, bool status) {
        SetFeedback(name, showPosition, showPosition + Vec2(0, yHight), status);
    }
    void HideAllFeedbacks();

    void Describe(Fields& fields) override;

protected:
    void Awake() override { Instance = this; }
    void Validate() override;
};
