// EmergencyErrorCollection: the active emergency errors of one unit, in the
// order they came.
//
// update with an active error appends a copy, unless an error with its code
// is listed already (failed check "EmergencyErrorCollection", line 32; the
// list stays as it was); with an inactive one removes the listed error of
// its code, or, when there is none, is a failed check (line 44).
#ifndef ZELGENERAL_CAN_EMERGENCYERRORCOLLECTION_H
#define ZELGENERAL_CAN_EMERGENCYERRORCOLLECTION_H

#include <cstdint>

#include "ZelBasic/ZelList.h"
#include "ZelGeneral/can/EmergencyError.h"

class EmergencyErrorCollection {
public:
    void update(const EmergencyError& error);
    bool isEmpty() const { return m_errors.isEmpty(); }
    // Whether an active error with the code is listed.
    bool contains(std::uint16_t errorCode) const
    {
        ZelList<EmergencyError>::Position listed = nullptr;
        return m_errors.find(EmergencyError(errorCode, 1), listed);
    }

private:
    ZelList<EmergencyError> m_errors;
};

#endif
