// VoDecModule: what the decoder T2 and T3 module objects share, written
// once over the decoder's description (each decoder type's <Type>Module in
// its Vo<Type>.h). It holds the parts both have:
//
//     the analog groups    one Ain part per group, the first channel of
//                          group g at firstAnalogChannel + groupInputs g
//     the counter groups   counter and encoder parts of the transmit PDO 1
//                          (VoDecEncoderBase), in the description's order
//     the digital inputs, the digital outputs, the initialisation messages,
//     the feed outputs (a second output part) and the status
//
// and runs what both do with them each cycle: the feedback of the outputs
// written in the cycle before, the arrival flags, the status fault that
// marks every analog input not OK, the input-complete rule (a part without
// bound channels is never waited for), the outputs over RPDO 1 and the
// initialisation messages over RPDO 4. The decoder itself takes its input
// frames (onInputPdo) and may take further function codes (onOtherPdo);
// any other function code is a failed check at the description's line.
#ifndef IOFSM_VODECMODULE_H
#define IOFSM_VODECMODULE_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "IoFsm/VoDecEncoderBase.h"
#include "IoFsm/VoPdoModule.h"
#include "ZelGeneral/database/DataBaseAccess.h"

// A function code the module connects, and whether it is dispatched
// outside the read phase too.
struct VoDecConnection {
    std::uint16_t functionCode;
    bool dispatch;
};

// What the shared module needs to know of a decoder beyond its part types:
// its failed-check source and lines, its analog groups and its function
// codes.
struct VoDecModuleLayout {
    VoModule::RefusedFrames refused;
    std::int32_t unknownFunctionLine;
    std::int32_t firstAnalogChannel;
    std::int32_t groupInputs;
    std::uint16_t inputFunction;
    std::uint16_t statusFunction;
    std::uint16_t outputFunction;
    std::uint16_t messageFunction;
};

using VoDecCounterGroups = std::vector<std::unique_ptr<VoDecEncoderBase>>;

template <class Decoder>
class VoDecModule : public VoPdoModule {
public:
    using Ain = typename Decoder::Ain;
    using Status = typename Decoder::Status;
    static constexpr std::size_t kGroups = Decoder::kGroups;
    using Groups = std::array<std::unique_ptr<Ain>, kGroups>;

    ~VoDecModule() override;

    void init() override;
    void writeOutputs() override;
    bool startCycle() override;
    bool isInputComplete() override;
    void onParameterChange(DbParamOrder& order) override;
    void onPdo(CanMail& mail) override;
    void setOutputSupervision(bool on) override;
    IAnalogIn* getAnalogInput(std::int32_t channel) override;
    IDiginItem* getDigitalInput(std::int32_t channel) override;

    const Status& getStatus() const { return m_status; }

protected:
    VoDecModule(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool master,
                zel::io::IIoTable& table, DataBaseAccess database);

    // A frame of the input function code.
    virtual void onInputPdo(CanMail& mail) = 0;
    // A frame of a further function code; false where the decoder does
    // not take it.
    virtual bool onOtherPdo(CanMail& mail);

    // Counter group k takes the frame and updates; it has arrived.
    void takeCounterGroup(std::size_t k, CanMail& mail);

    // Built in this order, the decoder's own parts after them.
    Groups m_groups;
    std::array<bool, kGroups> m_groupReceived;
    VoDecCounterGroups m_counters;
    std::vector<bool> m_counterReceived;
    typename Decoder::Digin m_digin;
    bool m_diginReceived;
    typename Decoder::DOut m_dout;
    typename Decoder::InitMessages m_initMessages;
    typename Decoder::FeedOut m_feedOut;
    Status m_status;
    // Each output message's own: a part that throws in its update leaves
    // the one sent before it written.
    bool m_doutWritten;
    bool m_feedOutWritten;

private:
    static Groups makeGroups(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                             const ProcessIdent& process, DataBaseAccess database);
};

#endif
