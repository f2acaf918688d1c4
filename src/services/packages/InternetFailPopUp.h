#pragma once

#include "framework/views/BaseView.h"

class LoadingView;

/// Says that there is no connection, and freezes the game until it is answered.
class InternetFailPopUp final : public BaseView {
public:
    Ref<LoadingView> loadingView;
    /// The start screen's Retry tests the connection again; elsewhere it fetches the packages.
    Ref<SceneObject> startScreenRetry;
    Ref<SceneObject> mapRetry;

    /// Shows the one popup of the persistent interface.
    static void Show();
    /// For a level or a shop whose package failed to come: its Cancel only closes it.
    static void ShowAfterTap();

    void ShowView() override;
    void HideView() override;
    void OnRetryClicked();
    void OnCancelClicked();
    void OnRetryFromMainSceneClicked();

    void Describe(Fields& fields) override;

private:
    static void ShowOf(bool afterTap);

    bool isAfterTap = false;
};
