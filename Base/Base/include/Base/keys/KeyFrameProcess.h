// KeyFrameProcess: the common part of the two decoder key processes
// (DecoderKeyProcess.h): it keeps the last key bits of every key module it
// serves, compares each key frame of a module with them and reports every
// key whose bit changed, pressed or released, to the key map; a module
// whose frames stop for 400 ms while a key is down has all its keys
// released.
//
// Key frame (CanMail, function code 5, the module's second transmit PDO):
// data byte 0 is 0 (any other frame is ignored: no report, no timer
// action); key bit k is bit k mod 8 of data byte 1 + k div 8. The bits are
// kept as a low word (keys 0..31) and a high word (keys from 32 on):
//
//     module         low word            high word                        keys compared  length
//     DecT2          bytes 1..4          byte 5 bits 0..2                 0..34          6..8
//     DecT3          bytes 1..4          bytes 5, 6, byte 7 bits 0..1     0..55          8
//     MU type 0      bytes 1, 2, 3 b0..6 none                             0..31          4..8
//     MU types 1, 2  bytes 1..4          bytes 5, 6, byte 7 bits 0..3     0..51          8
//     MU type 3      bytes 1..4          byte 5                           0..34          6..8
//
// A key's number is the key base of its module (from the operator-panel
// map) plus its bit. Frames of another length, frames of modules the
// process does not serve and frames of modules that no panel lists are
// reported once per module and dropped.
//
// Time: the release timers are scheduler timers (the program's timer
// scheduler unless the clock names another), the MU stop watches run on the
// clock's tick source. The tables are touched by the process thread only.
#ifndef BASE_KEYS_KEYFRAMEPROCESS_H
#define BASE_KEYS_KEYFRAMEPROCESS_H

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "Hw/ZelStopWatch.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/IOpPanel.h"
#include "ZelGeneral/process/ZelProcess.h"

class IKeyMapBase;
class ZelMail;

namespace zel::thread {
class ITimerScheduler;
class ZelSharedTimer;
} // namespace zel::thread

// Where the key processes take their time from; null members: the
// program's timer scheduler and the OS tick count.
struct KeyProcessClock {
    zel::thread::ITimerScheduler* scheduler = nullptr;
    ZelStopWatch::TickSource ticks = nullptr;
};

class KeyFrameProcess : public ZelProcess {
public:
    static constexpr ProcessSetup kSetup{TaskPriority::kKeyFrameProcess, StackSize{16384}, MailboxSize{100}};
    static constexpr std::int32_t kReleaseMs = 400;
    static constexpr std::int32_t kShiftFallBackMs = 30000;
    static constexpr std::int32_t kKeyFrameFunctionCode = 5;

    ~KeyFrameProcess() override;

    // Subscribes the units' key frames, then handles mail after mail.
    void run() override;

    enum UnitKind { kDecT2, kDecT3, kMu };

    // The key bits of a key frame of a unit of the kind (and MU type) as
    // the table above keeps them; false for a frame of another length.
    static bool decodeWords(UnitKind kind, std::int32_t muType, const CanMail& mail, std::uint32_t& low,
                            std::uint32_t& high);

protected:
    struct KeyUnit {
        UnitKind kind = kDecT2;
        std::int32_t unit = 0;
        std::int32_t moduleNumber = -1;
        std::int32_t timerId = 0;
        std::uint32_t low = 0;
        std::uint32_t high = 0;
        bool shift = false;
        bool reported = false;
        std::unique_ptr<zel::thread::ZelSharedTimer> timer;
        std::unique_ptr<ZelStopWatch> inactivity;
    };

    KeyFrameProcess(std::int32_t processId, const char* name, IKeyMapBase& keyMap, std::uint16_t net,
                    const KeyProcessClock& clock);

    // A unit served; the timer id mails its release.
    void addUnit(UnitKind kind, std::int32_t unit, std::int32_t moduleNumber, std::int32_t timerId);

    // The panel and key base of a module; false when no panel lists it.
    virtual bool findKeyBase(std::int32_t moduleNumber, std::int32_t& panel, std::int32_t& keyBase) = 0;
    // One changed key to the key map.
    virtual void reportKey(const KeyUnit& unit, std::int32_t keyNumber, bool released, std::int32_t panel) = 0;
    // The unit a frame of the module belongs to; null when none is served
    // (the failed check is made here).
    virtual KeyUnit* unitOfFrame(const CanMail& mail) = 0;
    // The MU type of a unit (0 for the decoders).
    virtual std::int32_t muTypeOf(const KeyUnit& unit) const;
    // After each mail (the MU shift fall-back).
    virtual void afterMail() {}
    // A key frame of an MU unit of type 0 or 3 also runs the shift key.
    virtual void muShiftPressCheck(KeyUnit& unit, std::int32_t keyBit, std::int32_t panel, bool& shiftPress);
    virtual void switchShift(KeyUnit& unit);

    void handleMail(const ZelMail& mail);
    void handleFrame(KeyUnit& unit, const CanMail& mail);
    void releaseUnit(KeyUnit& unit);
    KeyUnit* findUnitByModule(std::int32_t moduleNumber);
    // Once per module: a failed check at the caller's file and line with the
    // module number.
    void reportModuleOnce(std::int32_t moduleNumber, const char* file, std::int32_t line);

    IKeyMapBase& keyMap() { return m_keyMap; }
    IOpPanel& panels() { return m_panels; }
    ZelStopWatch::TickSource ticks() const { return m_ticks; }
    std::vector<std::unique_ptr<KeyUnit>>& units() { return m_units; }

    static std::int32_t comparedKeys(UnitKind kind, std::int32_t muType);

private:
    void restartTimer(KeyUnit& unit);

    IKeyMapBase& m_keyMap;
    IOpPanel m_panels;
    std::uint16_t m_net;
    zel::thread::ITimerScheduler& m_scheduler;
    ZelStopWatch::TickSource m_ticks;
    std::vector<std::unique_ptr<KeyUnit>> m_units;
    std::set<std::int32_t> m_reportedModules;
};

#endif
