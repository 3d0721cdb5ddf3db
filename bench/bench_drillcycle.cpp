// One sync cycle of the drill context while the rig drills: the main drill
// state machine feeding forward with rotation (DSSDrillForwardFeedAndRota),
// the drill feed control regulating on the pressure valve, the rotation
// motor, the thrust and lube motor machines and the warning beacon, over
// the rig's database items (drillcycle/DrillCycleRig.h).
//
// Baseline: the same item reads and writes, one by one, through
// DataBaseAccess on the same database: the accesses of one recorded cycle
// made again (drillcycle/CountingDataBase.h). The ratio shows what the
// cycle costs beyond touching its items.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "drillcycle/CountingDataBase.h"
#include "drillcycle/DrillCycleRig.h"

namespace {

struct Recorded {
    std::unique_ptr<drillbench::DrillCycleRig> rig;
    std::vector<drillbench::Access> accesses;
    std::uint64_t reads = 0;
    std::uint64_t writes = 0;
};

// The rig, built once, and the accesses of one of its cycles.
Recorded& recorded()
{
    static Recorded* s_recorded = [] {
        // Never destroyed, like the drill context (DrillCycleRig.h).
        auto* r = new Recorded();
        r->rig = std::make_unique<drillbench::DrillCycleRig>();
        if (!r->rig->failure().empty()) {
            std::fprintf(stderr, "drill cycle rig: %s\n", r->rig->failure().c_str());
            std::exit(1);
        }
        drillbench::AccessCounter& counter = drillbench::benchDataBase().counter();
        const std::uint64_t reads = counter.reads;
        const std::uint64_t writes = counter.writes;
        counter.startRecording();
        r->rig->cycle();
        counter.stopRecording();
        r->reads = counter.reads - reads;
        r->writes = counter.writes - writes;
        r->accesses = counter.log();
        return r;
    }();
    return *s_recorded;
}

void reportAccesses(benchmark::State& state, const Recorded& r)
{
    state.counters["reads"] = static_cast<double>(r.reads);
    state.counters["writes"] = static_cast<double>(r.writes);
}

void BM_DrillCycle(benchmark::State& state)
{
    Recorded& r = recorded();
    for (auto _ : state) {
        r.rig->cycle();
    }
    if (!r.rig->isDrilling()) {
        state.SkipWithError(("the rig stopped drilling: " + r.rig->stateName()).c_str());
    }
    reportAccesses(state, r);
    state.counters["pressure"] = r.rig->pressureActuation();
}
BENCHMARK(BM_DrillCycle)->Unit(benchmark::kMicrosecond);

void BM_ItemAccessBaseline(benchmark::State& state)
{
    Recorded& r = recorded();
    DataBaseAccess& access = drillbench::benchAccess();
    std::uint64_t refused = 0;
    for (auto _ : state) {
        refused += drillbench::replay(access, r.accesses);
    }
    if (refused != 0) {
        state.SkipWithError("the database refused accesses of the recorded cycle");
    }
    reportAccesses(state, r);
}
BENCHMARK(BM_ItemAccessBaseline)->Unit(benchmark::kMicrosecond);

} // namespace
