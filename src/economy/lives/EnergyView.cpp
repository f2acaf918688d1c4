/*
 * Hides the energy panel a set number of seconds after its operation is called; nothing here shows
 * it again.
 */
#include "economy/lives/EnergyView.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENTS(EnergyView);

void EnergyView::Describe(Fields& fields) {
    REQUIRED_FIELDS(energyTimePanel);
    FIELDS(popDisplayTimeLimit);
    OPERATION(OnEnergyTimePanel);
}

void EnergyView::OnEnergyTimePanel() {
    After(popDisplayTimeLimit, [this] { energyTimePanel->SetActive(false); });
}
