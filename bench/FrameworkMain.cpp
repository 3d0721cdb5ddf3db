// The main of the benchmark programs that run the framework (their
// bench_<name>.cmake sets framework_main): Google Benchmark's main, after
// the framework's hooks are installed as App's main installs them.
#include <benchmark/benchmark.h>

#include "ZelGeneral/can/FrameworkHooks.h"

int main(int argc, char** argv)
{
    installFrameworkHooks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
