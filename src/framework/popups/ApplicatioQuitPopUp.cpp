/*
 * Enabling and disabling the popup drive the tutorial's overlay, so that no button handler has to
 * restore it, while Yes just asks the engine to quit.
 */
#include "framework/popups/ApplicatioQuitPopUp.h"

#include "engine/Engine.h"
#include "engine/content/Fields.h"
#include "tutorials/TutorialManager.h"

REGISTER_COMPONENTS(ApplicatioQuitPopUp);

void ApplicatioQuitPopUp::Describe(Fields& fields) {
    BaseView::Describe(fields);
    OPERATION(OnYes);
    OPERATION(OnNo);
    OPERATION(OnClose);
}

void ApplicatioQuitPopUp::OnYes() { Engine::Current().RequestQuit(); }

void ApplicatioQuitPopUp::CheckIfTutorial(bool val) { TutorialManager::SetOverlayShown(val); }
