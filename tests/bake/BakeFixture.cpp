/*
 * Gives a test a temporary folder of its own and runs the bake program in it as a child process.
 * Sources go under content, and the results and the log land beside it, so a test calls Write,
 * then Bake, then Read.
 */
#include "bake/BakeFixture.h"

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

BakeFixture::BakeFixture() {
    std::string pattern = fs::temp_directory_path() / "bake-test-XXXXXX";
    // mkdtemp replaces the X's in place, so the pattern must be a writable string, and it holds
    // the real name only after the call.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    folder = pattern;
}

BakeFixture::~BakeFixture() { fs::remove_all(folder); }

void BakeFixture::Write(const Sources& sources) const {
    // Files are added or overwritten, and those of earlier calls stay. A test that wants one gone
    // has to delete it.
    for (const auto& [path, text] : sources) {
        const fs::path file = folder / "content" / path;
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
        // A script needs the right to be executed before the bake can run it.
        if (text.starts_with("#!")) fs::permissions(file, fs::perms::owner_all);
    }
}

bool BakeFixture::Bake(const std::string& environment) {
    // The bake program is expected in the same folder as the running test program, whose path
    // Linux gives through /proc/self/exe.
    const fs::path program = fs::canonical("/proc/self/exe").replace_filename("bake");
    const auto command = fmt::format("cd '{}' && {} '{}' --content content --out resources --cache cache >output 2>&1",
                                     folder.string(), environment, program.string());
    const bool succeeded = std::system(command.c_str()) == 0;
    output = Read("output");
    return succeeded;
}

std::string BakeFixture::Read(const std::string& path) const {
    std::ostringstream bytes;
    // A missing file gives an empty text and no error, so a test that must tell the two apart uses
    // Exists.
    bytes << std::ifstream(folder / path, std::ios::binary).rdbuf();
    return bytes.str();
}

std::string BakeFixture::Sheet(const std::string& body) {
    return "<svg xmlns='http://www.w3.org/2000/svg'>\n" + body + "\n</svg>";
}

std::string BakeFixture::Square(const std::string& id, const std::string& fill) {
    return fmt::format("<g id='{}' data-box='0 0 8 8'><rect width='8' height='8' fill='{}'/></g>", id, fill);
}
