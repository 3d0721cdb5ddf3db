// The data items of the simulated operator units: each binds a group of
// the operator-unit database items (MuDatabaseItems.h) to one CAN frame
// of the unit. setUp(net, module) finds the unit index u of the module
// number within its type and the items by name (an unknown name keeps an
// invalid id); input items build their frame from the database and send
// it, output items take App's frame and write the database.
//
// The frames are those of Base/iomodules/MuLayout.h.
//
// Input frames (bytes not listed are 0; element indexes for unit u):
//
//   joystick fc 3   MU    6 bytes: 0: 0, 1-4: MU_JOYSTICK[8u+0..3],
//                                  5: MU_STATUS_DATA[u]
//                   MU3   8 bytes: 0-5: MU_JOYSTICK[8u+0..5], 6: status data,
//                                  7: bit k = MU_JOYSTICK_BUTTONS[32u+k]
//                   Safe/SdeMu 8:  0: 0, 1-6: axes 0-5, 7: status data
//   jog dial fc 3   Safe/SdeMu 6:  0: 1, 1-2: axes 6, 7, 3-4: MU_JOG_DIAL[u]
//                                  little-endian, 5: MU_MESSAGE_COUNTER[u]
//   keys fc 5       key k in bit k % 8 of byte 1 + k / 8, byte 0 is 0:
//                   MU 4 bytes (keys 0-23 of MU_KEYS[52u+k]), MU3 6 bytes
//                   (0-34 of MU_KEYS[35u+k]), Safe/SdeMu 8 bytes (0-51 of
//                   MU_KEYS[52u+k], where positions 45-48 carry only the
//                   4-way selector: the bit 45 + MU_4WAY_SELECTOR[u])
//   status fc 9     MU_STATUS_BITS, MU_SUPPLY_VOLTAGE, MU_CODE_VERSION_HIGH,
//                   _LOW (MU, MU3: 4 bytes), then MU_LAYOUT_ID_LOW, _HIGH
//                   (SdeMu: 6 bytes) and MU_FAULT_CODE (SafeMu: 7 bytes)
//
// LED frames (fc 6) count only with byte 0 = 0: MU3 LEDs 0-38 from the
// 40-bit little-endian number in bytes 1-5 (MU_LEDS[39u+k]), MU_FLAGS[0] =
// byte 6 and MU_SHUTDOWN_TIME[0] = byte 7; MU LEDs 0-21 from bytes 1-3
// (MU_LEDS[25u+k]); Safe/SdeMu LEDs 0-4 from byte 1 (MU_LEDS[25u+k]).
#ifndef HELVIKBASE_MUDATAITEMS_H
#define HELVIKBASE_MUDATAITEMS_H

#include <cstdint>

#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/database/DataBaseIdent.h"

enum class MuVariant { Mu, Mu3, SafeMu, SdeMu };

class MuDataItem {
public:
    explicit MuDataItem(MuVariant variant);

    std::int32_t getUnit() const { return m_unit; }

protected:
    // Computes the unit index and fills the frame's header.
    void setUpFrame(std::uint16_t net, std::int32_t module, std::uint16_t functionCode, std::uint16_t length);
    void send();

    MuVariant m_variant;
    std::int32_t m_unit;
    CanMail m_frame;
};

// The id of a named operator-unit item; an invalid id when the name is
// not in the item table.
std::int32_t muItemId(const char* name);
// Element of an item of that id.
DataBaseIdent muElement(std::int32_t id, std::int32_t element);

class MuJoystick : public MuDataItem {
public:
    explicit MuJoystick(MuVariant variant);
    void setUp(std::uint16_t net, std::int32_t module);
    void send();

private:
    std::int32_t m_axes;
    std::int32_t m_statusData;
    std::int32_t m_buttons;
};

class MuJogDial : public MuDataItem {
public:
    MuJogDial();
    void setUp(std::uint16_t net, std::int32_t module);
    void send();

private:
    std::int32_t m_axes;
    std::int32_t m_dial;
    std::int32_t m_counter;
};

class MuKeys : public MuDataItem {
public:
    explicit MuKeys(MuVariant variant);
    void setUp(std::uint16_t net, std::int32_t module);
    void send();

private:
    std::int32_t m_keys;
    std::int32_t m_selector;
};

class MuStatus : public MuDataItem {
public:
    static constexpr int kFields = 7;

    explicit MuStatus(MuVariant variant);
    void setUp(std::uint16_t net, std::int32_t module);
    void send();

private:
    std::int32_t m_fields[kFields];
};

class MuLeds : public MuDataItem {
public:
    explicit MuLeds(MuVariant variant);
    void setUp(std::uint16_t net, std::int32_t module);
    void take(const CanMail& frame);

private:
    std::int32_t m_leds;
    std::int32_t m_flags;
    std::int32_t m_shutdownTime;
};

#endif
