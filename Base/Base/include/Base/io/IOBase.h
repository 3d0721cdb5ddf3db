// IOBase: the base of every I/O module object. The I/O state machine drives
// the modules through it: init and postInit once at start, startCycle and
// poll at each cycle start, onPdo / onSdo / onEmergency / onSerialPacket for
// what arrives, isInputComplete at the end of the read window and
// writeOutputs (through writeUnlessFrozen) in the write phase.
//
// It keeps the module's CAN address, a transmit mail prepared with it, the
// function codes whose frames reach the module outside the read phase, the
// unit status of the module and the freeze flag of the emergency stop.
//
// The owning process is absent for custom modules built before the I/O
// process exists; the state machine sets it when it takes them over.
// Without an owner connect, disconnect, sendCanMail and getProcessIdent are
// failed checks ("IOBase") that do nothing.
#ifndef BASE_IO_IOBASE_H
#define BASE_IO_IOBASE_H

#include <cstdint>

#include "Base/io/VoIoDccmPacket.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/CanMailHeader.h"
#include "ZelGeneral/can/UnitStatusClient.h"
#include "ZelGeneral/database/DataBaseIdent.h"
#include "ZelGeneral/mail/ProcessIdent.h"

class DbParamOrder;
class IIoModuleOwner;
class IAnalogIn;
class IDiginItem;

namespace zel::io {
class IIoTable;
} // namespace zel::io

class IOBase {
public:
    // The owner may be null (see above); the table gives the module's
    // freeze flag (its CommonInitItem), when it has one.
    IOBase(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, const ZelString& text1,
           const ZelString& text2, std::int32_t tag, zel::io::IIoTable& table);
    IOBase(std::int32_t net, std::int32_t moduleNumber, const ZelString& text1, const ZelString& text2,
           std::int32_t tag, zel::io::IIoTable& table);
    virtual ~IOBase();

    IOBase(const IOBase&) = delete;
    IOBase& operator=(const IOBase&) = delete;

    virtual void init() = 0;
    virtual void postInit() {}
    // May throw zel::iofsm::IoOutTimeoutException.
    virtual void writeOutputs() = 0;
    virtual bool startCycle() = 0;
    virtual bool isInputComplete() = 0;
    virtual void onParameterChange(DbParamOrder& order) = 0;
    virtual void onPdo(CanMail& mail) = 0;
    virtual void onSdo(CanMail& mail) = 0;
    virtual void onEmergency(CanMail& mail) = 0;
    virtual void onSerialPacket(const VoIoDccmPacket&) {}
    virtual void poll() {}
    virtual void setOutputSupervision(bool) {}
    // Failed checks in the base; null.
    virtual IAnalogIn* getAnalogInput(std::int32_t channel);
    virtual IDiginItem* getDigitalInput(std::int32_t channel);

    // Asks the owner to register (connect) or unregister its CAN task for
    // the module's frames of the function code; dispatch tells whether
    // frames of the code (3, 5, 7 or 9) reach the module outside the read
    // phase.
    void connect(std::uint16_t functionCode, bool dispatch);
    void disconnect(std::uint16_t functionCode);
    // True for codes other than 3, 5, 7 and 9.
    bool isDispatched(std::uint16_t functionCode) const;
    // Serial packet types 2, 3 and 4; true for other types.
    void setSerialDispatch(std::uint8_t packetType, bool dispatch);
    bool isSerialDispatched(std::uint8_t packetType) const;

    void sendCanMail(CanMail& mail);
    ProcessIdent getProcessIdent() const;
    const CanMailHeader& getCanAddress() const { return m_address; }
    IIoModuleOwner* getProcess() const { return m_process; }
    void setProcess(IIoModuleOwner* process) { m_process = process; }
    // The unit's NMT state (5 operational); 0 when unknown.
    std::uint8_t getUnitState() const;
    std::int32_t getOwnerModuleNumber() const { return m_ownerModule; }
    void bindItem(const DataBaseIdent& ident, std::uint8_t first, std::uint8_t second);

    void writeUnlessFrozen();
    void freezeOnEmergencyStop();
    bool isFrozen() const { return m_frozen; }
    bool isFreezeOnEmergencyStop() const { return m_freezeOnEmergencyStop; }

    // For tests and tools: a unit status collection other than the
    // program's.
    void setUnitStatusClient(const UnitStatusClient& client) { m_unitStatus = client; }

protected:
    // Prepared with the module's address; the module fills function code,
    // length and data before each send.
    CanMail m_transmitMail;

private:
    static std::int32_t dispatchSlot(std::uint16_t functionCode);
    static std::int32_t serialSlot(std::uint8_t packetType);
    void sendConnect(bool connect, std::uint16_t functionCode, std::int32_t line);

    ZelString m_text1;
    ZelString m_text2;
    bool m_dispatch[4];
    CanMailHeader m_address;
    IIoModuleOwner* m_process;
    DataBaseIdent m_boundIdent;
    std::uint8_t m_boundFlags[2];
    bool m_serialDispatch[3];
    UnitStatusClient m_unitStatus;
    std::int32_t m_ownerModule;
    bool m_frozen;
    bool m_freezeOnEmergencyStop;
};

#endif
