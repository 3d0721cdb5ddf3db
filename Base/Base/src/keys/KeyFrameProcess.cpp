#include "Base/keys/KeyFrameProcess.h"

#include "Base/iomodules/MuLayout.h"
#include "Base/keyled/IKeyMapBase.h"
#include "Hw/os_shell_time.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/can/CanMailHeader.h"
#include "ZelGeneral/can/ZelCanMail.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/timer/TimerScheduler.h"
#include "ZelGeneral/timer/TimerSchedulerAccess.h"
#include "ZelGeneral/timer/ZelSharedTimer.h"
#include "ZelGeneral/timer/ZelTimerMail.h"

namespace {

zel::thread::ITimerScheduler& schedulerOr(zel::thread::ITimerScheduler* scheduler)
{
    return scheduler != nullptr ? *scheduler : *zel::thread::getTimerScheduler().scheduler;
}

std::uint32_t bytesWord(const CanMail& mail, int first, int count)
{
    std::uint32_t word = 0;
    for (int i = 0; i < count; ++i) {
        word |= static_cast<std::uint32_t>(mail.data[first + i]) << (8 * i);
    }
    return word;
}

} // namespace

KeyFrameProcess::KeyFrameProcess(std::int32_t processId, const char* name, IKeyMapBase& keyMap, std::uint16_t net,
                                 const KeyProcessClock& clock)
    : ZelProcess(processId, kSetup, name, nullptr, true),
      m_keyMap(keyMap),
      m_panels(),
      m_net(net),
      m_scheduler(schedulerOr(clock.scheduler)),
      m_ticks(clock.ticks != nullptr ? clock.ticks : OSH_getTickCount)
{
}

KeyFrameProcess::~KeyFrameProcess() = default;

void KeyFrameProcess::addUnit(UnitKind kind, std::int32_t unit, std::int32_t moduleNumber, std::int32_t timerId)
{
    std::unique_ptr<KeyUnit> entry(new KeyUnit());
    entry->kind = kind;
    entry->unit = unit;
    entry->moduleNumber = moduleNumber;
    entry->timerId = timerId;
    entry->timer.reset(new zel::thread::ZelSharedTimer(m_scheduler));
    entry->timer->setReceiver(getProcessIdent());
    entry->timer->setId(timerId);
    entry->timer->setContinuous(false);
    entry->timer->setPeriod(kReleaseMs);
    entry->inactivity.reset(new ZelStopWatch(m_ticks));
    m_units.push_back(std::move(entry));
}

void KeyFrameProcess::run()
{
    for (const auto& unit : m_units) {
        registerCanReceiver(CanMailHeader(m_net, kKeyFrameFunctionCode, false, unit->moduleNumber));
    }
    ZelMail mail;
    for (;;) {
        receive(mail);
        handleMail(mail);
    }
}

void KeyFrameProcess::handleMail(const ZelMail& received)
{
    ZelMail mail(received);
    if (mail.getMsgId() == ZelCanMail::kMessageId) {
        ZelCanMail canMail;
        canMail.fromMail(mail);
        const CanMail frame = canMail.getCanMail();
        KeyUnit* unit = unitOfFrame(frame);
        if (unit != nullptr) {
            handleFrame(*unit, frame);
        }
    } else if (mail.getMsgId() == ZelTimerMail::kMessageId) {
        ZelTimerMail timerMail;
        timerMail.fromMail(mail);
        const std::int32_t id = static_cast<std::int32_t>(timerMail.getTimerId());
        KeyUnit* found = nullptr;
        for (const auto& unit : m_units) {
            if (unit->timerId == id) {
                found = unit.get();
                break;
            }
        }
        if (found != nullptr) {
            releaseUnit(*found);
        } else {
            DebugInfo::reportAssertValue(__FILE__, __LINE__, id);
        }
    } else {
        DebugInfo::reportAssertValue(__FILE__, __LINE__, mail.getMsgId());
    }
    afterMail();
}

KeyFrameProcess::KeyUnit* KeyFrameProcess::findUnitByModule(std::int32_t moduleNumber)
{
    for (const auto& unit : m_units) {
        if (unit->moduleNumber == moduleNumber) {
            return unit.get();
        }
    }
    return nullptr;
}

void KeyFrameProcess::reportModuleOnce(std::int32_t moduleNumber, const char* file, std::int32_t line)
{
    if (m_reportedModules.insert(moduleNumber).second) {
        DebugInfo::reportAssertValue(file, line, moduleNumber);
    }
}

std::int32_t KeyFrameProcess::muTypeOf(const KeyUnit&) const { return 0; }

std::int32_t KeyFrameProcess::comparedKeys(UnitKind kind, std::int32_t muType)
{
    switch (kind) {
    case kDecT2:
        return 35;
    case kDecT3:
        return 56;
    case kMu:
        return mu::keyFrame(muType).keys;
    }
    return 0;
}

