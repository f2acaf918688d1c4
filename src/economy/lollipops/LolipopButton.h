#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "framework/time/Countdown.h"

class Text;

/// The map's button for the lollipop machine. Its countdown is the one that ends the wait.
class LolipopButton final : public Component {
public:
    Ref<Text> timerText;
    Ref<Text> storagetext;
    Ref<Text> currentAmountText;
    /// Shown while a load is ready.
    Ref<SceneObject> readyMark;

    /// As "2:5:9".
    static std::string TimerText(float seconds);

    void OnUILolipopClick();
    void SetButtonData();
    void StartReGeneration(float second);
    void UpdateTimertext(float seconds);
    void OnAmountChange() { SetButtonData(); }
    void OnStorageAmountChange();
    void OnTimeTickComplete();

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void Start() override { SetButtonData(); }

private:
    void ShowReady();

    Countdown countdown;
};
