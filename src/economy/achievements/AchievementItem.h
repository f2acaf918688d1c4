#pragma once

#include <vector>

#include "economy/achievements/AchievementData.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

class Image;
class Text;

/// One row of the achievement list: the next tier's goal and reward, the progress towards it, and a claim button once
/// it is reached.
class AchievementItem final : public Component {
public:
    short id = 0;
    AchievementElement achievementData;
    /// The player's record of this id, kept by the manager.
    PlayerAchievement* playerAchievement = nullptr;

    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<Image> trophyImage;
    /// By tiers claimed, from none to all.
    std::vector<Sprite> trophySprites;
    /// One for each tier, switched on as it is claimed.
    std::vector<Ref<SceneObject>> starImage;
    Ref<Image> progressImage;
    Ref<Text> progressText;
    Ref<Text> rewardValue;
    Ref<SceneObject> rewardObject;
    /// Shows what a reward is paid in: gems, then coins.
    Ref<Image> rewardIcon;
    std::vector<Sprite> rewardSprites;
    Ref<SceneObject> claimButton;
    Ref<SceneObject> progressBar;

    void Initialize(short id, const AchievementElement& achievementData, PlayerAchievement* playerAchievementData);
    void SetValues();
    void CheckForClaim();
    void OnClaimClicked();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void Validate() override;
};
