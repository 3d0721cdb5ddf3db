// CANLogProcess ("CANLogProcess", the local process of logical number -5):
// owns the use of the two CAN loggers, index 0 the central net, index 1 the
// local net. It takes
//
//     -31 ZelDumpCanLog, -26 DeadThreadMail (broadcast)
//                           both loggers dump, the local net first
//     -30 ZelDDCanMailWithTime  the frame to the logger of its net (a net
//                           number of 2 or more is dropped)
//     -12 LoadSaveMail      command 1 saves the net's log into the RAM-disk
//                           file of the order (result 1, 4 on failure), 3
//                           removes that file (0, 4 when not removed), 4
//                           clears the net's log (0); every other command,
//                           a file not on the RAM disk and a net other than
//                           0 or 1 give 4. Always answered with a
//                           LoadSaveReplyMail.
//
// Other mails are dropped. The process polls its mailbox without blocking
// and sleeps 200 ms when it is empty. It registers itself with the CAN log
// store, which mails it every logged frame.
#ifndef BASE_CANLOG_CANLOGPROCESS_H
#define BASE_CANLOG_CANLOGPROCESS_H

#include <cstdint>

#include "ZelGeneral/can/ICanLogger.h"
#include "ZelGeneral/process/ZelProcess.h"

namespace zel {
namespace hw {
class IOsShell;
}

namespace can {

class CANLogProcess : public ZelProcess {
public:
    static constexpr std::int32_t kLogicalNumber = -5;
    static constexpr std::uint32_t kIdleSleepMs = 200;

    // Created held. The loggers are not owned and live as long as the
    // process; a null shell (its pauses) is the program's.
    CANLogProcess(ICanLogger& centralNet, ICanLogger& localNet, zel::hw::IOsShell* osShell = nullptr);

    void run() override;

private:
    void onMail(ZelMail& mail);
    void onLoadSave(ZelMail& mail);

    ICanLogger* m_loggers[2];
    zel::hw::IOsShell* m_osShell;
};

} // namespace can
} // namespace zel

#endif
