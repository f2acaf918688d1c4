#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

/// Runs the real bake program on a small content folder of the test's own.
class BakeFixture : public testing::Test {
protected:
    using Sources = std::map<std::string, std::string>;

    BakeFixture();
    ~BakeFixture() override;

    /// Paths are from the content folder.
    void Write(const Sources& sources) const;
    /// True if the bake succeeded. What it printed is left in `output`.
    bool Bake(const std::string& environment = "");
    /// A file by its path from `folder`, such as "resources/sprites.json".
    std::string Read(const std::string& path) const;
    bool Exists(const std::string& path) const { return std::filesystem::exists(folder / path); }

    static std::string Sheet(const std::string& body);
    /// A sprite of one colour, 8 pixels each way.
    static std::string Square(const std::string& id, const std::string& fill = "red");

    std::filesystem::path folder;
    std::string output;
};
