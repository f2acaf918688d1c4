#pragma once

#include <string>
#include <string_view>

namespace bake {

/// A hash of everything that goes into one step of the bake.
class Fingerprint {
public:
    /// `recipe` names the step and its revision, as in "sprite 1". Raise the number when the step's code changes
    /// what it makes.
    explicit Fingerprint(std::string_view recipe) { Add(recipe); }

    Fingerprint& Add(std::string_view bytes);
    std::string Hex() const;

private:
    std::string digests;
};

}  // namespace bake
