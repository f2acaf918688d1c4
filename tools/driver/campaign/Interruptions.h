#pragma once

#include <string_view>

#include "driver/TutorialFollower.h"

/// Deals with one thing that has come between the player and the game: a loading screen, an advertisement, a tutorial,
/// the calendar or a plea for a rating. False when there is none.
bool AnswerInterruption(Driver& game, Pace pace);

/// Taps a control as a player does, and waits for what that sets moving.
void Choose(Driver& game, std::string_view name);
/// The same, if a press can reach it.
bool ChooseIfReached(Driver& game, std::string_view name);
