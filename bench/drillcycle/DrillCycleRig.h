// The drilling rig of the drill-cycle bench: the main drill state machine as
// its builder makes it (drill feed control, manual drill feed control, drill
// input, thrust lever, supervisions and the rest) with the rotation motor,
// the thrust and lube motor machines, the warning beacon and the motor
// resources, over the rig's database items (CountingDataBase.h) through the
// database's datapoint server. The drill context's other parts stand in as
// small fixed answers: the diagnostics permit, the drive follows, the
// cylinders' rod pressure follows the pressure valve.
//
// The constructor runs the rig from pump off through rotation start to
// feeding forward with rotation (DSSDrillForwardFeedAndRota) with the drill
// feed control regulating on the pressure valve; failure names the step
// that did not happen (empty when the rig drills). cycle runs one sync
// cycle of the drill context: the rotation motor, the motor machines, the
// beacon, the main drill state machine, then the events the cycle published
// and the change mails of the items it wrote.
#ifndef BENCH_DRILLCYCLE_DRILLCYCLERIG_H
#define BENCH_DRILLCYCLE_DRILLCYCLERIG_H

#include <cstdint>
#include <memory>
#include <string>

namespace drillbench {

class DrillCycleRig {
public:
    // The PC build's sync cycle.
    static constexpr std::uint32_t kCycleMs = 200;

    DrillCycleRig();
    ~DrillCycleRig();
    DrillCycleRig(const DrillCycleRig&) = delete;
    DrillCycleRig& operator=(const DrillCycleRig&) = delete;

    // Like the drill context, the rig lives for the program: its objects
    // stay subscribed to their items, so it is never destroyed.
    const std::string& failure() const { return m_failure; }
    void cycle();
    // Feeding forward with rotation, the drill feed control active.
    bool isDrilling() const;
    std::string stateName() const;
    double pressureActuation() const;

private:
    std::string startDrilling();

    struct Parts;
    std::unique_ptr<Parts> m_parts;
    std::string m_failure;
};

} // namespace drillbench

#endif
