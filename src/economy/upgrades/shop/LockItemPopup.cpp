/*
 * Writes the required level into the message, then shows the popup; level 7 gives "Reach Level 7
 * to unlock".
 */
#include "economy/upgrades/shop/LockItemPopup.h"

#include "engine/content/Fields.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENTS(LockItemPopup);

void LockItemPopup::Describe(Fields& fields) {
    BaseView::Describe(fields);
    REQUIRED_FIELDS(levelNoText);
    OPERATION(Ok);
}

void LockItemPopup::ShowLockMessage(int levelno) {
    levelNoText->text = "Reach Level " + std::to_string(levelno) + " to unlock";
    ShowView();
}