bool KeyFrameProcess::decodeWords(UnitKind kind, std::int32_t muType, const CanMail& mail, std::uint32_t& low,
                                  std::uint32_t& high)
{
    const bool muType0 = kind == kMu && muType == 0;
    const bool muFrame = kind == kMu && muType >= VoMuType && muType <= VoMu3Type;
    const long minimum = muFrame ? mu::keyFrame(muType).length : kind == kDecT3 ? 8 : 6;
    if (mail.length < minimum || mail.length > CanMail::kMaxData) {
        return false;
    }
    if (muType0) {
        low = bytesWord(mail, mu::kFirstKeyByte, 3) & ((1U << mu::keyFrame(muType).keys) - 1U);
        high = 0;
        return true;
    }
    low = bytesWord(mail, 1, 4);
    if (kind == kDecT2) {
        high = mail.data[5] & 0x07u;
    } else if (kind == kDecT3) {
        high = bytesWord(mail, 5, 2) | ((mail.data[7] & 0x03u) << 16);
    } else if (muType == 3) {
        high = mail.data[5];
    } else {
        high = bytesWord(mail, 5, 2) | ((mail.data[7] & 0x0Fu) << 16);
    }
    return true;
}

void KeyFrameProcess::restartTimer(KeyUnit& unit)
{
    unit.timer->stop();
    if (unit.low != 0 || unit.high != 0) {
        unit.timer->start();
    }
}

void KeyFrameProcess::handleFrame(KeyUnit& unit, const CanMail& mail)
{
    const std::int32_t muType = muTypeOf(unit);
    std::uint32_t low = 0;
    std::uint32_t high = 0;
    if (!decodeWords(unit.kind, muType, mail, low, high)) {
        if (!unit.reported) {
            unit.reported = true;
            DebugInfo::reportAssertValue(__FILE__, __LINE__, mail.length);
        }
        return;
    }
    if (mail.data[0] != 0) {
        return;
    }
    std::int32_t panel = -1;
    std::int32_t keyBase = 0;
    if (!findKeyBase(unit.moduleNumber, panel, keyBase)) {
        reportModuleOnce(unit.moduleNumber, __FILE__, __LINE__);
        return;
    }
    const std::uint32_t oldLow = unit.low;
    const std::uint32_t oldHigh = unit.high;
    unit.low = low;
    unit.high = high;
    restartTimer(unit);
    if (low == oldLow && high == oldHigh) {
        return;
    }
    const bool shifting = unit.kind == kMu && (muType == 0 || muType == 3);
    const std::int32_t base = keyBase + (shifting && unit.shift ? 32 : 0);
    bool shiftPress = false;
    const std::int32_t compared = comparedKeys(unit.kind, muType);
    for (std::int32_t k = 0; k < compared; ++k) {
        const std::uint32_t mask = 1u << (k % 32);
        const bool oldBit = ((k < 32 ? oldLow : oldHigh) & mask) != 0;
        const bool newBit = ((k < 32 ? low : high) & mask) != 0;
        if (oldBit == newBit) {
            continue;
        }
        if (shifting && newBit) {
            muShiftPressCheck(unit, k, panel, shiftPress);
        }
        // A type-0 MU's bank falls back 30 s after its last key change; the
        // watch restarts with the change, before the key goes on.
        if (shifting && muType == 0) {
            unit.inactivity->stop();
            unit.inactivity->startWithTimeout(kShiftFallBackMs, true);
        }
        reportKey(unit, base + k, !newBit, panel);
    }
    if (shiftPress) {
        switchShift(unit);
    }
}

void KeyFrameProcess::muShiftPressCheck(KeyUnit&, std::int32_t, std::int32_t, bool&) {}

void KeyFrameProcess::switchShift(KeyUnit&) {}

void KeyFrameProcess::releaseUnit(KeyUnit& unit)
{
    std::int32_t panel = -1;
    std::int32_t keyBase = 0;
    if (!findKeyBase(unit.moduleNumber, panel, keyBase)) {
        reportModuleOnce(unit.moduleNumber, __FILE__, __LINE__);
        unit.low = 0;
        unit.high = 0;
        return;
    }
    const std::int32_t muType = muTypeOf(unit);
    const bool shifting = unit.kind == kMu && (muType == 0 || muType == 3);
    const std::int32_t base = keyBase + (shifting && unit.shift ? 32 : 0);
    const std::int32_t compared = comparedKeys(unit.kind, muType);
    for (std::int32_t k = 0; k < compared; ++k) {
        std::uint32_t& word = k < 32 ? unit.low : unit.high;
        const std::uint32_t mask = 1u << (k % 32);
        if ((word & mask) != 0) {
            word &= ~mask;
            reportKey(unit, base + k, true, panel);
        }
    }
}
