#pragma once

#include "play/kitchen/CookingTool.h"

class ServingPlateHandler;

/// The usual tool: a tap moves cooked food on to the plates, a double tap throws burnt food away.
class StandardCookingTool : public CookingTool {
public:
    Ref<ServingPlateHandler> servingPlateHandler;

    void HandleReferences() override;
    void StartCooking(Eatable& item) override;
    void OnCookingDone() override;
    void OnClicked() override;

protected:
    /// All of `StartCooking` but the sound, for a tool that makes another.
    void Cook(Eatable& item);
    /// Puts the food where it cooks, under the tool. It keeps its own size.
    virtual void Lay(Eatable& item);
    /// `Lay` for a tool whose food is drawn at the tool's size.
    void LayAtToolSize(Eatable& item);
    /// `Lay` for a tool whose food first takes the tool's own scale, with no parent yet.
    void LayAtToolScale(Eatable& item);
    /// Offers the cooked food to the plates, and says whether it has left the tool.
    virtual bool HandOn();
    /// The effects of food that is done and cannot burn.
    virtual void ShowSafelyCooked();
};
