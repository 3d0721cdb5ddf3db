// The rig-common event catalogs, generated at build time from
// data/RigCommonEventItems.csv into the event map:
//
//     RigCommonEventItems        the 82 positioning and drilling events
//                                (ids -200000 to -198714)
//     RigCommonEngineEventItems  the 13 engine events (-198746 to -198734),
//                                only for diesel engine type 2
//
// The constructors do all the work; the map replaces entries by id, so
// running a builder again leaves each entry once. EV_ERR_NO_CONTACT carries
// the key of DBI_DEAD_MODULE as its item, EV_ECM_RC_WRN_CHECK_ENGINE the
// forward id -713. The ids of the named events are in
// RigCommon/RigCommonEventIds.h.
#ifndef RIGCOMMON_RIGCOMMONEVENTITEMS_H
#define RIGCOMMON_RIGCOMMONEVENTITEMS_H

namespace zel::eventreport {
class IEventMap;
} // namespace zel::eventreport

class RigCommonEventItems {
public:
    // Into the program's event map.
    RigCommonEventItems();
    explicit RigCommonEventItems(zel::eventreport::IEventMap& map);
};

class RigCommonEngineEventItems {
public:
    RigCommonEngineEventItems();
    explicit RigCommonEngineEventItems(zel::eventreport::IEventMap& map);
};

#endif
