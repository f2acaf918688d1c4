#pragma once

#include "framework/views/BaseView.h"

// Views that only give a part of a scene its name.

class MainShopView final : public BaseView {};

class HomeView final : public Component {};

class MainView final : public BaseView {
public:
    void OnPlayButtonClicked() { HideView(); }

    void Describe(Fields& fields) override;
};

class MainSceneView final : public Component {
public:
    Ref<SceneObject> playView;

    void Describe(Fields& fields) override;
};
