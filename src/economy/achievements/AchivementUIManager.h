#pragma once

#include "engine/scene/Component.h"

class AchievementView;
class Text;

/// Names a newly reached achievement on a banner for a moment, then leaves a mark on the list's button.
class AchivementUIManager final : public Component {
public:
    static inline Ref<AchivementUIManager> instance;

    Ref<SceneObject> achievementBanner;
    Ref<Text> achievementBannerText;
    /// Says that achievements wait to be claimed.
    Ref<SceneObject> achievementNotification;
    Ref<AchievementView> achievementView;

    void DisplayAchievementBanner();
    void OnAchievementClicked();
    void OnAchievementBannerClicked();

    void Describe(Fields& fields) override;

protected:
    void Awake() override { instance = this; }
    void OnEnable() override;
    void Start() override;

private:
    static constexpr float FIRST_LOOK_SECONDS = 0.3f;
    static constexpr float BANNER_DELAY_SECONDS = 1;
    static constexpr float BANNER_SECONDS = 2;
    static constexpr float LIST_DELAY_SECONDS = 1;

    void TellOfNewAchievements();
    void PutBannerAway();

    RoutineHandle bannerRoutine;
};
