/*
 * Registers two components whose whole behaviour is in the header.
 */
#include "services/shells/Analytics.h"

REGISTER_COMPONENTS(DataTracking, BackEnd);
