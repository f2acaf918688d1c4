#pragma once

class Driver;
class Random;

/// From wherever the running game stands, finds a map that scrolls and starts a level from it, by the pointer alone and
/// with no restart. It ends in the shift, once that has loaded, and throws at a dead end.
void FindWayBackAndStartLevel(Driver& game, Random& random);
