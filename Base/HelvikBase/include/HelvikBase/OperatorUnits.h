// The simulated operator units (module type 13 or 22, as the net's list
// gives it): MU, MU3, SafeMu and SdeMu, each a task
// "Net<n>_MU_process_<unit + 1>" (priority 40) with a heartbeat every
// 1000 ms at most (HeartbeatProducer::kFixedPeriodMs) and the data items
// of its variant (MuDataItems.h, MuTexts.h, SdeMuGui.h).
//
// The first NMT frame sets the items up and makes the unit take App's LED
// (fc 6) and text or GUI (fc 8) frames; NMT commands never change the
// unit's state. From then on each SYNC brings, unless the
// silent-when-stopped flag is set and the state is 4:
//
//   MU, MU3         joystick, 5 ms, keys, 10 ms, status, 10 ms
//   SafeMu, SdeMu   joystick, 5 ms, jog dial, 5 ms, keys, 10 ms, status, 10 ms
//
// Command frames (fc 10), data[0]: 0 "Init Send Message" (supervision time
// data[3] in 10 ms, silent-when-stopped flag bit 7 of data[5]) and 1 "Init
// Sync Message" print "<module name> got ..."; others nothing.
//
// IMu is what the net sees of an operator unit.
#ifndef HELVIKBASE_OPERATORUNITS_H
#define HELVIKBASE_OPERATORUNITS_H

#include <cstdint>

#include "Base/iomodules/MuLayout.h"
#include "HelvikBase/HeartbeatProducer.h"
#include "HelvikBase/MuDataItems.h"
#include "HelvikBase/MuTexts.h"
#include "HelvikBase/NetModuleType.h"
#include "HelvikBase/SdeMuGui.h"
#include "HelvikBase/SyncSupervisedModule.h"
#include "Hw/os_shell_time.h"

class IMu {
public:
    virtual ~IMu() = default;
    virtual void post(const CanMail& mail) = 0;
    virtual void start(std::uint16_t net, std::int32_t unitIndex) = 0;
};

class OperatorUnit : public SyncSupervisedModule, public IMu {
public:
    static constexpr std::int32_t kTypeCode = mu::kModuleType;
    static constexpr std::int32_t kT2TypeCode = mu::kT2ModuleType;
    static constexpr TaskPriority kPriority = TaskPriority::kOperatorUnits;
    // The pause between the input frames of a SYNC.
    static constexpr std::uint32_t kShortPauseMs = 5;

    void post(const CanMail& mail) override { SimulatedCanModule::post(mail); }
    void start(std::uint16_t net, std::int32_t unitIndex) override;

    std::int32_t getTypeCode() const { return m_typeCode; }

protected:
    OperatorUnit(const char* source, std::int32_t postLine, std::int32_t typeCode);

    virtual void setUpItems(std::uint16_t net, std::int32_t module) = 0;
    // The input frames of a SYNC (pauses included).
    virtual void sendInputs() = 0;
    virtual void takeLeds(const CanMail& frame) = 0;
    virtual void takeDisplay(const CanMail& frame) = 0;

private:
    void handle(const CanMail& mail) override;

    std::int32_t m_typeCode;
    HeartbeatProducer m_heartbeat{HeartbeatProducer::kFixedPeriodMs};
};

// The frames every operator unit has, the status, joystick, keys and LEDs,
// and its display (Display); a unit with a jog dial sets it up and sends it
// after the joystick (setUpDial, sendDial).
template <class Display>
class PanelOperatorUnit : public OperatorUnit {
protected:
    PanelOperatorUnit(const char* source, std::int32_t postLine, MuVariant variant, std::int32_t typeCode)
        : OperatorUnit(source, postLine, typeCode),
          m_status(variant),
          m_joystick(variant),
          m_keys(variant),
          m_leds(variant),
          m_display()
    {
    }

    virtual void setUpDial(std::uint16_t, std::int32_t) {}
    // The jog dial frame and its pause.
    virtual void sendDial() {}

private:
    void setUpItems(std::uint16_t net, std::int32_t module) override
    {
        m_status.setUp(net, module);
        m_joystick.setUp(net, module);
        setUpDial(net, module);
        m_keys.setUp(net, module);
        m_leds.setUp(net, module);
        m_display.setUp(net, module);
    }
    void sendInputs() override
    {
        m_joystick.send();
        OSH_sleep(kShortPauseMs);
        sendDial();
        m_keys.send();
        sendBetweenSyncPauses([this] { m_status.send(); });
    }
    void takeLeds(const CanMail& frame) override { m_leds.take(frame); }
    void takeDisplay(const CanMail& frame) override { m_display.take(frame); }

    MuStatus m_status;
    MuJoystick m_joystick;
    MuKeys m_keys;
    MuLeds m_leds;
    Display m_display;
};

// MU and MU3: two text lines.
class TextOperatorUnit : public PanelOperatorUnit<MuTexts> {
protected:
    TextOperatorUnit(const char* source, MuVariant variant, std::int32_t typeCode);
};

// SafeMu and SdeMu: a jog dial and a GUI screen.
class GuiOperatorUnit : public PanelOperatorUnit<SdeMuGui> {
protected:
    GuiOperatorUnit(const char* source, MuVariant variant, std::int32_t typeCode);

private:
    void setUpDial(std::uint16_t net, std::int32_t module) override { m_jogDial.setUp(net, module); }
    void sendDial() override
    {
        m_jogDial.send();
        OSH_sleep(kShortPauseMs);
    }

    MuJogDial m_jogDial;
};

class MU : public TextOperatorUnit {
public:
    explicit MU(std::int32_t typeCode);
};

class MU3 : public TextOperatorUnit {
public:
    explicit MU3(std::int32_t typeCode);
};

class SafeMu : public GuiOperatorUnit {
public:
    explicit SafeMu(std::int32_t typeCode);
};

class SdeMu : public GuiOperatorUnit {
public:
    explicit SdeMu(std::int32_t typeCode);
};

// How a simulated net keeps the types of the operator units
// (NetModuleType.h): as its operator units of type 13 and 22, not as bus
// modules.
template <>
struct NetModuleTypeOf<IO_MODULE_MU> {
    typedef void Type;
};
template <>
struct NetModuleTypeOf<IO_MODULE_MUT2> {
    typedef void Type;
};

#endif
