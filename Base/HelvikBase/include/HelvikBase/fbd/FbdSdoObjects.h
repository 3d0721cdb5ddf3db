// The FBD file objects of the simulated units that run function blocks
// (the units of fbdModuleType): every unit that gets them has its own SDO
// server dictionary and server task with one file object at 0x2010 (block
// transfers with size and CRC), named by the unit's suffix
// "_<net>_<module type>_<unit index>" ("_0_12_1"):
//
//   sub-index  transfer           data item      status item      attached
//   0          download (App ->)  PUT_CMD<sfx>   PUT_REPLY<sfx>   SDODownLoadFBDObserver
//   1          upload   (-> App)  GET_CMD<sfx>   GET_REPLY<sfx>   SDOUpLoadFBDPreparator
//   2          upload   (-> App)  VER_CMD<sfx>   VER_REPLY<sfx>   SDOFBDVersionPreparator
//
// A data item is a string item (80 characters, RAM, storage place 7) whose
// default text names the RAM-disk file of the item's own name; the status
// item a long item of one element (0 to 2) for the server's transfer
// state. Their ids come from DbIdFactory, six per unit in the table's
// order (data then status of PUT, GET, VER).
//
// setUpFbdSdoObjects runs on the start-up thread, once for each net right
// after the net and its modules exist, before the tasks run. The
// server tasks are created held and start with all tasks. Everything made
// here lives to the end of the program.
#ifndef HELVIKBASE_FBD_FBDSDOOBJECTS_H
#define HELVIKBASE_FBD_FBDSDOOBJECTS_H

#include <cstdint>
#include <map>
#include <vector>

#include "HelvikBase/fbd/SDOUpLoadFBDPreparator.h"
#include "ZelGeneral/event/IEventDispatcher.h"

struct NetUnits;

namespace zel::can_open {
class CanOpenSDOServerTask;
} // namespace zel::can_open

namespace helvikbase::fbd {

constexpr std::uint16_t kFbdObjectIndex = 0x2010;
// The module type whose simulated module class declares
// functionBlocks in its hooks; -1 without one.
std::int32_t fbdModuleType();

// The dispatcher (the FBD dispatcher proxy) is not owned.
void setUpFbdSdoObjects(std::uint16_t net, const std::vector<std::int32_t>& units,
                        zel::events::IEventDispatcher& dispatcher);
// The same for the units of fbdModuleType in a net's unit lists.
void setUpNetFbdSdoObjects(std::uint16_t net, const NetUnits& units, zel::events::IEventDispatcher& dispatcher);

// The unit indexes (of fbdModuleType) that got FBD objects, by net.
std::map<std::uint16_t, std::vector<std::int32_t>>& fbdSdoUnitsByNet();
// The upload preparators made for each net, one per unit.
std::map<std::uint16_t, std::vector<SDOUpLoadFBDPreparator*>>& fbdUploadPreparatorsByNet();
// The server tasks made, in order.
const std::vector<zel::can_open::CanOpenSDOServerTask*>& fbdSdoServerTasks();

} // namespace helvikbase::fbd

#endif
