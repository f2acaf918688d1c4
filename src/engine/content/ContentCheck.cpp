/*
 * Loads every document and collects the failures, then runs the registered rules only if there
 * were none, so a rule can rely on documents that load.
 */
#include "engine/content/ContentCheck.h"

#include "engine/content/Resources.h"

namespace {

std::vector<ContentRule>& Rules() {
    // Made on first use, since rules register during static initialisation, in no fixed order
    // across files.
    static std::vector<ContentRule> rules;
    return rules;
}

void ReadEveryDocument(ContentCheck& check) {
    for (const std::string& path : check.resources.Documents()) {
        try {
            check.resources.Load(path);
        } catch (const ContentError& error) {
            const std::string message = error.what();
            // The path has its own field, so a leading copy of it is cut off the message.
            check.Report(path, message.starts_with(path + ": ") ? message.substr(path.size() + 2) : message);
        }
    }
}

}  // namespace

bool RegisterContentRule(ContentRule rule) {
    Rules().push_back(rule);
    return true;
}

std::vector<ContentProblem> CheckContent(Resources& resources) {
    ContentCheck check{resources, {}};
    ReadEveryDocument(check);
    if (!check.problems.empty()) return check.problems;

    for (const ContentRule rule : Rules()) {
        try {
            rule(check);
        } catch (const std::exception& error) {
            // A rule that throws becomes a problem without a document, and the next rules still
            // run.
            check.Report("", error.what());
        }
    }
    return check.problems;
}
