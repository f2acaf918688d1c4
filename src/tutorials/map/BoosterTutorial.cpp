/*
 * Runs three booster lessons through one script on the level popup. LoadSteps of a lesson fills a
 * Lesson with its texts, targets and pick action, and Script turns that into steps. The targets
 * are looked up while the steps are built, so the popup must have its booster views and
 * constraints by then; the pick actions look their booster up again at the tap.
 */
#include "levels/map/popups/LevelPopUpView.h"
#include "play/boosters/BoostManager.h"
#include "play/boosters/BoosterView.h"
#include "tutorials/map/MapTutorial.h"

/// Says on a level's popup what makes the level hard, picks the booster that helps, and presses Play.
class BoosterTutorial : public MapTutorial {
protected:
    // Holds what differs from lesson to lesson. The lessons fill it by field name, and C++ wants
    // those names in the order of declaration, so moving a field here means moving it in the three
    // initializers too.
    struct Lesson {
        // Begins the names of the steps: "BIC" gives BICStepOne to BICStepFour.
        std::string prefix;
        BoosterType boosterType;
        Target booster;
        Step::Action pick;
        Target difficulty;
        std::string warning;
        std::string advice;
    };

    static Target GetMainConstarintPosition() { return Target::PartOf(LevelPopup(), "Terms/Target"); }

    // The enum's value serves as the index, so boosterViews must keep the order of BoosterType.
    // Reordering one without the other would point a lesson at the wrong booster.
    static Ref<BoosterView> ViewOf(BoosterType type) {
        return LevelPopup().boosterHandler->boosterViews.at(static_cast<int>(type));
    }

    static std::vector<Step> Script(const Lesson& lesson) {
        // With none to pick, the tap leads to the shop, and the lesson ends there.
        const auto isOwned = [type = lesson.boosterType] { return BoostManager::OwnedCountOf(type) > 0; };

        // isOwned holds its own copy of the type because the condition outlives this call, while
        // lesson refers to a temporary of LoadSteps. It reads the count when asked, not when the
        // steps are built.
        return {
            Tap(lesson.prefix + "StepOne", lesson.difficulty).Saying(lesson.warning),
            Tap(lesson.prefix + "StepTwo", lesson.booster, lesson.pick).Saying(lesson.advice),
            PressPlay(lesson.prefix + "StepThree").OnlyIf(isOwned),
            Pause(lesson.prefix + "StepFour"),
        };
    }
};

class BoosterInstantCook final : public BoosterTutorial {
    void LoadSteps() override {
        // Points at two things at once, the level's target and constraintGO, joined by With.
        steps = Script({
            .prefix = "BIC",
            .boosterType = BoosterType::InstantCook,
            .booster = GetInstantCookBooesterPos(),
            .pick = OnInstantCookBoosterClick,
            .difficulty = GetMainConstarintPosition().With(LevelPopup().constraintGO),
            .warning = "Oops, a Hard Level. Gonna be Tough to Serve All Customers!",
            .advice = "Let's use InstaCook Booster! It'll cook food instantly!",
        });
    }

    static Target GetInstantCookBooesterPos() { return ViewOf(BoosterType::InstantCook); }
    static void OnInstantCookBoosterClick() { ViewOf(BoosterType::InstantCook)->OnBoosterClick(); }
};

class BoosterBurnProof final : public BoosterTutorial {
    void LoadSteps() override {
        // The rule against burning is a constraint apart from the level's main target, so this
        // lesson points at specialConstraintGO instead.
        steps = Script({
            .prefix = "BPB",
            .boosterType = BoosterType::BurnProof,
            .booster = GetBurnProofBooesterPos(),
            .pick = OnBurnProofBoosterClick,
            .difficulty = LevelPopup().specialConstraintGO,
            .warning = "To Complete the level, You Can't Burn a Single Dish!",
            .advice = "Let's use Burn Proof Booster! Impossible Burn a Dish with It!",
        });
    }

    static Target GetBurnProofBooesterPos() { return ViewOf(BoosterType::BurnProof); }
    static void OnBurnProofBoosterClick() { ViewOf(BoosterType::BurnProof)->OnBoosterClick(); }
};

class BoosterDoubleCoins final : public BoosterTutorial {
    void LoadSteps() override {
        // Here the coins to be earned are the difficulty, so the main target is pointed at alone.
        steps = Script({
            .prefix = "BDC",
            .boosterType = BoosterType::DoubleCoin,
            .booster = GetDoubleCoinBooesterPos(),
            .pick = OnDoubleCoinBoosterClick,
            .difficulty = GetMainConstarintPosition(),
            .warning = "Oops, a Hard Level. Gonna Be Tough to Get All Coins!",
            .advice = "Let's use Paisa Double Booster, to DOUBLE every coin you earn!",
        });
    }

    static Target GetDoubleCoinBooesterPos() { return ViewOf(BoosterType::DoubleCoin); }
    static void OnDoubleCoinBoosterClick() { ViewOf(BoosterType::DoubleCoin)->OnBoosterClick(); }
};

// BoosterTutorial is left out, as it is just the shared base and leaves LoadSteps to these three.
REGISTER_COMPONENTS(BoosterInstantCook, BoosterBurnProof, BoosterDoubleCoins);
