#pragma once

#include <atomic>
#include <functional>
#include <string>

#include "bake/core/Files.h"
#include "bake/core/Fingerprint.h"

namespace bake {

/// The results of earlier steps, one file for each fingerprint. Entries appear whole and never change, so any number
/// of bakes may share a folder.
class Cache {
public:
    explicit Cache(const fs::path& folder);

    /// What `make` returns, or returned when it last ran for this fingerprint. A failure is not kept.
    std::string Fetch(const Fingerprint& inputs, const std::function<std::string()>& make);

    /// Runs a check unless it has already passed for this fingerprint.
    void Once(const Fingerprint& inputs, const std::function<void()>& check);

    /// For steps that can only write their result to a file.
    ScratchFile Scratch(std::string_view extension) const;

    /// How many results had to be made.
    int Misses() const { return misses; }

    /// Deletes the entries that no bake has used for a week.
    void Prune() const;

private:
    fs::path EntryFor(const Fingerprint& inputs) const;

    fs::path folder;
    std::atomic<int> misses = 0;
};

}  // namespace bake
