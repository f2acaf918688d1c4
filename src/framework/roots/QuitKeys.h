#pragma once

/// Whether Escape or Q went down in this frame, with no tutorial running and no loading screen showing.
bool QuitKeyWentDown();
