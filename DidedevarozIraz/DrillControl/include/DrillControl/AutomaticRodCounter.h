// rb::drillControl::AutomaticRodCounter: keeps the number of rods in the
// string (DBI_DRI_NUMBERS_OF_PIPES) while DBI_AUTOMATIC_ROD_COUNT_ON is set:
// a completed make-up counts a rod in while the string grows, a starting
// break-out counts one out while it shrinks. A joint only counts when the
// crosshead moved at least the minimum travel from the position stored at
// the previous joint (DBI_AUTOMATIC_ROD_COUNT_LAST_POS), or the growing
// direction differs from the one of the last counted joint. Every decision
// is traced ("ARC - ...") through the debug logger. It works on events
// alone.
#ifndef DRILLCONTROL_AUTOMATICRODCOUNTER_H
#define DRILLCONTROL_AUTOMATICRODCOUNTER_H

#include <cstdint>
#include <memory>

#include "MainDrillFSM/IDrillDirection.h"
#include "PeripheralDevices/CrossheadPos.h"
#include "Tools/IDebugLogger.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"

namespace rb::drillControl {

class AutomaticRodCounter {
public:
    // The first four must not be null (zel::assert::AssertNotNullFailure);
    // nothing is owned. minimumDelta in millimetres.
    AutomaticRodCounter(zel::events::IEventService* pEventService, ICrossheadPos* pCrossheadPos,
                        IDrillDirection* pDrillDirection, ruDedu::tools::IDebugLogger* pDebugLogger,
                        zel::datapoint::BoolDatapoint& enable, zel::datapoint::LongDatapoint& rodCount,
                        zel::datapoint::FloatDatapoint& lastPos, std::int32_t minimumDelta);
    ~AutomaticRodCounter();
    AutomaticRodCounter(const AutomaticRodCounter&) = delete;
    AutomaticRodCounter& operator=(const AutomaticRodCounter&) = delete;

    class Impl;

private:
    std::unique_ptr<Impl> m_pImpl;
};

} // namespace rb::drillControl

#endif
