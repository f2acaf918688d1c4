/*
 * Reads a script line by line and turns each step into calls on the driver. PlayScript skips empty
 * and comment lines, Play picks the action by the first word, and Line hands out the remaining
 * words as the action asks for them. Failures travel up as DriverError and gain the line's number
 * and text on the way.
 */
#include "driver/Script.h"

#include <fmt/core.h>

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "driver/Driver.h"
#include "driver/TutorialFollower.h"
#include "tutorials/Step.h"

namespace {

/// One line of a script, read word by word.
class Line {
public:
    explicit Line(const std::string& line) : words(line) {}

    bool IsOver() { return Next() == EOF || Next() == '#'; }
    bool HasQuotedWord() { return Next() == '"'; }

    std::string Word() {
        std::string word;
        // Takes a bare word up to the next blank, or a quoted one with its blanks, so "Gift
        // Screen" in quotes comes out as one word.
        if (!(words >> std::quoted(word))) throw DriverError("a word is missing");
        return word;
    }

    float Number() {
        float number = 0;
        if (!(words >> number)) throw DriverError("a number is missing");
        return number;
    }

    Vec2 Point() {
        const float x = Number();
        return {x, Number()};
    }

private:
    // Skips blanks and looks at the next character without taking it, so it can be asked
    // repeatedly.
    int Next() { return (words >> std::ws).peek(); }

    std::istringstream words;
};

Key KeyOf(const std::string& name) {
    const Key key = KeyNamed(name);
    if (key == Key::NONE) throw DriverError("there is no such key");
    return key;
}

void PrintTexts(Driver& game, std::ostream& output) {
    for (std::string text : game.Texts()) {
        std::ranges::replace(text, '\n', ' ');
        output << text << std::endl;
    }
}

void PlayTutorial(Driver& game, Line& step) {
    if (step.IsOver()) return FollowTutorial(game, Pace::FAST);
    const std::filesystem::path folder = step.Word();
    FollowTutorial(game, Pace::SLOW, [&](const Step& shown) { game.Shot(folder / (shown.name + ".png")); });
}

void Play(Driver& game, Line& step, std::ostream& output) {
    const std::string verb = step.Word();
    if (verb == "wait") {
        game.Wait(step.Number());
    } else if (verb == "tap") {
        step.HasQuotedWord() ? game.Tap(step.Word()) : game.Tap(step.Point());
    } else if (verb == "drag") {
        // Read in a statement of its own, because C++ does not fix the order in which arguments
        // are evaluated, and the two points could change places.
        const Vec2 from = step.Point();
        game.Drag(from, step.Point());
    } else if (verb == "key") {
        game.Key(KeyOf(step.Word()));
    } else if (verb == "type") {
        game.Type(step.Word());
    } else if (verb == "clock") {
        game.MoveClock(step.Number());
    } else if (verb == "texts") {
        PrintTexts(game, output);
    } else if (verb == "tutorial") {
        PlayTutorial(game, step);
    } else if (verb == "shot") {
        game.Shot(step.Word());
    } else {
        throw DriverError("there is no such step");
    }
    // Checked after the step has run: tap 10 20 30 taps first and then throws.
    if (!step.IsOver()) throw DriverError("there are too many words");
}

}  // namespace

void PlayScript(Driver& game, std::istream& script, std::ostream& output) {
    int number = 0;
    for (std::string line; std::getline(script, line);) {
        ++number;
        try {
            // Skipped lines are counted too, so the number in an error fits the script.
            if (Line step(line); !step.IsOver()) Play(game, step, output);
        } catch (const DriverError& error) {
            throw DriverError(fmt::format("line {}, {}: {}", number, line, error.what()));
        }
    }
}
