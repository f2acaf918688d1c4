// Runs the benchmarks, with those of a scene made for every region and restaurant that has been built so far.

#include <benchmark/benchmark.h>

#include "Benchmarks.h"
#include "driver/Atlas.h"

#include <string>

int main(int count, char** arguments) {
    if (count == 4 && std::string(arguments[1]) == "--resident-memory") {
        return MeasureResidentMemory(arguments[2], std::stoi(arguments[3]));
    }
    benchmark::Initialize(&count, arguments);
    if (benchmark::ReportUnrecognizedArguments(count, arguments)) return 1;
    const Atlas atlas = Atlas::Read();
    RegisterKitchenBenchmarks(atlas);
    RegisterLoadingBenchmarks(atlas);
    RegisterMapBenchmarks(atlas);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
