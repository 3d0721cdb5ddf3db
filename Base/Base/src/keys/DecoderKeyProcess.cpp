/*
 * Two key processes that turn CAN frames from decoder modules into events on the key map, one for
 * central modules and one for the modules of the current boom. The constructors register the
 * configured modules as units. The overrides then tell the base class which unit a frame belongs
 * to, where its key numbers start and which key map method takes the event. The central process
 * also runs the MU shift, a latch that moves MU keys to a second bank of 32 numbers and drops back
 * when the inactivity timer expires.
 */
#include "Base/keys/DecoderKeyProcess.h"

#include "Base/config/SystemConfiguration.h"
#include "Base/iotable/IoTypes.h"
#include "Base/keyled/IKeyLed.h"
#include "Base/keyled/IKeyMapBase.h"
#include "Base/module/CurrentModule.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelGeneral/can/MuTypeTable.h"

namespace {

const char kDecoderKeyProcessSource[] = "Base\\Base\\Source\\DecoderKeyProcess";
bool isDecT2(std::int32_t module) { return iounit::isUnitOfKind(module, iounit::kFirstDecT2); }
bool isDecT3(std::int32_t module) { return iounit::isUnitOfKind(module, iounit::kFirstDecT3); }

} // namespace

DecoderKeyProcess::DecoderKeyProcess(std::int32_t processId, IKeyMapBase& keyMap,
                                     const SystemConfiguration& configuration, const KeyProcessClock& clock)
    : KeyFrameProcess(processId, "DecoderKeyProcess", keyMap, 0, clock), m_muModuleType(IO_MODULE_MU)
{
    ZelList<std::int32_t> units;
    configuration.getActiveCentralModules(IO_MODULE_DECT2, units);
    for (std::int32_t unit : units) {
        // The last argument separates the unit kinds by an offset of 32, 40 or 48. Unit 3 gives 35
        // as DECT2, 43 as MU and 51 as DECT3; the ranges stay apart as long as unit numbers are
        // below 8.
        addUnit(kDecT2, unit, getModuleNumber(IO_MODULE_DECT2, unit), 32 + unit);
    }
    // MUT2 units are taken only when no MU is active. The chosen type is remembered because the
    // module numbers below are derived from it.
    if (configuration.getActiveCentralModules(IO_MODULE_MU, units) == 0) {
        configuration.getActiveCentralModules(IO_MODULE_MUT2, units);
        m_muModuleType = IO_MODULE_MUT2;
    }
    for (std::int32_t unit : units) {
        addUnit(kMu, unit, getModuleNumber(m_muModuleType, unit), 40 + unit);
    }
    configuration.getActiveCentralModules(IO_MODULE_DECT3, units);
    for (std::int32_t unit : units) {
        addUnit(kDecT3, unit, getModuleNumber(IO_MODULE_DECT3, unit), 48 + unit);
    }
}

KeyFrameProcess::KeyUnit* DecoderKeyProcess::unitOfFrame(const CanMail& mail)
{
    // Module numbers below the first MU are refused before the look-up, so they never yield a
    // unit.
    if (mail.module < iounit::kFirstMu) {
        DebugInfo::reportAssertFormatted(kDecoderKeyProcessSource, __LINE__, "Old DEC not supported");
        return nullptr;
    }
    KeyUnit* unit = findUnitByModule(mail.module);
    if (unit == nullptr) {
        reportModuleOnce(mail.module, __FILE__, __LINE__);
    }
    return unit;
}

bool DecoderKeyProcess::findKeyBase(std::int32_t moduleNumber, std::int32_t& panel, std::int32_t& keyBase)
{
    return panels().findCentralKeyBase(moduleNumber, panel, keyBase);
}

// The key map takes state 0 for a press and 1 for a release. MU keys need their own call because
// they are looked up in a different table.
void DecoderKeyProcess::reportKey(const KeyUnit& unit, std::int32_t keyNumber, bool released, std::int32_t panel)
{
    if (unit.kind == kMu) {
        keyMap().muKeyEvent(keyNumber, released ? 1 : 0, panel);
    } else {
        keyMap().keyEvent(keyNumber, released ? 1 : 0, panel);
    }
}

std::int32_t DecoderKeyProcess::muTypeOf(const KeyUnit& unit) const
{
    return unit.kind == kMu ? MuTypeTable::instance().getMuType(unit.unit) : 0;
}

