#pragma once

#include <string>

#include "framework/views/BaseView.h"
#include "framework/views/OneChoice.h"

class GameOverPopUp_New;
class PopUpInOutAnimation;
class Text;

/// Offers to rescue a lost shift, for an owned booster or for gems. It takes one answer.
class OfferPopup : public BaseView {
public:
    enum class Payment { BOOSTER, GEMS };

    Ref<GameOverPopUp_New> gameOverPopup_new;
    Ref<Text> boosterPriceText;

    virtual int OwnedCount() const = 0;
    void Load(Payment type);
    void OnOk();
    void OnClose();
    void OnBoosterDeclined();

    void Describe(Fields& fields) override;

protected:
    /// What tells one offer from another.
    struct Terms {
        int priceInGems;
        std::string pricePrefix;
        /// The real seconds from being taken until it is switched off.
        float hideAfter;
    };

    /// What each offer names after itself: the count of owned boosters, and the two ways of paying, of which one
    /// shows: the first when a booster is owned, the second with the price.
    struct Parts {
        Ref<SceneObject>& counter;
        Ref<Text>& counterText;
        Ref<SceneObject>& availableObject;
        Ref<SceneObject>& notAvailableObject;
    };

    explicit OfferPopup(Terms terms) : terms(std::move(terms)) {}
    virtual Parts Own() = 0;
    virtual void SetOwnedCount(int count) = 0;
    virtual void Grant() = 0;
    virtual void AnimateIn() = 0;
    virtual void AnimateOut() = 0;
    /// Fires a trigger of the animator that the panels share.
    void Trigger(const std::string& name);

private:
    void Pay();

    Terms terms;
    Payment popupType = Payment::BOOSTER;
    OneChoice answer;
};

/// Three more customers.
class ExtraCustomerPopup final : public OfferPopup {
public:
    Ref<SceneObject> extraCustomersCounter;
    Ref<Text> extraCustomersCounterText;
    Ref<SceneObject> extraCustomersAvailableObject;
    Ref<SceneObject> extraCustomersrNotAvailableObject;

    ExtraCustomerPopup();
    int OwnedCount() const override;
    void UseExtraCustomer();
    void Describe(Fields& fields) override;

protected:
    Parts Own() override {
        return {extraCustomersCounter, extraCustomersCounterText, extraCustomersAvailableObject,
                extraCustomersrNotAvailableObject};
    }
    void SetOwnedCount(int count) override;
    void Grant() override { UseExtraCustomer(); }
    void AnimateIn() override { Trigger("Extra Customers Panel - In"); }
    void AnimateOut() override { Trigger("Extra Customers Panel - Out"); }
};

/// Thirty more seconds.
class ExtraTimePopup final : public OfferPopup {
public:
    Ref<SceneObject> extraTimerCounter;
    Ref<Text> extraTimerCounterText;
    Ref<SceneObject> extraTimerAvailableObject;
    Ref<SceneObject> extraTimerNotAvailableObject;

    ExtraTimePopup();
    int OwnedCount() const override;
    void UseExtraTime();
    void Describe(Fields& fields) override;

protected:
    Parts Own() override {
        return {extraTimerCounter, extraTimerCounterText, extraTimerAvailableObject, extraTimerNotAvailableObject};
    }
    void SetOwnedCount(int count) override;
    void Grant() override { UseExtraTime(); }
    void AnimateIn() override { Trigger("Extra Time Panel - In"); }
    void AnimateOut() override { Trigger("Extra Time Panel - Out"); }
};

/// Forgives one break of the special rule.
class SecondChancePopup final : public OfferPopup {
public:
    Ref<SceneObject> secondChanceCounter;
    Ref<Text> secondChanceCounterText;
    Ref<SceneObject> secondChanceAvailableObject;
    Ref<SceneObject> secondChanceNotAvailableObject;
    Ref<PopUpInOutAnimation> secondChanceAnimation;

    SecondChancePopup();
    int OwnedCount() const override;
    void UseSecondChance();
    void Describe(Fields& fields) override;

protected:
    Parts Own() override {
        return {secondChanceCounter, secondChanceCounterText, secondChanceAvailableObject,
                secondChanceNotAvailableObject};
    }
    void SetOwnedCount(int count) override;
    void Grant() override { UseSecondChance(); }
    void AnimateIn() override;
    void AnimateOut() override;
};
