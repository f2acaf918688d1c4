#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"

/// Changes how the sprites that name it are drawn. It sits on an object of a scene or template.
class Material final : public Component {
public:
    /// From 0 to 1: only a disc around the sprite's centre shows, which at 1 has reached its edges.
    static constexpr const char* FILL = "_Fill";

    std::map<std::string, float> floats;
    /// Slides the picture round inside its frame, in shares of its size.
    Vec2 mainTextureOffset{0};
    /// Adds light instead of covering.
    bool additive = false;

    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    float GetFloat(const std::string& name, float absent = 0) const;

    void Describe(Fields& fields) override;
};
