#pragma once

#include "engine/scene/Component.h"
#include "services/ads/AdRewardType.h"

class BaseView;
class Loading;

/// The interface that survives every scene switch, reached as `UIManager::instance->initialUI`.
class InitalUI final : public Component {
public:
    Ref<Loading> loadingView;
    Ref<BaseView> internetFailPopUp;
    Ref<BaseView> tutorialView;
    /// The template of the message that no advertisement is available.
    Ref<BaseView> adsMessagePopUp;
    /// The template of the overlay that shows while an advertisement is fetched.
    Ref<SceneObject> LoadingView;
    Ref<SceneObject> commonUIParent;
    /// The overlay that is showing, if any.
    Ref<SceneObject> loading;
    /// Real seconds for which the overlay shows.
    float adLoadingTime = 0;

    /// Shows the overlay and then a rewarded video, whose reward raises the event of its kind. Without a video the
    /// overlay gives way to the message.
    void GenerateAdWithLoading(AdRewardType type);
    void DestroyLoading();
    void GenerateNoAdsAvailabePop();

    /// Whether the loading screen covers the scene.
    bool IsLoading() const;

    void Describe(Fields& fields) override;

private:
    Ref<SceneObject> ShowCopyOf(const SceneObject& source);
    void ShowRewardedVideo(AdRewardType type);
};
