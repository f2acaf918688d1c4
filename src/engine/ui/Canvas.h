#pragma once

#include "engine/draw/Visual.h"

/// Gives the images, texts and tap areas below it a sorting order; among themselves they lie in the order of the tree.
class Canvas final : public Visual {
public:
    int sortingOrder = 0;
    /// Keeps the object on the whole screen, with reference pixels as its local units.
    bool fitsScreen = false;

    void Fit();

    void Describe(Fields& fields) override;
    void Affect(Inherited& inherited) override { inherited.sortingOrder = sortingOrder; }

protected:
    void Awake() override { Fit(); }
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }
};

/// Fades everything on and below its object, and can let taps pass through it or hold them.
class CanvasGroup final : public Visual {
public:
    float alpha = 1;
    bool takesTaps = true;
    /// When not, the tap areas on and below it still shield what lies beneath them, but a press on them reaches
    /// nothing.
    bool interactable = true;

    void Describe(Fields& fields) override;
    void Affect(Inherited& inherited) override;
};
