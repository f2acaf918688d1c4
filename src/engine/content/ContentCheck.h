#pragma once

#include <string>
#include <vector>

#include "engine/scene/ComponentType.h"

class Resources;

struct ContentProblem {
    std::string document;  ///< The resource path.
    std::string message;   ///< "Fryers/Fryer 0: PuriFryer.toolFX: no object "Efect"".
};

/// What a rule is given: the resources to look at, and the list to add to.
struct ContentCheck {
    /// The shipped resources or one package; `resources.Documents("Restaurants/")` lists what it holds itself.
    Resources& resources;
    std::vector<ContentProblem> problems;

    void Report(std::string document, std::string message) {
        problems.push_back({std::move(document), std::move(message)});
    }
};

using ContentRule = void (*)(ContentCheck& check);

/// Reads every document of the resources and then, if all of them are sound, applies the game's rules. It needs an
/// `Engine`, which need not have been started and needs no part of the outside but its resources.
std::vector<ContentProblem> CheckContent(Resources& resources);

bool RegisterContentRule(ContentRule rule);

/// Makes a rule of the game part of every content check.
#define REGISTER_CONTENT_RULE(rule) static const bool ENGINE_PASTE(REGISTERED_, __LINE__) = RegisterContentRule(rule)
