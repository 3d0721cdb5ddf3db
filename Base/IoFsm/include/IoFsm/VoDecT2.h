// VoDecT2: the module object of a decoder T2 (module type 11): ten analog
// inputs in two groups of five, 17 digital inputs (twelve of them also
// counter or encoder inputs), 31 digital outputs and three PWM or
// frequency outputs. init sends the initialisation messages over RPDO 4;
// each cycle it takes
//
//     TPDO 1  byte 0: 0, 1 an analog group, 2 the digital inputs, 4..6 a
//             counter group, 7, 8 an encoder group (3 refused, 9.. ignored)
//     TPDO 4  the status word (also outside the read phase)
//
// and writes the digital outputs and the PWM outputs over RPDO 1. An
// analog group updates once both groups have arrived, and runs its first
// step (a lever axis's neutral switch) once the digital inputs have too.
// A status fault (bit 0 or 1) marks every analog input not OK.
#ifndef IOFSM_VODECT2_H
#define IOFSM_VODECT2_H

#include <cstdint>
#include <memory>

#include "Base/iomodules/DecT2Layout.h"
#include "IoFsm/VoDecEncoderBase.h"
#include "IoFsm/VoDecT2InitMessages.h"
#include "IoFsm/VoDecT2Parts.h"
#include "IoFsm/VoDecT2SCom.h"
#include "IoFsm/VoPdoModule.h"
#include "ZelGeneral/database/DataBaseAccess.h"

class VoDecT2 : public VoPdoModule {
public:
    static constexpr std::int32_t kModuleType = dect2::kModuleType;

    VoDecT2(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool master,
            zel::io::IIoTable& table, DataBaseAccess database = DataBaseAccess());
    ~VoDecT2() override;

    void init() override;
    void writeOutputs() override;
    bool startCycle() override;
    bool isInputComplete() override;
    void onParameterChange(DbParamOrder& order) override;
    void onPdo(CanMail& mail) override;
    void setOutputSupervision(bool on) override;
    IAnalogIn* getAnalogInput(std::int32_t channel) override;
    IDiginItem* getDigitalInput(std::int32_t channel) override;

    const VoDecT2Status& getStatus() const { return m_status; }

private:
    void onInputPdo(CanMail& mail);

    bool m_group1Received;
    bool m_group2Received;
    bool m_counterReceived[3];
    bool m_diginReceived;
    bool m_doutWritten;
    bool m_pwmWritten;
    bool m_encoderReceived[2];
    VoDecT2Ain m_ain1;
    VoDecT2Ain m_ain2;
    VoDecT2CounterInBase m_counter1;
    VoDecT2CounterInBase m_counter2;
    VoDecT2CounterInBase m_counter3;
    VoDecT2_Encoder m_encoder1;
    VoDecT2_Encoder m_encoder2;
    VoDecT2Digin m_digin;
    VoDecT2DOut m_dout;
    VoDecT2InitAin m_initAin;
    VoDecT2InitDin m_initDin;
    VoDecT2InitKEYB m_initKeyb;
    VoDecT2InitDout m_initDout;
    VoDecT2InitSend m_initSend;
    VoDecT2InitSend2 m_initSend2;
    VoDecT2InitSync m_initSync;
    VoDecT2InitSync2 m_initSync2;
    VoDecT2PWMOut m_pwm;
    VoDecT2Status m_status;
    // The serial ports of channels 43 and 42 with their line settings.
    VoDecT2SCom m_scom0;
    VoDecT2SCom m_scom1;
    VoDecT2InitSCom m_initSCom0;
    VoDecT2InitSCom m_initSCom1;
};

#endif
