/*
 * Reads a Jsonnet file and its imports into memory, then evaluates from memory alone. The
 * constructor walks the imports depth first, filling `texts` and the fingerprint together.
 * Evaluate later hands the main text to a fresh interpreter, whose import requests come back
 * through Importer and are looked up in `texts`. Both phases find files with Resolve, and its
 * normalised paths are the keys that make them agree.
 */
#include "bake/documents/JsonnetProgram.h"

extern "C" {
#include <libjsonnet.h>
}

#include <cstring>
#include <memory>
#include <regex>

#include "bake/core/BakeError.h"

namespace bake {
namespace {

// Deeper recursion in a program ends its evaluation with an error.
constexpr unsigned MAX_STACK_FRAMES = 2000;
constexpr unsigned MAX_TRACE_LINES = 14;
// By default the collector runs from 1,000 objects on, and takes most of the time.
constexpr unsigned OBJECTS_BEFORE_COLLECTING = 500'000;

/// Jsonnet imports only literal paths, so the text shows them all. One inside a comment does no harm.
std::vector<std::string> ImportsOf(const std::string& text) {
    static const std::regex IMPORT(R"(import(?:str)?[\s(]*@?['"]([^'"\n]+)['"])");
    std::vector<std::string> imports;
    for (size_t at = text.find("import"); at != std::string::npos; at = text.find("import", at + 1)) {
        std::cmatch match;
        // match_continuous holds the match to the word just found, so the expression never scans
        // ahead. From `import 'lib/a.libsonnet'` it captures lib/a.libsonnet, while a mere
        // "important" gives nothing.
        if (std::regex_search(&text[at], match, IMPORT, std::regex_constants::match_continuous)) {
            imports.push_back(match[1]);
        }
    }
    return imports;
}

}  // namespace

/// Answers the interpreter's imports from the texts already read.
struct JsonnetProgram::Importer {
    const JsonnetProgram& program;
    JsonnetVm* vm;

    // The interpreter takes over and frees the buffers its callback returns, so they must come
    // from its own allocator. The extra byte is for the terminating zero.
    char* Copy(const std::string& text) const {
        return std::strcpy(jsonnet_realloc(vm, nullptr, text.size() + 1), text.c_str());
    }

    static char* Import(void* context, const char* folder, const char* import, char** foundAt, int* success) {
        const auto& self = *static_cast<const Importer*>(context);
        // A file that exists on disk but was not read beforehand is refused too, since its text is
        // not in the fingerprint.
        const auto source = self.program.Resolve(folder, import);
        *success = source && self.program.texts.contains(*source);
        // On failure the returned text is taken as the error message.
        if (!*success) return self.Copy("no such file");
        *foundAt = self.Copy(source->string());
        return self.Copy(self.program.texts.at(*source));
    }
};

JsonnetProgram::JsonnetProgram(const fs::path& file, std::vector<fs::path> libraryFolders)
    : file(file.lexically_normal()), libraryFolders(std::move(libraryFolders)) {
    // Uses the normalised member and not the parameter, because Evaluate looks the text up under
    // that same path.
    Read(this->file);
}

void JsonnetProgram::Read(const fs::path& source) {
    inputs.Add(source.string());
    if (texts.contains(source)) return;
    // The entry is made before the imports are followed, so files that import each other end at
    // the check above. The reference stays valid through the recursion because a map never moves
    // its elements.
    const std::string& text = texts[source] = ReadFile(source);
    inputs.Add(text);
    for (const std::string& import : ImportsOf(text)) {
        // An import that is not found is passed over here, and becomes an error only if the
        // evaluation asks for it.
        if (const auto imported = Resolve(source.parent_path(), import)) Read(*imported);
    }
}

std::optional<fs::path> JsonnetProgram::Resolve(const fs::path& importingFolder, const std::string& import) const {
    std::vector folders{importingFolder};
    folders.insert(folders.end(), libraryFolders.begin(), libraryFolders.end());
    for (const fs::path& folder : folders) {
        const fs::path candidate = (folder / import).lexically_normal();
        if (fs::is_regular_file(candidate)) return candidate;
    }
    return std::nullopt;
}

std::string JsonnetProgram::Evaluate() const {
    const std::unique_ptr<JsonnetVm, decltype(&jsonnet_destroy)> vm(jsonnet_make(), jsonnet_destroy);
    // The interpreter keeps a bare pointer to this object, so it must live until the evaluation is
    // over.
    Importer importer{*this, vm.get()};
    jsonnet_import_callback(vm.get(), Importer::Import, &importer);
    jsonnet_max_stack(vm.get(), MAX_STACK_FRAMES);
    jsonnet_max_trace(vm.get(), MAX_TRACE_LINES);
    jsonnet_gc_min_objects(vm.get(), OBJECTS_BEFORE_COLLECTING);

    int failed = 0;
    char* buffer = jsonnet_evaluate_snippet(vm.get(), file.c_str(), texts.at(file).c_str(), &failed);
    // The buffer holds the JSON or, after a failure, the error message. It is copied first because
    // the next call, with size 0, frees it.
    std::string output = buffer;
    jsonnet_realloc(vm.get(), buffer, 0);
    // Cuts trailing line breaks and tabs: "bad\n\t" becomes "bad". If nothing else is there, npos
    // + 1 wraps to 0 and the message is empty.
    if (failed) throw BakeError(file, output.substr(0, output.find_last_not_of("\n\t") + 1));
    return output;
}

}  // namespace bake
