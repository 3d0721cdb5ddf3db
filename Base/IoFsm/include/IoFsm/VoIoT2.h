// VoIoT2: the module object of an IoT2 I/O module (module type 12). The
// I/O state machine drives it each cycle:
//
//     startCycle      feedback of the last cycle's outputs into their OK
//                     items (sent and no pin error in the last status)
//     onPdo           TPDO 1 digital inputs / encoders, TPDO 2 analog
//                     inputs, TPDO 4 status, module status and module
//                     information reports
//     isInputComplete the input items' status; after the first read phase
//                     the module-information poll; false while a used
//                     input part has not received its PDO
//     writeOutputs    RPDO 1 (Out1) and RPDO 2 (Out2) when used, and the
//                     trigger command when a trigger item changed
//
// init sends the configuration messages over RPDO 4 (the trigger messages
// for the configured triggers only) and subscribes the I/O
// process to the module's element (module number - 170) of the poll item;
// a change of it sends the module-status poll.
//
// Inputs are bound for the own application module's unit index, outputs
// for the unit indexes the module carries (getConfiguredUnitIndexes).
#ifndef IOFSM_VOIOT2_H
#define IOFSM_VOIOT2_H

#include <cstdint>
#include <memory>

#include "Base/iomodules/IoT2Layout.h"
#include "IoFsm/IoInit.h"
#include "IoFsm/VoIoT2InitMessages.h"
#include "IoFsm/VoIoT2InputParts.h"
#include "IoFsm/VoIoT2OutputParts.h"
#include "IoFsm/VoIoT2ReportParts.h"
#include "IoFsm/VoIoT2TriggerParts.h"
#include "IoFsm/VoPdoModule.h"
#include "ZelGeneral/database/DataBaseAccess.h"

class VoIoT2 : public VoPdoModule {
public:
    static constexpr std::int32_t kModuleType = iot2::kModuleType;
    static constexpr std::int32_t kFirstModuleNumber = 170;

    VoIoT2(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool master,
           zel::io::IIoTable& table, DataBaseAccess database = DataBaseAccess());
    ~VoIoT2() override;

    void init() override;
    void writeOutputs() override;
    bool startCycle() override;
    bool isInputComplete() override;
    void onParameterChange(DbParamOrder& order) override;
    void onPdo(CanMail& mail) override;
    void setOutputSupervision(bool on) override;

    const VoIoT2Status& getStatus() const { return m_status; }
    const VoIoT2ModuleInfo& getModuleInfo() const { return m_moduleInfo; }
    const VoIoT2ModuleStatus& getModuleStatus() const { return m_moduleStatus; }
    VoIoT2Out1& getOut1() { return m_out1; }
    VoIoT2Out2& getOut2() { return m_out2; }

private:
    // The same, sent only when the packing gives some bytes.
    void sendPacked(PDOBase& part, std::uint16_t functionCode, long room);
    std::int32_t pollIdent() const;

    DataBaseAccess m_database;
    VoIoT2InitIo4 m_initIo4;
    bool m_firstAnalogReceived;
    bool m_secondAnalogReceived;
    bool m_diginReceived;
    bool m_out1Sent;
    bool m_out2Sent;
    bool m_encoderReceived;
    bool m_pollInfoPending;
    VoIoT2Ain m_ain1;
    VoIoT2Ain m_ain2;
    VoIoT2EncoderBase m_encoder;
    VoIoT2Digin m_digin;
    VoIoT2Out1 m_out1;
    VoIoT2Out2 m_out2;
    VoIoT2Status m_status;
    VoIoT2ModuleInfo m_moduleInfo;
    VoIoT2ModuleStatus m_moduleStatus;
    VoIoT2InitIo1 m_initIo1;
    VoIoT2InitDIOP m_initDiop1;
    VoIoT2InitDIOP m_initDiop2;
    VoIoT2InitSend m_initSend;
    VoIoT2InitAin m_initAin4;
    VoIoT2InitAin m_initAin5;
    VoIoT2InitSync m_initSync;
    VoIoT2PollModuleInfo m_pollModuleInfo;
    VoIoT2PollModuleStatus m_pollModuleStatus;
    VoIoT2InitTrigger m_initTrigger;
    VoIoCmdSetTrigger m_setTrigger;
    std::uint16_t m_net;
    std::int32_t m_moduleNumber;
};

// The creator IoInit registers for the type (IoInit.h).
template <>
struct IoModuleCreatorOf<IO_MODULE_IOT2> : IoModuleCreatorIs<&VoPdoModule::create<VoIoT2>> {
};

#endif
