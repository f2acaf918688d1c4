/*
 * Describes a material's fields and looks up its named floats, giving the caller's `absent` for an
 * unknown name.
 */
#include "engine/draw/Material.h"

#include "engine/content/Fields.h"

REGISTER_COMPONENTS(Material);

void Material::Describe(Fields& fields) { FIELDS(floats, mainTextureOffset, additive); }

float Material::GetFloat(const std::string& name, float absent) const {
    const auto found = floats.find(name);
    return found == floats.end() ? absent : found->second;
}
