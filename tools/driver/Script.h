#pragma once

#include <iosfwd>
#include <string_view>

class Driver;

constexpr std::string_view SCRIPT_HELP = R"(Steps:
  wait SECONDS
  tap X Y         pixels from the top left
  tap "NAME"      the visible object with that name, "PARENT/NAME" or text
  drag X Y X Y
  key NAME        escape, space, q, ...
  type "TEXT"     into the text field that has the focus
  clock HOURS     moves the calendar
  texts           prints every visible text
  shot FILE       writes a PNG
  tutorial [DIR]  follows the next tutorial to its end; given a folder, slowly and with a PNG of every step
  # a comment)";

/// Plays one step a line. Throws, naming the line, at the first step that is malformed or cannot be done.
void PlayScript(Driver& game, std::istream& script, std::ostream& output);
