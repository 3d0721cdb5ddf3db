// The pipe loader's on-off drives, each a pair of valves. activateFirst and
// activateSecond drive one valve of the pair and return true when they
// did; deactivate switches both off. While the pipe loader's outputs are
// forced nothing is written; without the permission to move both go off.
//
// KMPipeloaderClamp: first closes, second opens the clamp.
// KMPipeloaderPlunge: first up, second down; each notes in
// DBI_PLUNGE_POS_STORAGE whether the plunge pressure reached
// DBI_PLUNGE_PRESSURE_LIMIT (1 at the upper end, 2 at the lower end, else
// 0). A limit of 0 or less marks no end position.
// KMPipeloaderPlungeGripper: first closes; second opens only while the
// plunge is at its upper end (DBI_PLUNGE_POS_STORAGE 1).
#ifndef PIPELOADER_PIPELOADERDIGITALSIGNALS_H
#define PIPELOADER_PIPELOADERDIGITALSIGNALS_H

#include <cstdint>

#include "Misc/IMovingMechanicsCommonDataSupplier.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace kalder::pipeloader {

class IDigitalPipeloaderSignal {
public:
    virtual ~IDigitalPipeloaderSignal() = default;
    virtual bool activateFirst() = 0;
    virtual bool activateSecond() = 0;
    virtual void deactivate() = 0;
};

// Runs the drive a command value (1 first, 2 second, else off) chooses.
bool applyCommand(IDigitalPipeloaderSignal& signal, int command);

// The valve pair of a drive; both written off at construction.
class ValvePair {
public:
    ValvePair(zel::datapoint::BoolDatapoint* first, zel::datapoint::BoolDatapoint* second,
              IMovingMechanicsCommonDataSupplier* commonData);
    // One valve on and the other off with the permission to move, else
    // both off; nothing while forced. True when a valve was switched on.
    bool drive(bool first);
    void off();
    bool isForced() const { return m_pCommonData->isForcedOutput(); }

private:
    zel::datapoint::BoolDatapoint* m_pFirst;
    zel::datapoint::BoolDatapoint* m_pSecond;
    IMovingMechanicsCommonDataSupplier* m_pCommonData;
};

class KMPipeloaderClamp : public IDigitalPipeloaderSignal {
public:
    KMPipeloaderClamp(zel::datapoint::BoolDatapoint* closeOutput, zel::datapoint::BoolDatapoint* openOutput,
                      IMovingMechanicsCommonDataSupplier* commonData)
        : m_valves(closeOutput, openOutput, commonData)
    {
    }
    bool activateFirst() override { return m_valves.drive(true); }
    bool activateSecond() override { return m_valves.drive(false); }
    void deactivate() override { m_valves.off(); }

private:
    ValvePair m_valves;
};

class KMPipeloaderPlunge : public IDigitalPipeloaderSignal, public zel::datapoint::IDatapointSubscriber {
public:
    KMPipeloaderPlunge(zel::datapoint::BoolDatapoint* upOutput, zel::datapoint::BoolDatapoint* downOutput,
                       zel::datapoint::FloatDatapoint* pressure, zel::datapoint::FloatDatapoint* pressureLimit,
                       zel::datapoint::LongDatapoint* positionStorage, IMovingMechanicsCommonDataSupplier* commonData);
    ~KMPipeloaderPlunge() override;
    KMPipeloaderPlunge(const KMPipeloaderPlunge&) = delete;
    KMPipeloaderPlunge& operator=(const KMPipeloaderPlunge&) = delete;

    bool activateFirst() override { return move(true); }
    bool activateSecond() override { return move(false); }
    void deactivate() override { m_valves.off(); }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    bool move(bool up);

    ValvePair m_valves;
    zel::datapoint::FloatDatapoint* m_pPressure;
    zel::datapoint::FloatDatapoint* m_pPressureLimit;
    zel::datapoint::LongDatapoint* m_pPositionStorage;
    double m_pressureLimit = 0.0;
};

class KMPipeloaderPlungeGripper : public IDigitalPipeloaderSignal, public zel::datapoint::IDatapointSubscriber {
public:
    static constexpr std::int32_t kPlungeAtUpperEnd = 1;

    KMPipeloaderPlungeGripper(zel::datapoint::BoolDatapoint* closeOutput, zel::datapoint::BoolDatapoint* openOutput,
                              zel::datapoint::LongDatapoint* positionStorage,
                              IMovingMechanicsCommonDataSupplier* commonData);
    ~KMPipeloaderPlungeGripper() override;
    KMPipeloaderPlungeGripper(const KMPipeloaderPlungeGripper&) = delete;
    KMPipeloaderPlungeGripper& operator=(const KMPipeloaderPlungeGripper&) = delete;

    bool activateFirst() override { return m_valves.drive(true); }
    bool activateSecond() override;
    void deactivate() override { m_valves.off(); }

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    ValvePair m_valves;
    zel::datapoint::LongDatapoint* m_pPositionStorage;
    std::int32_t m_position = 0;
};

} // namespace kalder::pipeloader

#endif
