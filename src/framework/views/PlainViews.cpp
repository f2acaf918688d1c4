/*
 * Registers views with next to no logic; the play button only hides its own view.
 */
#include "framework/views/PlainViews.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENTS(MainShopView, HomeView, MainView, MainSceneView);

void MainView::Describe(Fields& fields) {
    BaseView::Describe(fields);
    OPERATION(OnPlayButtonClicked);
}

void MainSceneView::Describe(Fields& fields) { FIELDS(playView); }
