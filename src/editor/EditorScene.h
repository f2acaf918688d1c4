#pragma once

/// The level editor's scene, which no scene of the game loads.
constexpr const char* EDITOR_SCENE = "Scenes/Editor";
