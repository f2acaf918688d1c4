#include "levels/assembly/StandIn.h"

#include "engine/content/Fields.h"
#include "levels/assembly/Loader.h"

REGISTER_COMPONENTS(StandIn);

void StandIn::Describe(Fields& fields) { REQUIRED_FIELDS(slot); }

// Loading the kitchen has destroyed the slots that are not open yet.
void StandIn::Start() { Object().SetActive(!slot); }
