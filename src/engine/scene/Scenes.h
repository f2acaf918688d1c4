#pragma once

/// Switches between the scenes, which are the resources "Scenes/0", "Scenes/1" and so on.
namespace Scenes {

/// Replaces the current scene at the start of the next frame. Of two requests in one frame the later holds.
void Load(int buildIndex);
/// Ends the scene at the start of the next frame, if it is the current one, and leaves only the survivors.
void Unload(int buildIndex);
/// Whether a request is still waiting.
bool IsSwitching();
/// The build index, or -1 when there is no scene or it was loaded by path.
int Current();

}  // namespace Scenes
