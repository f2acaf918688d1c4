#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// Has atlases on the graphics card for as long as its scene lasts. A picture is otherwise decoded when it is first
/// drawn, and a page of an atlas takes several frames' time.
class AtlasPreloader final : public Component {
public:
    std::vector<std::string> atlases;

    void Describe(Fields& fields) override;

protected:
    void Awake() override;
    void Validate() override;
};
