/*
 * Renders the sound sources of a folder to .ogg files by running the folder's `render` script, one
 * process for each source, several at a time. Each result is cached under a fingerprint of all
 * that goes into it: the source, the script and the shared files in lib. The script reads those
 * files from the disk itself, so the fingerprint is taken again after rendering to prove that they
 * stood still.
 */
#include "bake/sound/Sounds.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

#include "bake/core/BakeError.h"
#include "bake/core/Parallel.h"

namespace bake {
namespace {

std::vector<fs::path> FindSources(const fs::path& folder) {
    auto files = FindFiles(folder);
    // Keeps only files directly in the folder, so that a .abc or .sox in lib/ is not rendered as a
    // sound of its own.
    std::erase_if(files, [&](const fs::path& file) {
        return file.parent_path() != folder || (file.extension() != ".abc" && file.extension() != ".sox");
    });
    return files;
}

Fingerprint InputsOf(const fs::path& source) {
    const fs::path folder = source.parent_path();
    Fingerprint inputs("sound 1");
    inputs.Add(source.filename().string()).Add(ReadFile(source)).Add(ReadFile(folder / "render"));
    // Every shared file counts for every source, so a change to one of them renders all sounds
    // anew.
    for (const fs::path& shared : FindFiles(folder / "lib"))
        inputs.Add(shared.filename().string()).Add(ReadFile(shared));
    return inputs;
}

/// Runs `render SOURCE OUTPUT` in the source's folder, with all it prints going to `log`. True if it succeeded.
bool RunScript(const fs::path& source, const fs::path& output, const fs::path& log) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    // Must come after stdout is opened on the log, as it makes stderr a copy of whatever stdout is
    // by then.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // The actions run in the child before the script is looked up, so "./render" is found in the
    // source's folder.
    posix_spawn_file_actions_addchdir_np(&actions, source.parent_path().c_str());

    // The argument list wants writable characters, so these strings are copies that must outlive
    // the spawn.
    std::string script = "./render", sourceName = source.filename(), outputName = output;
    char* const arguments[] = {script.data(), sourceName.data(), outputName.data(), nullptr};
    pid_t child = 0;
    const int error = posix_spawn(&child, script.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number and does not report it through errno.
    if (error) throw BakeError(source.parent_path() / "render", std::strerror(error));

    int status = 0;
    // A script that was ended by a signal has no exit status and counts as failed.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string BakeSound(const fs::path& source, Cache& cache) {
    const Fingerprint inputs = InputsOf(source);
    return cache.Fetch(inputs, [&] {
        const ScratchFile output = cache.Scratch(".ogg"), log = cache.Scratch(".log");
        // A script that reports success but writes no output has failed too. The error carries all
        // that it printed.
        if (!RunScript(source, output.Path(), log.Path()) || !fs::exists(output.Path())) {
            throw BakeError(source, "could not be rendered\n" + ReadFile(log.Path()));
        }
        // A file edited during the rendering would otherwise store a sound under the fingerprint
        // of the older text.
        if (InputsOf(source).Hex() != inputs.Hex()) throw BakeError(source, "changed while it was rendered");
        return ReadFile(output.Path());
    });
}

}  // namespace

ResourceTree BakeSounds(const fs::path& folder, Cache& cache) {
    const auto sources = FindSources(folder);
    auto sounds = ParallelMap(sources, [&](const fs::path& source) { return BakeSound(source, cache); });
    ResourceTree tree;
    for (size_t i = 0; i < sources.size(); ++i) {
        // The extension is dropped, so door.abc and door.sox would both become sounds/door.ogg,
        // and Add fails on the second.
        tree.Add("sounds/" + sources[i].stem().string() + ".ogg", {std::move(sounds[i]), sources[i]});
    }
    return tree;
}

}  // namespace bake
