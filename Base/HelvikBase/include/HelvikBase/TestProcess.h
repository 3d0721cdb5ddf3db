// TestProcess: the simulator's database change dispatcher (process 10030,
// priority 38, mailbox of 700 mails). Tools, menus and models change the
// simulator's values by writing database items; this process hands each
// change to where it belongs.
//
// When it starts running it subscribes once to the items of every net it
// serves (net 0, the nets of the active booms, the resolver net and the
// display nets that exist): the override value, override switch,
// variation switch and value of every input, the diagnostic item of every
// output, the control variables of the custom I/O nodes and the send item
// of every serial channel; then to every registered control variable.
// Items made later are not served.
//
// A change of
// - a control variable calls its setter of the order's kind;
// - an input's override value, override or variation switch calls the
//   input's setter; its value goes to the module type that takes the item
//   (the hooks of ToolInputs.h, declared by each module type beside its
//   setters, give the channel of each connector code): first the types
//   that tell their items by IoType, then, for a connector code of 0 or
//   more, those that tell them by connector code; an item no type takes
//   prints "Connector error, testprocess.cpp" (a connector code below 0,
//   analog inputs) or "Connector error2, testprocess.cpp" (no newline);
// - an output's diagnostic item (bool) sets its diagnostic bit and sends
//   the module the status byte with the bits of every faulted output that
//   shares it;
// - a serial channel's send item hands up to 8 bytes to the module type
//   that takes serial data (takeSerialSend), for the port of the channel.
#ifndef HELVIKBASE_TESTPROCESS_H
#define HELVIKBASE_TESTPROCESS_H

#include <cstdint>

#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelMap.h"
#include "ZelGeneral/process/ZelProcess.h"

class ControlVariable;
class DbParamOrder;
class Net;
class Nets;
class SimulatedAinItem;
class SimulatedDiginItem;
class SimulatedOutputItem;

class TestProcess : public ZelProcess {
public:
    static constexpr std::int32_t kProcessId = 10030;
    static constexpr ProcessSetup kSetup{TaskPriority::kTestProcess, StackSize{0x4000}, MailboxSize{700}};
    static constexpr long kVariableCapacity = 400;

    // Created held; it runs when the OS shell starts its tasks.
    explicit TestProcess(Nets& nets);

    void run() override;
    void handleDiagnostic(SimulatedOutputItem& item, bool on);

private:
    void collectNets();
    void subscribeAll();
    void dispatch(const DbParamOrder& order);
    bool dispatchOnNet(Net& net, const DbParamOrder& order);
    void routeAnalog(Net& net, SimulatedAinItem& item);
    void routeDigital(Net& net, SimulatedDiginItem& item, bool value);
    void sendStatusByte(Net& net, SimulatedOutputItem& item, std::uint8_t byte);

    Nets& m_nets;
    ZelList<SimulatedOutputItem*> m_faulted;
    ZelList<Net*> m_served;
    ZelMap<std::int32_t, ControlVariable*> m_variables;
};

#endif
