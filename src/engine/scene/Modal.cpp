/*
 * Enabling pushes the object as a modal on the scheduler; disabling removes it.
 */
#include "engine/scene/Modal.h"

#include "engine/scene/Scheduler.h"

REGISTER_COMPONENTS(Modal);

void Modal::OnEnable() { Scheduler::Current().PushModal(Object()); }

void Modal::OnDisable() { Scheduler::Current().RemoveModal(Object()); }
