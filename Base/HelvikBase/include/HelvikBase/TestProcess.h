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
//   input's setter; its value goes to the module of its family and unit by
//   the connector code (IoT2 analog 23, 102-105, 25, 24, 26, 126, 127, 27,
//   28 are channels 0-11; IoT2 digital 108 ... 30 channels 0-29; encoders
//   19 and 18; resolver 31-41; DecT2 44-65 and 92-96; DecT3 161-207),
//   connector codes the tables do not hold printing "Connector error,
//   testprocess.cpp" or "Connector error2, testprocess.cpp" (no newline);
// - an output's diagnostic item (bool) sets its diagnostic bit and sends
//   the module the status byte with the bits of every faulted output that
//   shares it;
// - a serial channel's send item hands up to 8 bytes to the DecT2 of the
//   channel (port 1 for connector 43, port 2 for 42).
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
    static constexpr std::int32_t kPriority = 38;
    static constexpr std::int32_t kMailboxSize = 700;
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
