// kalder::wrenches::LockableWrenchPart: a jaw part of the upper worktable
// wrench, whose two parts share one hydraulic lock (front user 0, rear
// user 1).
//
// Closing drives the close valve until the part's closed sensor is on; then
// the part asks the lock to lock once the other part is closed too, and the
// outputs go off once the lock is locked. Opening unlocks the lock first and
// then drives the open valve until the opened sensor is on (or on regardless
// while DBI_IGNORE_WRENCH_OPEN_SENSOR_WHEN_OPENING is set). Closed needs the
// lock locked while DBI_REQUIRE_UPPER_WRENCH_LOCKED_TO_CONSIDER_IT_CLOSED is
// set; opened always needs it unlocked.
#ifndef WRENCHES_LOCKABLEWRENCHPART_H
#define WRENCHES_LOCKABLEWRENCHPART_H

#include "Misc/IMovingMechanicsCommonDataSupplier.h"
#include "Wrenches/WrenchInterfaces.h"
#include "ZelGeneral/datapoint/FollowedDatapoints.h"
#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace kalder::wrenches {

class LockableWrenchPart : public IWrenchPart, public zel::datapoint::IDatapointSubscriber {
public:
    struct Points {
        zel::datapoint::BoolDatapoint* closeOutput;
        zel::datapoint::BoolDatapoint* openOutput;
        zel::datapoint::BoolDatapoint* closedInput;
        zel::datapoint::BoolDatapoint* openedInput;
        zel::datapoint::BoolDatapoint* otherClosedInput;
        zel::datapoint::BoolDatapoint* ignoreOpenSensor;
        zel::datapoint::BoolDatapoint* requireLocked;
    };

    // Writes false to both outputs, then subscribes to the sensors and the
    // parameters. A null lock or supplier throws AssertNotNullFailure
    // ("LockableWrenchPart::m_pLock", "LockableWrenchPart::m_pCommonData").
    LockableWrenchPart(const Points& points, IWrenchLock* lock, int lockUser,
                       IMovingMechanicsCommonDataSupplier* commonData);
    ~LockableWrenchPart() override;
    LockableWrenchPart(const LockableWrenchPart&) = delete;
    LockableWrenchPart& operator=(const LockableWrenchPart&) = delete;

    bool close() override;
    bool open() override;
    void stop() override;
    bool isClosed() override;
    bool isOpened() override;

    void onDatapointChanged(zel::datapoint::Datapoint& datapoint) override;

private:
    void outputs(bool close, bool open);
    // Whether a command may act: nothing of its own under the forced output;
    // while the machine may not move both outputs and the lock stop.
    bool mayAct();

    Points m_points;
    bool m_closed = false;
    bool m_opened = false;
    bool m_otherClosed = false;
    bool m_ignoreOpenSensor = false;
    bool m_requireLocked = true;
    IWrenchLock* m_pLock;
    int m_lockUser;
    IMovingMechanicsCommonDataSupplier* m_pCommonData;
    zel::datapoint::FollowedDatapoints m_watch{this};
};

} // namespace kalder::wrenches

#endif
