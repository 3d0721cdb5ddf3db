// The report parts of an IoT2 module. Transmit PDO 4 carries three
// reports, told apart by byte 0 (at least 7 bytes each):
//
//     0  VoIoT2Status        part 1 (u32, bytes 1..4), part 2 (byte 5),
//                            trigger states (byte 6)
//     1  VoIoT2ModuleStatus  part 1 (u32), part 2 (u16, bytes 5..6)
//     2  VoIoT2ModuleInfo    part 1 (u32), part 2 (u16)
//
// each written into its two items, element = the module's unit number, on
// the central (net 0) or local (net 1) items. The status keeps its words
// for the output feedback and the trigger states byte, whose bits it also
// writes into the triggers' state items. Receive PDO 4 carries the polls:
// one byte 9 asks for the module status, one byte 10 for the module
// information.
#ifndef IOFSM_VOIOT2REPORTPARTS_H
#define IOFSM_VOIOT2REPORTPARTS_H

#include <cstdint>

#include "Base/VoIoT2StatusInterpreter.h"
#include "Base/iomodules/IoT2Layout.h"
#include "IoFsm/PDOBase.h"
#include "IoFsm/VoIoModuleParts.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseIdent.h"

class VoIoT2Status : public VoStatusParts<VoIoT2StatusInterpreter> {
public:
    static constexpr long kLength = 7;

    // Reads the options that exclude pins from the error reports.
    VoIoT2Status(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database = DataBaseAccess());
    long serialize(unsigned char* buffer, long length, bool toBuffer) override;
    std::uint8_t getTriggerStates() const { return m_triggerStates; }
    // The items of each trigger's states: bit i of the trigger states goes
    // to the first (element 0), bit i + 4 to the second; -1 for none.
    void setTriggerStateItems(std::int32_t trigger, std::int32_t first, std::int32_t second);

private:
    static constexpr int kTriggers = 4;

    std::uint8_t m_triggerStates;
    std::int32_t m_firstStateItems[kTriggers];
    std::int32_t m_secondStateItems[kTriggers];
};

// The module status and the module information: the same layout under
// other items and another report number; a short frame writes nothing.
class VoIoT2ModuleStatus : public VoIoWordReport {
public:
    VoIoT2ModuleStatus(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database = DataBaseAccess());
};

class VoIoT2ModuleInfo : public VoIoWordReport {
public:
    VoIoT2ModuleInfo(std::int32_t net, std::int32_t moduleNumber, DataBaseAccess database = DataBaseAccess());
};

class VoIoT2PollModuleStatus : public VoIoPoll {
public:
    VoIoT2PollModuleStatus()
        : VoIoPoll(VoPartChecks{"VoIoT2PollModuleStatus", 22, 13, 1}, iot2::kModuleStatusCommand)
    {
    }
};

class VoIoT2PollModuleInfo : public VoIoPoll {
public:
    VoIoT2PollModuleInfo() : VoIoPoll(VoPartChecks{"VoIoT2PollModuleInfo", 22, 13, 1}, iot2::kModuleInfoCommand) {}
};

#endif
