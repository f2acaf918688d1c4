/*
 * Numbers textures upwards from 1, without going back to earlier numbers.
 */
#include "engine/draw/DrawList.h"

int Texture::NextId() {
    static int last = 0;
    return ++last;
}
