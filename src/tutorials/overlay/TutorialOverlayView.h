#pragma once

#include <span>
#include <string>

#include "engine/scene/Component.h"
#include "tutorials/overlay/Direction.h"

class Image;
class Text;

/// The message, the chalk circle, the hand and the arrow of a tutorial. It measures in pixels from the middle of the
/// screen, and lasts across scene switches.
class TutorialOverlayView final : public Component {
public:
    Ref<SceneObject> messageBox;
    Ref<Text> messageText;
    Ref<SceneObject> specialConstraintMessageBox;
    Ref<Text> specialConstraintMessageText;
    Ref<Image> specialConstarintImage;
    Ref<SceneObject> chawkImage;
    /// It bobs within its parent, which is what is placed.
    Ref<SceneObject> arrowNotifiation;
    Ref<SceneObject> handGesture;
    Ref<SceneObject> tapToContinue;
    /// By how much a box is wider than its text.
    float messagePadding = 0;
    /// By how much the chalk circle is larger than the spot on every side.
    float chalkMargin = 0;

    void HideAll();
    void ShowMessage(SceneObject& box, Text& text, const std::string& message);
    /// Puts a new message near what the step shows, and moves one that has come to cover any of it.
    void PlaceMessage(std::span<const Rect> keepClear);
    // Each of these answers with the room that it takes.
    Rect PlaceChalk(const Rect& spot);
    Rect PlaceHand(const Rect& subject);
    Rect PlaceArrow(const Rect& spot, Direction side);

    void Describe(Fields& fields) override;

protected:
    void Awake() override { Object().KeepAcrossScenes(); }

private:
    Ref<SceneObject> shownBox;
    bool isBoxPlaced = false;
};
