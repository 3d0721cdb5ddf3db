// The machine's two warning lamps, which flash together:
//   kalder::warninglights::FlashWarningLights  flashes both lamps (on time,
//       then off time, starting with on) while active; the phases advance
//       in execute, once per cycle. While outputs are forced the lamps are
//       left alone but the phases go on.
//   kalder::warninglights::KMWarningLights  flashes while source 0 (the
//       warning beacon's horn) or source 1 (the crane external control)
//       asks.
//   KMWarningBeaconActions  the warning beacon's actions of this machine:
//       the horn is the flashing (source 0) for 5000 ms, no beacon output.
//
// Mend: releasing the emergency stop forgets only the horn's request; a
// crane still under external control keeps asking, so its request stays
// and the lamps go on flashing.
#ifndef MISC_WARNINGLIGHTS_H
#define MISC_WARNINGLIGHTS_H

#include <cstdint>

#include "Hw/ZelStopWatch.h"
#include "MotorControlFSM/IWarningBeaconActions.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace kalder::warninglights {

class IFlashWarningLights {
public:
    virtual void setActive(bool on) = 0;

protected:
    ~IFlashWarningLights() = default;
};

class FlashWarningLights : public IFlashWarningLights, public zel::datapoint::IDatapointSubscriber {
public:
    FlashWarningLights(zel::datapoint::BoolDatapoint* leftLamp, zel::datapoint::BoolDatapoint* rightLamp,
                       zel::datapoint::BoolDatapoint* forcedOutputInput, std::int32_t onTimeMs,
                       std::int32_t offTimeMs, ZelStopWatch::TickSource ticks = nullptr);
    ~FlashWarningLights() override;
    FlashWarningLights(const FlashWarningLights&) = delete;
    FlashWarningLights& operator=(const FlashWarningLights&) = delete;

    void setActive(bool on) override;
    // Once per cycle.
    void execute();
    bool isActive() const { return m_active; }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    void lamps(bool on);

    zel::datapoint::BoolDatapoint* m_pLeftLamp;
    zel::datapoint::BoolDatapoint* m_pRightLamp;
    zel::datapoint::BoolDatapoint* m_pForcedOutputInput;
    ZelStopWatch m_onPhase;
    ZelStopWatch m_offPhase;
    std::int32_t m_onTimeMs;
    std::int32_t m_offTimeMs;
    bool m_active = false;
    bool m_forced = false;
};

class IKMWarningLights {
public:
    static constexpr int kHornSource = 0;
    static constexpr int kCraneSource = 1;
    virtual void switchOn(int source) = 0;
    virtual void switchOff(int source) = 0;

protected:
    ~IKMWarningLights() = default;
};

class KMWarningLights : public IKMWarningLights, public zel::datapoint::IDatapointSubscriber {
public:
    // Not owned.
    KMWarningLights(zel::datapoint::BoolDatapoint* emergencyStopInput, IFlashWarningLights* flashLights);
    ~KMWarningLights() override;
    KMWarningLights(const KMWarningLights&) = delete;
    KMWarningLights& operator=(const KMWarningLights&) = delete;

    // A source out of 0..1 is ignored.
    void switchOn(int source) override;
    void switchOff(int source) override;
    bool isRequested(int source) const { return source >= 0 && source <= 1 && m_requests[source]; }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    IFlashWarningLights* m_pFlashLights;
    zel::datapoint::BoolDatapoint* m_pEmergencyStopInput;
    bool m_requests[2] = {false, false};
};

} // namespace kalder::warninglights

class KMWarningBeaconActions : public IWarningBeaconActions {
public:
    static constexpr std::int32_t kHornTimeMs = 5000;
    explicit KMWarningBeaconActions(kalder::warninglights::IKMWarningLights* warningLights)
        : m_pWarningLights(warningLights)
    {
    }
    void setHorn(bool on) override;
    void setBeacon(bool) override {}
    std::int32_t getHornTimeMs(bool) override { return kHornTimeMs; }

private:
    kalder::warninglights::IKMWarningLights* m_pWarningLights;
};

#endif
