#pragma once

/// Whether Escape or Q went down in this frame, with no loading screen showing and no tutorial running, or only one
/// that is handing its shift back.
bool QuitKeyWentDown();
