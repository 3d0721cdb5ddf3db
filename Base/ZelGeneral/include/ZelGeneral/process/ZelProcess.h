// ZelProcess: the usual base of the application's processes, a
// ZelProcessBase built with the program's safety-actuation configuration.
#ifndef ZELGENERAL_PROCESS_ZELPROCESS_H
#define ZELGENERAL_PROCESS_ZELPROCESS_H

#include "ZelGeneral/exception/SafetyActuationSettings.h"
#include "ZelGeneral/process/ZelProcessBase.h"

class ZelProcess : public ZelProcessBase {
public:
    ZelProcess(std::int32_t processId, std::int32_t instance, std::int32_t priority, std::uint32_t stackSize,
               std::int32_t mailboxSize, const char* name, zel::exception::IExceptionHandler* handler,
               bool startLater)
        : ZelProcessBase(processId, instance, priority, stackSize, mailboxSize, name, handler, startLater,
                         SafetyActuationSettings::getConfiguration())
    {
    }
    ZelProcess(std::int32_t processId, std::int32_t priority, std::uint32_t stackSize, std::int32_t mailboxSize,
               const char* name, zel::exception::IExceptionHandler* handler, bool startLater)
        : ZelProcessBase(processId, priority, stackSize, mailboxSize, name, handler, startLater,
                         SafetyActuationSettings::getConfiguration())
    {
    }
    ZelProcess(std::int32_t priority, std::uint32_t stackSize, const char* name,
               zel::exception::IExceptionHandler* handler, bool startLater)
        : ZelProcessBase(priority, stackSize, name, handler, startLater, SafetyActuationSettings::getConfiguration())
    {
    }
};

#endif
