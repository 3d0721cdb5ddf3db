// HvkProcess: the process (10032, priority 10, "HvkProcess") that carries
// out the HVK requests on the simulator: it lists the simulated signals of
// the nets, reads and sets their values, locks simulated inputs against the
// rig simulation, sets the diagnostic flags of simulated outputs, connects
// and disconnects simulated modules, sets control variables, answers the
// status request from the ready flag, and while sync is on mails a sync
// notification (5031) to the server for every Nth counted CAN SYNC.
//
// Mails served (each request gets exactly one answer, to the server):
//     5001  client connected (1) / lost (2: sync off)          no answer
//     5002  status               5013 HvkRespMsg B0, 0x20 ready / 0x21
//     5003  signal list          5014 HvkGenRespMsg, entries
//     5007  lock inputs          5018 code
//     5008  signal information   5019, entries
//     5009  signal values        5020, entries
//     5010  set values           5021 code
//     5011  configuration text   5022 (code 6 and the line count, or
//                                failed with 173 when there is none)
//     5012  transmit sync        5026 one bool, sync on
//     5032  diagnostic flags     5033 code
//     5034  connect modules      5035 code
// any other mail is a failed check and gets no answer.
//
// Signal names: "IO_INP_" or "IO_OUT_" and the item's name, by the item's
// direction; control variables by their plain names. Module index of an
// item: its unit; node of a custom I/O: its node number. Requests with a
// net selector S (-1 all, 0 central, 1 booms), a node M (-1 any) and a
// boom selection B, a name N; unfiltered when S or M is -1 or N is empty.
//
// Lock, set and diagnostic requests count handled entries (an entry is
// handled once, whatever matches): success only when every entry was
// handled; a boom the mask does not name is skipped. Control variables,
// global or of a custom I/O: longs rounded half away from zero, bools true
// when the value is not 0, doubles unchanged.
//
// A counted SYNC: a SYNC noticed more than 40 ms ago (on the tick source);
// SYNCs that come meanwhile count as one more. Frequency N notifies every
// Nth counted SYNC (0: every 256th).
//
// The lists, the boom count and the configuration text are taken when the
// run starts; items added later are not served.
#ifndef HELVIKBASE_HVKPROCESS_H
#define HELVIKBASE_HVKPROCESS_H

#include <cstdint>

#include "HelvikBase/ControlVariable.h"
#include "HelvikBase/CustomIO.h"
#include "HelvikBase/HvkMessages.h"
#include "HelvikBase/HvkRespMsgList.h"
#include "HelvikBase/SimulatedInputItem.h"
#include "HelvikBase/SimulatedOutputItem.h"
#include "Hw/ZelStopWatch.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/process/ZelProcess.h"

class HvkCanSyncProvider;
class ZelMail;

class HvkProcess : public ZelProcess {
public:
    static constexpr std::int32_t kPriority = 10;
    static constexpr std::uint32_t kStackSize = 131072;
    static constexpr std::int32_t kMailboxSize = 100;
    static constexpr std::int32_t kSyncDelayMs = 40;

    // Created held (it starts with OSH_start). The sync provider is made on
    // the central net when that net exists.
    explicit HvkProcess(std::int32_t ownId = hvk::kHvkProcessId, std::int32_t serverId = hvk::kHvkTcpServerId,
                        ZelStopWatch::TickSource ticks = &OSH_getTickCount);

    void run() override;

    // The prefix of an IoType's signal names ("IO_INP_", "IO_OUT_"; 25
    // "CIO_CV_"); types that the table leaves open take the direction.
    static const char* signalPrefix(std::int32_t ioType, bool input);
    // The shortened configuration line: from its first blank up to its
    // last blank becomes one blank.
    static ZelString shortenLine(const ZelString& line);

private:
    struct NetLists {
        ZelList<SimulatedAoutItem*> aouts;
        ZelList<SimulatedDigOutItem*> douts;
        ZelList<SimulatedAinItem*> ains;
        ZelList<SimulatedDiginItem*> dins;
        ZelList<CustomIO*> customIOs;
    };
    struct Selection {
        std::int32_t net;
        std::int32_t node;
        BitMask128 boomMask;
        ZelString name;
        bool info;
    };

    void start();
    void takeLists(std::int32_t slot, NetLists& lists);
    void serve(ZelMail& mail);
    void watchSync(bool& pending);
    void countSync();
    void answer(const Message& message);
    void answerGeneral(std::int32_t id, bool ok, std::uint8_t code, bool withCode);

    bool listSignals();
    bool selectSignals(const Selection& s);
    bool lockSignals(std::uint8_t& code);
    bool setSignalValues(std::uint8_t& code);
    bool setOutputDiagnostics(std::uint8_t& code);
    bool connectModules(std::uint8_t& code);

    template <class Item>
    void listItems(const ZelList<Item*>& items, bool input);
    void listCustomIOs(const ZelList<CustomIO*>& customIOs);
    template <class Item>
    bool selectCentral(const ZelList<Item*>& items, const Selection& s, bool allOfModule, bool input);
    template <class Item>
    bool selectBoom(const ZelList<Item*>& items, std::int32_t boom, const Selection& s, bool input);
    bool selectCustomIOs(const ZelList<CustomIO*>& customIOs, const Selection& s, bool central, std::int32_t boom);
    template <class Item>
    void addItem(const Item& item, const Selection& s, bool input);
    void addControlVariable(const CustomIO& owner, const ControlVariable& variable, const Selection& s);
    template <class Item>
    bool handleInput(const ZelList<Item*>& items, const RespDataBlock& entry, bool lock, bool anyBoom,
                     std::uint8_t& code, bool& handled);
    const ZelList<CustomIO*>* customIOCandidates(const RespDataBlock& entry, std::uint8_t& code) const;
    const NetLists& boomListsOrFirst(std::int32_t i) const;
    std::int32_t listedBooms() const;

    std::int32_t m_serverId;
    HvkCanSyncProvider* m_syncProvider;
    std::int32_t m_noBooms;
    NetLists m_central;
    NetLists m_booms[8];
    NetLists m_firstBoom;
    ZelList<ControlVariable*> m_controlVariables;
    ZelString m_configurationText;
    std::uint16_t m_configurationLines;
    bool m_syncOn;
    std::uint8_t m_syncFrequency;
    std::uint8_t m_syncCount;
    ZelStopWatch m_syncWatch;
};

#endif