// Compares the bit with the one the key map gives for the shift code on this panel. The flag is
// set but never cleared here, so the caller has to start it at false.
void DecoderKeyProcess::muShiftPressCheck(KeyUnit&, std::int32_t keyBit, std::int32_t panel, bool& shiftPress)
{
    std::int32_t shiftBit = -1;
    if (keyMap().muKeyNumberOf(kMuShiftCode, shiftBit, panel) && shiftBit == keyBit) {
        shiftPress = true;
    }
}

// Toggles the shift latch of an MU. Both look-ups come before any change, so a failure leaves the
// held keys, the latch and the LED as they were.
void DecoderKeyProcess::switchShift(KeyUnit& unit)
{
    std::int32_t panel = -1;
    std::int32_t keyBase = 0;
    if (!findKeyBase(unit.moduleNumber, panel, keyBase)) {
        DebugInfo::reportAssertValue(kDecoderKeyProcessSource, __LINE__, unit.moduleNumber);
        return;
    }
    std::int32_t shiftBit = -1;
    if (!keyMap().muKeyNumberOf(kMuShiftCode, shiftBit, panel)) {
        DebugInfo::reportAssertValue(kDecoderKeyProcessSource, __LINE__, panel);
        return;
    }
    // Uses the bank in force before the toggle, so held keys are released under the numbers they
    // were pressed with. With keyBase 64, bit 5 is 69 unshifted and 101 shifted; toggling first
    // would release 101 for a key pressed as 69.
    const std::int32_t base = keyBase + (unit.shift ? 32 : 0);
    for (std::int32_t k = 0; k < 32; ++k) {
        const std::uint32_t mask = 1u << k;
        // The shift key itself is left out, so its bit stays set and no release is reported for
        // it.
        if (k != shiftBit && (unit.low & mask) != 0) {
            unit.low &= ~mask;
            reportKey(unit, base + k, true, panel);
        }
    }
    unit.shift = !unit.shift;
    IKeyLed leds;
    if (unit.shift) {
        leds.panelLedOn(kMuShiftCode, panel);
    } else {
        leds.panelLedOff(kMuShiftCode, panel);
    }
}

void DecoderKeyProcess::afterMail()
{
    for (const auto& unit : units()) {
        // Requires the latch to be on, so a timeout can end the shift but never start it.
        if (unit->kind == kMu && unit->shift && unit->inactivity->isRunning() && unit->inactivity->isExpired()) {
            // Stopped before switching, so one expiry is not acted on again at the next mail.
            unit->inactivity->stop();
            switchShift(*unit);
        }
    }
}

AppDecoderKeyProcess::AppDecoderKeyProcess(std::int32_t processId, IKeyMapBase& keyMap,
                                           const SystemConfiguration& configuration, const KeyProcessClock& clock)
    : KeyFrameProcess(processId, "AppDecoderKeyProcess", keyMap, 1, clock)
{
    const std::int32_t boom = currentModuleIndex();
    ZelList<std::int32_t> units;
    configuration.getActiveBoomModules(IO_MODULE_DECT2, boom, units);
    for (std::int32_t unit : units) {
        // The module number serves both as address and as last argument, so no offsets per kind
        // are used here.
        const std::int32_t module = getModuleNumber(IO_MODULE_DECT2, unit);
        addUnit(kDecT2, unit, module, module);
    }
    configuration.getActiveBoomModules(IO_MODULE_DECT3, boom, units);
    for (std::int32_t unit : units) {
        const std::int32_t module = getModuleNumber(IO_MODULE_DECT3, unit);
        addUnit(kDecT3, unit, module, module);
    }
}

KeyFrameProcess::KeyUnit* AppDecoderKeyProcess::unitOfFrame(const CanMail& mail)
{
    // The kind is checked first; a frame from another kind of module is reported like an unknown
    // one.
    KeyUnit* unit = (isDecT2(mail.module) || isDecT3(mail.module)) ? findUnitByModule(mail.module) : nullptr;
    if (unit == nullptr) {
        reportModuleOnce(mail.module, __FILE__, __LINE__);
    }
    return unit;
}

bool AppDecoderKeyProcess::findKeyBase(std::int32_t moduleNumber, std::int32_t& panel, std::int32_t& keyBase)
{
    return panels().findAppKeyBase(moduleNumber, panel, keyBase);
}

void AppDecoderKeyProcess::reportKey(const KeyUnit&, std::int32_t keyNumber, bool released, std::int32_t panel)
{
    keyMap().appKeyEvent(keyNumber, released ? 1 : 0, panel);
}
