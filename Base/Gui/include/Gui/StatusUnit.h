// The unit the module status views show, shared by all of them.
//
// A unit id packs two unit numbers: bits 0 to 15 (unsigned) are the unit's
// own number, bits 16 to 31 (signed) the number of the unit it is attached
// to, -1 when it has none. Unit 240 without a parent is -65296 (FFFF00F0),
// attached to unit 10 it is 655600 (000A00F0).
//
// The status views store the ids when one of them is shown while none is
// active; hiding a view clears neither. Everything here belongs to the GUI
// process thread and is not locked.
#ifndef GUI_STATUSUNIT_H
#define GUI_STATUSUNIT_H

#include <cstdint>

// The unit on show; 0 at start.
extern std::int32_t statusUnitId;
// A second unit, stored only by the application status view (element 1 of
// its item); 0 at start.
extern std::int32_t secondStatusUnitId;

// The low half (0 to 65535) and the high half (sign kept, -1 for all ones)
// of the two ids.
int getStatusUnitNo();
int getStatusParentUnitNo();
int getSecondStatusUnitNo();
int getSecondStatusParentUnitNo();

#endif
