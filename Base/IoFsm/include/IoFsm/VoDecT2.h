// VoDecT2: the module object of a decoder T2 (module type 11): ten analog
// inputs in two groups of five, 17 digital inputs (twelve of them also
// counter or encoder inputs), 31 digital outputs and three PWM or
// frequency outputs. init sends the initialisation messages over RPDO 4,
// then the line settings of its serial ports; each cycle it takes
//
//     TPDO 1  byte 0: 0, 1 an analog group, 2 the digital inputs, 4..6 a
//             counter group, 7, 8 an encoder group (3 refused, 9.. ignored)
//     TPDO 4  the status word (also outside the read phase)
//
// and writes the digital outputs and the PWM outputs over RPDO 1. An
// analog group updates once both groups have arrived, and runs its first
// step (a lever axis's neutral switch) once the digital inputs have too.
// A status fault (bit 0 or 1) marks every analog input not OK. What it
// does alike with the decoder T3 is VoDecModule's.
#ifndef IOFSM_VODECT2_H
#define IOFSM_VODECT2_H

#include <cstddef>
#include <cstdint>

#include "Base/iomodules/DecT2Layout.h"
#include "IoFsm/IoInit.h"
#include "IoFsm/VoDecModule.h"
#include "IoFsm/VoDecT2InitMessages.h"
#include "IoFsm/VoDecT2Parts.h"
#include "IoFsm/VoDecT2SCom.h"

// The decoder T2 as VoDecModule sees it: counter groups 0..2 the
// counters, 3 and 4 the encoders.
struct DecT2Module {
    using Ain = VoDecT2Ain;
    using Digin = VoDecT2Digin;
    using DOut = VoDecT2DOut;
    using FeedOut = VoDecT2PWMOut;
    using InitMessages = VoDecT2InitMessages;
    using Status = VoDecT2Status;
    static constexpr std::size_t kGroups = dect2::kAnalogGroups;
    static constexpr VoDecModuleLayout kLayout{{"VoDecT2", 313, 318}, 182, dect2::kFirstAnalogChannel,
        dect2::kGroupInputs, dect2::kInputFunction, dect2::kStatusFunction, dect2::kOutputFunction,
        dect2::kMessageFunction};
    static constexpr VoDecConnection kConnections[3] = {
        {dect2::kInputFunction, false}, {dect2::kSerialInFunction, true}, {dect2::kStatusFunction, true}};
    static VoDecCounterGroups counterGroups(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                                            const ProcessIdent& process, DataBaseAccess database);
};

extern template class VoDecModule<DecT2Module>;

class VoDecT2 : public VoDecModule<DecT2Module> {
public:
    static constexpr std::int32_t kModuleType = dect2::kModuleType;

    VoDecT2(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool master,
            zel::io::IIoTable& table, DataBaseAccess database = DataBaseAccess());
    ~VoDecT2() override;

    void init() override;

private:
    void onInputPdo(CanMail& mail) override;
    bool onOtherPdo(CanMail& mail) override;
    // Group k has arrived: both groups update once the other has too, and
    // run their first step once the digital inputs have.
    void takeGroup(std::size_t k, CanMail& mail);

    // The serial ports of channels 43 and 42 with their line settings.
    VoDecT2SCom m_scom0;
    VoDecT2SCom m_scom1;
    VoDecT2InitSCom m_initSCom0;
    VoDecT2InitSCom m_initSCom1;
};

// The creator IoInit registers for the type (IoInit.h).
template <>
struct IoModuleCreatorOf<IO_MODULE_DECT2> : IoModuleCreatorIs<&VoPdoModule::create<VoDecT2>> {
};

#endif
