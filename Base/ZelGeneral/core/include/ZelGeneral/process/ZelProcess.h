// ZelProcess: the usual base of the application's processes, a
// ZelProcessBase built with the program's safety-actuation configuration,
// with two CAN conveniences.
#ifndef ZELGENERAL_PROCESS_ZELPROCESS_H
#define ZELGENERAL_PROCESS_ZELPROCESS_H

#include "ZelGeneral/exception/SafetyActuationSettings.h"
#include "ZelGeneral/process/ProcessSetup.h"
#include "ZelGeneral/process/ZelProcessBase.h"

class CanMail;
struct CanMailHeader;

class ZelProcess : public ZelProcessBase {
public:
    ZelProcess(std::int32_t processId, std::int32_t instance, const ProcessSetup& setup, const char* name,
               zel::exception::IExceptionHandler* handler, bool startLater)
        : ZelProcessBase(processId, instance, setup, name, handler, startLater,
                         SafetyActuationSettings::getConfiguration())
    {
    }
    ZelProcess(std::int32_t processId, const ProcessSetup& setup, const char* name,
               zel::exception::IExceptionHandler* handler, bool startLater)
        : ZelProcessBase(processId, setup, name, handler, startLater, SafetyActuationSettings::getConfiguration())
    {
    }
    // A process without mailbox; the setup's mailbox size is not used.
    ZelProcess(const ProcessSetup& setup, const char* name, zel::exception::IExceptionHandler* handler, bool startLater)
        : ZelProcessBase(setup, name, handler, startLater, SafetyActuationSettings::getConfiguration())
    {
    }

    // Subscribes the process, by its process id, to the CAN mails of the
    // header through the program's CanToProcessMapper; they come as
    // ZelCanMails. Without a mapper: a failed check, nothing registered.
    void registerCanReceiver(const CanMailHeader& header);
    // Sends the frame on its net (canSend, not locally).
    void sendCanMail(const CanMail& mail);

    // The two conveniences' work, lent by the CAN functions: the program
    // installs it at start-up, before its first process
    // (installFrameworkHooks of the CAN functions). Without it each call is
    // a failed check "No CAN functions installed".
    struct CanFunctions {
        void (*subscribe)(std::int32_t processId, const CanMailHeader& header);
        void (*send)(const CanMail& mail);
    };
    static void installCanFunctions(const CanFunctions& functions);
};

#endif
