#pragma once

// The sanitizers bring allocation functions of their own, and check that each is paired with its release.
#ifndef __SANITIZE_ADDRESS__

/// How often this thread has called `new`.
long AllocationsSoFar();

#endif
