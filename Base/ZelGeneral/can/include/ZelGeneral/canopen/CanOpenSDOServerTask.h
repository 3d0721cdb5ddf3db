// zel::can_open::CanOpenSDOServerTask: the SDO server of one net. Its task
// "CanOpenSDOServer" (priority 5, stack 16384) takes the requests addressed
// to the own module (function code 12, identifier 0x600 + own node) from
// the mailbox "CanOpenSDOServerMbx" + net (200 mails), one at a time, each
// served to its end before the next:
//
//     command specifier 1  download initiate: the download entry, then its
//                          observers are told done
//     2                    upload initiate: prepare, upload, observers done
//     5                    block upload initiate: prepare, upload, done
//     6                    block download initiate: done or failed
//     7                    broadcast initiate: done or failed
//     4                    abort: ignored
//     0, 3, and frames of 5, 6, 7 that start no transfer: failed check
//                          ("CanOpenSDOServerTask", line 138, with the
//                          specifier), ignored
//
// A request for an object not in the dictionary is ignored; nothing is
// answered. The request header is registered at construction, so requests
// wait in the mailbox until the task runs; the task builds the dictionary's
// maps when it starts.
//
// The task is created held and starts with all other tasks. Destruction
// stops it, returns once the task no longer touches the object (after the
// transfer in progress has ended) and withdraws the registration, so that
// another server may take the net.
#ifndef ZELGENERAL_CANOPEN_CANOPENSDOSERVERTASK_H
#define ZELGENERAL_CANOPEN_CANOPENSDOSERVERTASK_H

#include <cstdint>
#include <memory>

#include "ZelGeneral/can/CanService.h"
#include "ZelGeneral/canopen/CanOpenSDOServerDownLoad.h"
#include "ZelGeneral/canopen/CanOpenSDOServerUpLoad.h"
#include "ZelGeneral/process/ProcessSetup.h"
#include "ZelGeneral/task/StoppableTask.h"

class CanMail;
struct CanMailHeader;
class ZelDataBase;

namespace zel {
namespace hw {
class IOsShell;
}

namespace can_open {

class ICanOpenServerDictionary;

class CanOpenSDOServerTask {
public:
    static constexpr ProcessSetup kSetup{TaskPriority::kCanOpenSDOServerTask, StackSize{0x4000}, MailboxSize{200}};

    // The dictionary is shared with the other server tasks and not owned;
    // a null database takes the program's, a null OS shell the process-wide
    // one.
    CanOpenSDOServerTask(std::uint16_t net, std::int32_t ownModule, ICanOpenServerDictionary& dictionary,
                         ZelDataBase* database = nullptr, zel::hw::IOsShell* osShell = nullptr);
    ~CanOpenSDOServerTask();
    CanOpenSDOServerTask(const CanOpenSDOServerTask&) = delete;
    CanOpenSDOServerTask& operator=(const CanOpenSDOServerTask&) = delete;

    std::uint16_t getNet() const { return m_net; }
    // 0 when the task could not be created.
    std::int32_t getTaskIndex() const { return m_task.getTaskIndex(); }

private:
    CanMailHeader requestHeader() const;
    void run();
    void serve(const CanMail& request);

    const std::uint16_t m_net;
    const std::int32_t m_ownModule;
    zel::can::CanService m_service;
    ICanOpenServerDictionary& m_dictionary;
    CanOpenSDOServerUpLoad m_upload;
    CanOpenSDOServerDownLoad m_download;
    StoppableTask m_task;
};

} // namespace can_open
} // namespace zel

#endif
