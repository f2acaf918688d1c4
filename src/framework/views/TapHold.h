#pragma once

class SceneObject;

/// While held, the controls on and below the object still shield what lies beneath them, but answer no tap. Whatever
/// springs a popup in holds it until it has come to rest, so that a tap meant for what was there before is lost rather
/// than taken by a button that has just arrived under the finger.
void HoldTaps(SceneObject& object, bool held);
