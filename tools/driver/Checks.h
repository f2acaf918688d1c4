#pragma once

class Driver;

/// Whether the loading screen shows.
bool IsLoading();
/// Whether that scene is loaded, and its loading screen has gone.
bool IsInScene(int scene);
/// Throws the first error in the game's log that was not expected.
void ThrowIfErrorWasLogged(const Driver& game);
