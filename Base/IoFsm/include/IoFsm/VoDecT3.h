// VoDecT3: the module object of a decoder T3 (module type 21): 24 analog
// inputs in four groups of six, 35 digital inputs and three encoders, 56
// digital outputs and two LED feeds. init sends the eight initialisation
// messages over RPDO 4; each cycle it takes
//
//     TPDO 1  byte 0 bits 0..3: 0..3 an analog group, 4 the digital inputs,
//             6 the encoders (others ignored)
//     TPDO 4  the status words (also outside the read phase)
//
// and writes the digital outputs and the LED feeds over RPDO 1. A group
// or part without bound channels is never waited for. A status fault (bit
// 0 or 1 of status part 1) marks every analog input not OK.
#ifndef IOFSM_VODECT3_H
#define IOFSM_VODECT3_H

#include <array>
#include <cstdint>
#include <memory>

#include "Base/iomodules/DecT3Layout.h"
#include "IoFsm/VoDecEncoderBase.h"
#include "IoFsm/VoDecT3InitMessages.h"
#include "IoFsm/VoDecT3Parts.h"
#include "IoFsm/VoPdoModule.h"
#include "ZelGeneral/database/DataBaseAccess.h"

class VoDecT3 : public VoPdoModule {
public:
    static constexpr std::int32_t kModuleType = dect3::kModuleType;

    VoDecT3(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool master,
            zel::io::IIoTable& table, DataBaseAccess database = DataBaseAccess());
    ~VoDecT3() override;

    void init() override;
    void writeOutputs() override;
    bool startCycle() override;
    bool isInputComplete() override;
    void onParameterChange(DbParamOrder& order) override;
    void onPdo(CanMail& mail) override;
    void setOutputSupervision(bool on) override;
    IAnalogIn* getAnalogInput(std::int32_t channel) override;
    IDiginItem* getDigitalInput(std::int32_t channel) override;

    const VoDecT3Status& getStatus() const { return m_status; }

private:
    void updateGroupsWhenAllArrived();

    std::array<std::unique_ptr<VoDecT3Ain>, 4> m_groups;
    VoDecT3Digin m_digin;
    VoDecT3_Encoder m_encoder;
    VoDecT3DOut m_dout;
    VoDecT3LedFeedOut m_ledFeed;
    VoDecT3InitAin m_initAin;
    VoDecT3InitDin m_initDin1;
    VoDecT3InitDin m_initDin2;
    VoDecT3InitKEYB m_initKeyb;
    VoDecT3InitSend m_initSend;
    VoDecT3InitSend2 m_initSend2;
    VoDecT3InitSync m_initSync;
    VoDecT3InitSync2 m_initSync2;
    VoDecT3Status m_status;
    std::array<bool, 4> m_groupReceived;
    bool m_diginReceived;
    bool m_outputsWritten;
    bool m_encodersReceived;
};

#endif
