#pragma once

#include <string>

struct Atlas;

// The benchmarks that are made for each region and restaurant that has been built.

void RegisterKitchenBenchmarks(const Atlas& atlas);
void RegisterLoadingBenchmarks(const Atlas& atlas);
void RegisterMapBenchmarks(const Atlas& atlas);

/// Brings a program that has run nothing else to the scene ("map", "regions", "kitchen" or "shop") of a player at the
/// level, and prints what it has in memory there, now and at most, in megabytes.
int MeasureResidentMemory(const std::string& way, int level);
