// km::allockey::KMAllocKeyDataObj: the inputs of the operating-mode machine
// from the drill context's datapoints. The five running and active flags
// are cached from their change notifications (false until the first); the
// allocating panel and the lever centring are read at each question.
#ifndef OPERATOR_KMALLOCKEYDATAOBJ_H
#define OPERATOR_KMALLOCKEYDATAOBJ_H

#include "MainDrillFSM/LeverStatus.h"
#include "Operator/IKMAllocKeyDataObj.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace km::allockey {

class KMAllocKeyDataObj : public IKMAllocKeyDataObj, public zel::datapoint::IDatapointSubscriber {
public:
    // Nothing is owned; the five flags are subscribed here.
    KMAllocKeyDataObj(ruDedu::ILeverStatus* leverStatus, zel::datapoint::BoolDatapoint* thrustMotorRunning,
                      zel::datapoint::BoolDatapoint* hydDriveRunning, zel::datapoint::BoolDatapoint* dieselEngineOn,
                      zel::datapoint::BoolDatapoint* drillingActive, zel::datapoint::BoolDatapoint* operatorThrustOn,
                      zel::datapoint::LongDatapoint* allocatingPanel);
    ~KMAllocKeyDataObj() override;
    KMAllocKeyDataObj(const KMAllocKeyDataObj&) = delete;
    KMAllocKeyDataObj& operator=(const KMAllocKeyDataObj&) = delete;

    bool isThrustOrDriveRunning() const override;
    bool isThrustMotorRunning() const override;
    bool isDieselEngineOn() const override;
    bool areLeversCentered() const override;
    bool isDrillingOrThrustOn() const override;
    std::int32_t getAllocatingPanel() const override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    static constexpr int kFlags = 5;

    ruDedu::ILeverStatus* m_pLeverStatus;
    zel::datapoint::LongDatapoint* m_pAllocatingPanel;
    bool m_cached[kFlags] = {false, false, false, false, false};
    zel::datapoint::FollowedDatapoints m_watch{this};
};

} // namespace km::allockey

#endif
