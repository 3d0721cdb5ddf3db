// The two decoder key processes (their frame handling: KeyFrameProcess.h).
//
// DecoderKeyProcess (the start-up gives process id -7): the key modules of
// the central operator panels on CAN net 0, by module number
//
//     160..167  DecT2 units 0..7 (CENTRAL_DECT2_n)    release timer id 32 + unit
//     190..197  DecT3 units 0..7 (CENTRAL_DECT3_n)    release timer id 48 + unit
//     90        the MU (CENTRAL_MU_1), or 91, 92 the MU T2 units
//               (CENTRAL_MUT2_n) when there is none   release timer id 40 + unit
//
// Decoder keys go to the key map's keyEvent, MU keys to its muKeyEvent;
// frames of module numbers below 90 are old decoders, not supported. The
// MU modules of types 0 and 3 have a shift key (the key bit the key map
// gives for code -24): pressing it releases every other key that is down,
// switches the keys to the bank 32 higher and switches the LED of code -24
// on; pressing it again switches back. A type-0 MU falls back by itself 30
// s after its last key change (looked at after each mail).
//
// AppDecoderKeyProcess (process id -9): the DecT2 (160..167) and DecT3
// (190..197) units of the own boom (BOOMb_DECT2_n, BOOMb_DECT3_n, b the own
// module index + 1) on CAN net 1, through the boom application panels and
// the key map's appKeyEvent. Its release timers carry the module number, so
// a DecT2 unit and the DecT3 unit of the same number are told apart.
#ifndef BASE_KEYS_DECODERKEYPROCESS_H
#define BASE_KEYS_DECODERKEYPROCESS_H

#include "Base/keys/KeyFrameProcess.h"

class SystemConfiguration;

class DecoderKeyProcess : public KeyFrameProcess {
public:
    static constexpr std::int32_t kProcessId = -7;
    static constexpr std::int32_t kMuShiftCode = -24;

    // The unit lists come from the configuration, read here; no timer runs.
    DecoderKeyProcess(std::int32_t processId, IKeyMapBase& keyMap, const SystemConfiguration& configuration,
                      const KeyProcessClock& clock = KeyProcessClock());

protected:
    bool findKeyBase(std::int32_t moduleNumber, std::int32_t& panel, std::int32_t& keyBase) override;
    void reportKey(const KeyUnit& unit, std::int32_t keyNumber, bool released, std::int32_t panel) override;
    KeyUnit* unitOfFrame(const CanMail& mail) override;
    std::int32_t muTypeOf(const KeyUnit& unit) const override;
    void afterMail() override;
    void muShiftPressCheck(KeyUnit& unit, std::int32_t keyBit, std::int32_t panel, bool& shiftPress) override;
    void switchShift(KeyUnit& unit) override;

private:
    std::int32_t m_muModuleType;
};

class AppDecoderKeyProcess : public KeyFrameProcess {
public:
    static constexpr std::int32_t kProcessId = -9;

    AppDecoderKeyProcess(std::int32_t processId, IKeyMapBase& keyMap, const SystemConfiguration& configuration,
                         const KeyProcessClock& clock = KeyProcessClock());

protected:
    bool findKeyBase(std::int32_t moduleNumber, std::int32_t& panel, std::int32_t& keyBase) override;
    void reportKey(const KeyUnit& unit, std::int32_t keyNumber, bool released, std::int32_t panel) override;
    KeyUnit* unitOfFrame(const CanMail& mail) override;
};

#endif
