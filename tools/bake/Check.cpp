#include "bake/Check.h"

#include <memory>

#include "bake/core/BakeError.h"
#include "engine/Engine.h"
#include "engine/content/ContentCheck.h"
#include "engine/content/Resources.h"
#include "engine/content/Value.h"
#include "engine/outside/ResourceSource.h"

namespace bake {
namespace {

/// Lets the engine read a tree that is still in memory.
class TreeSource final : public ResourceSource {
public:
    explicit TreeSource(const ResourceTree& tree) : files(tree.Files()) {}

    bool Has(const std::string& file) const override { return files.contains(file); }

    std::optional<std::string> Read(const std::string& file) const override {
        return Has(file) ? std::optional(files.at(file).bytes) : std::nullopt;
    }

    std::vector<std::string> List() const override {
        std::vector<std::string> paths;
        for (const auto& [path, file] : files) paths.push_back(path);
        return paths;
    }

private:
    const std::map<std::string, ResourceTree::File>& files;
};

/// Reads every document of the packages over what is shipped, so that the shipped sprites they show are held. A broken
/// package is left to its own check.
std::vector<std::unique_ptr<Resources>> ReadPackages(const std::vector<TreeSource>& packages) {
    std::vector<std::unique_ptr<Resources>> read;
    for (const TreeSource& package : packages) {
        try {
            auto& resources = *read.emplace_back(std::make_unique<Resources>(package, &Resources::Shipped()));
            for (const std::string& path : resources.Documents()) resources.Find(path);
        } catch (const ContentError&) {
        }
    }
    return read;
}

/// The faults of `tree`, which is either `shipped` itself or lies over it. What is shipped is checked with `packages`
/// read, since they may show its sprites.
std::vector<std::string> FaultsOf(const ResourceTree& tree, const ResourceTree& shipped,
                                  const std::vector<const ResourceTree*>& packages) {
    const TreeSource shippedSource(shipped), source(tree);
    const Engine engine({.resources = &shippedSource});
    std::optional<Resources> addition;
    std::vector<TreeSource> packageSources;
    std::vector<std::unique_ptr<Resources>> packagesRead;
    if (&tree != &shipped) {
        addition.emplace(source, &Resources::Shipped());
    } else {
        for (const ResourceTree* package : packages) packageSources.emplace_back(*package);
        packagesRead = ReadPackages(packageSources);
    }

    std::vector<std::string> faults;
    for (const auto& [document, message] : CheckContent(addition ? *addition : Resources::Shipped())) {
        const auto file = tree.Files().find(document + ".json");
        const std::string sourceFile = file == tree.Files().end() ? "" : file->second.source.string() + ": ";
        faults.push_back(sourceFile + document + ": " + message);
    }
    return faults;
}

/// The check reads documents, but of pictures and sounds only their names.
void AddInputs(Fingerprint& inputs, const ResourceTree& tree) {
    for (const auto& [path, file] : tree.Files()) inputs.Add(path).Add(path.ends_with(".json") ? file.bytes : "");
    inputs.Add("end of tree");
}

}  // namespace

void Check(const BakedContent& content, const ResourceTree* base, Cache& cache) {
    const ResourceTree& shipped = base ? *base : content.shipped;
    std::vector trees{&content.shipped};
    for (const Package& package : content.packages) trees.push_back(&package.resources);

    // The classes and the rules are part of this program.
    Fingerprint inputs("check 1");
    inputs.Add(ReadFile("/proc/self/exe"));
    if (base) AddInputs(inputs, *base);
    for (const ResourceTree* tree : trees) AddInputs(inputs, *tree);

    cache.Once(inputs, [&] {
        std::vector<std::string> faults;
        const std::vector packages(trees.begin() + 1, trees.end());
        for (const ResourceTree* tree : trees) {
            std::ranges::move(FaultsOf(*tree, shipped, packages), back_inserter(faults));
        }
        ThrowIfAny(faults);
    });
}

}  // namespace bake
