// SimulatedCanModule: the task side shared by the simulated CAN modules. A
// module is a held task with a mailbox of 100 frames, both under the
// process name that the module formats in its start; its net's task posts
// every NMT and SYNC frame of the net into that mailbox without waiting (a
// full mailbox drops the frame with a failed check carrying the module
// number under the module's source name and line), and the frames the
// module registers for itself arrive in the same mailbox.
//
// The mailbox takes the module's command frames (fc 10) from the moment
// the task is created: App may configure the module before its task first
// runs (the nets are built while the rest of the start-up goes on), and
// those frames wait in the mailbox as the net's NMT frames wait in its own.
//
// A module that was constructed but never started (a net's fallback
// object) has no task and no mailbox: posting to it does nothing.
#ifndef HELVIKBASE_SIMULATEDCANMODULE_H
#define HELVIKBASE_SIMULATEDCANMODULE_H

#include <cstdint>

#include "HelvikBase/PeripherialModule.h"
#include "Hw/TaskSettings.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/task/Task.h"

class Outputs;
class SComItemTable;

class SimulatedCanModule : public Task, public BasePeripherialModule {
public:
    static constexpr std::int32_t kMailboxSize = 100;
    static constexpr StackSize kStackSize{0x4000};
    static constexpr std::uint32_t kReceiveWaitMs = 1000;
    static constexpr std::uint16_t kCommandFunction = 10;

    // The source and line under which a dropped frame is reported.
    SimulatedCanModule(const char* source, std::int32_t postLine);

    void post(const CanMail& mail);

    std::uint16_t getNetNumber() const { return m_net; }
    std::int32_t getModuleNumber() const { return m_moduleNumber; }
    bool isStarted() const { return getMailbox() != nullptr; }

protected:
    // Formats "<pattern>" with the net number and the unit index + 1,
    // creates the held task and the mailbox under that name and keeps the
    // net and the module number of (type code, unit index); registers the
    // mailbox for the module's command frames.
    void createTask(const char* pattern, std::uint16_t net, std::int32_t typeCode, std::int32_t unitIndex,
                    TaskPriority priority);
    // Makes the mailbox the receiver of the module's frames of the code.
    void registerFunction(std::uint16_t functionCode);
    // The outputs and the serial items of the module's net (null when the
    // registry has no net of its number).
    Outputs* netOutputs() const;
    SComItemTable* netSComItems() const;
    // The module's name in the module information.
    const char* name() const { return m_name; }
    // The source its failed checks are reported under.
    const char* source() const { return m_source; }

private:
    const char* m_source;
    std::int32_t m_postLine;
    std::uint16_t m_net;
    std::int32_t m_moduleNumber;
    char m_name[48];
};

#endif
