#pragma once

#include <functional>
#include <string>

#include "framework/views/BaseView.h"

class Image;
class Text;

/// Explains a broken special rule until the player taps: rings the food at fault and the rule on the HUD.
/// Nothing opens it at present.
class InGameTutorial final : public BaseView {
public:
    using Action = std::function<void()>;

    Ref<Image> specialConstraint;
    Ref<SceneObject> highLightObject;
    Ref<SceneObject> highLightSpecialConatraint;
    Ref<SceneObject> messageBox;
    Ref<Text> messageText;

    /// `pos` is the message's place in the world.
    void OnSpecialConatraintFail(const std::string& message, Action action, Vec2 pos, bool isHighLigh);
    void SetSpecialConstaintImage();
    void SetHighLightObject(Vec2 scale, bool isHighLight);
    void SetHighLightSpecialConstraint();
    void SetMessageBox(const std::string& msg, Vec2 pos);
    /// The next tap hides the view, and then runs the action.
    void WaitForTapAction(Action a) { StartRoutine(WaitForClickAction(std::move(a))); }

    void Describe(Fields& fields) override;

private:
    Routine WaitForClickAction(Action a);
};
