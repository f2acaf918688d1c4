#pragma once

#include "engine/scene/Component.h"

class MuffinDataObject;
class MuffinUpgradePopUp;
class Text;

/// The muffin button: it offers a claim once the wait is over, and otherwise opens the upgrade popup.
class MuffinButton final : public Component {
public:
    Ref<MuffinUpgradePopUp> muffinUpgradePop;
    /// With a `PopUpInOutAnimation`.
    Ref<SceneObject> claimPopup;
    Ref<Text> claimLollipopText;
    Ref<MuffinDataObject> muffinDataObject;
    /// Shown while a claim is ready, and `totalContainer` otherwise.
    Ref<SceneObject> collectContainer;
    Ref<SceneObject> totalContainer;

    /// Also at the moment the wait ends, while the button shows.
    void CheckStatus();
    bool CheckIsTimeCompleted() const;
    void OnClicked();
    /// Starts the wait again. A claim gives nothing: it only shows what the level is worth.
    void ClaimMuffin();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { CheckStatus(); }

private:
    Routine WaitUntilReady();

    RoutineHandle recheck;
};
