/*
 * Runs a function block engine for one module on one net, driven by events and a cyclic timer.
 * Command and input events addressed to that module go straight into the engine, and setup events
 * register the outputs it may drive. On each timer cycle the runtime is stepped once and the
 * registered outputs are then copied to the net's analog outputs. Messages the engine uploads
 * leave through the listener attached in the constructor.
 */
#include "HelvikBase/fbd/FBDActor.h"

#include "HelvikBase/Nets.h"
#include "HelvikBase/Outputs.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/activecxt/ITimerService.h"

namespace helvikbase::fbd {

// Indexed by the output number 0 to 7, so output 2 goes to channel code 129; writeOutputs checks
// the range before it indexes.
const std::int32_t fbdOutputChannelCodes[8] = {128, 0, 129, 1, 3, 130, 4, 131};

namespace {

Outputs* fbdActorOutputsOf(std::uint16_t net)
{
    return Nets::instance()->outputsOf(net);
}

} // namespace

FBDActor::FBDActor(zel::events::IEventService& eventService, zel::time::ITimerService& timerService,
                   std::uint16_t net, std::int32_t moduleNumber)
    : zel::time::TimeEventInstanceHandler<zel::time::TimeEvent>(new zel::time::TimeEvent(2, kCycleEventId)),
      m_timerService(timerService),
      m_net(net),
      m_moduleNumber(moduleNumber),
      m_uploadListener(net, moduleNumber, eventService),
      m_outputs(nullptr)
{
    eventService.addEventHandler(this);
    m_timerService.addTimeHandler(this);
    m_timerService.scheduleCyclicTimer(getInstance(), kCycleMs);
    m_engine.upload.add(&m_uploadListener);
    // Looked up once for the actor's life; while it is null, writeOutputs writes nothing.
    m_outputs = fbdActorOutputsOf(net);
}

void FBDActor::handle(const zel::time::TimeEvent& event)
{
    if (event.getId() != kCycleEventId) {
        return;
    }
    // The step comes first so that the values written afterwards belong to this cycle.
    m_engine.runtime.step();
    writeOutputs();
}

void FBDActor::handle(const HelvikFbdCommandEvent& event)
{
    if (!isOwn(event.getNet(), event.getModuleNumber())) {
        return;
    }
    const FbdBytes& bytes = event.getBytes();
    if (bytes.size() > helvikfbd::kFbdMaxCommandSize) {
        // More than one command can be: it fails as a whole instead of
        // reaching the runtime cut to its length modulo 65536.
        return;
    }
    // An empty command still reaches the runtime, as a null pointer with length 0.
    m_engine.runtime.command(bytes.empty() ? nullptr : bytes.data(), static_cast<std::uint16_t>(bytes.size()));
}

void FBDActor::handle(const HelvikFbdSingleInputSignalEvent& event)
{
    if (!isOwn(event.getNet(), event.getModuleNumber()) || event.getInput() < 0) {
        return;
    }
    m_engine.inputs.set(static_cast<std::uint32_t>(event.getInput()), event.getValue());
}

void FBDActor::handle(const HelvikFbdMultiInputSignalsEvent& event)
{
    if (!isOwn(event.getNet(), event.getModuleNumber())) {
        return;
    }
    const FbdSignalValues& values = event.getValues();
    // Only the low byte of the size counts, so 300 values give a count of 44.
    const std::uint8_t count = static_cast<std::uint8_t>(values.size() & 0xFF);
    for (std::uint32_t i = 0; i < count; ++i) {
        // Added in 64 bits so the sum cannot wrap. Indexes outside the table are skipped one by
        // one: a first input of -2 with four values sets inputs 0 and 1 from values[2] and
        // values[3].
        const std::int64_t index = static_cast<std::int64_t>(event.getFirstInput()) + i;
        if (index >= 0 && index < static_cast<std::int64_t>(helvikfbd::FbdInputTable::kInputs)) {
            m_engine.inputs.set(static_cast<std::uint32_t>(index), values[i]);
        }
    }
}

void FBDActor::handle(const HelvikFbdSetupEvent& event)
{
    if (!isOwn(event.getNet(), event.getModuleNumber())) {
        return;
    }
    // The output number is not checked here; writeOutputs skips one that is out of range.
    m_registeredOutputs.addTail(static_cast<PwmOutputSignal>(event.getOutput()));
}

void FBDActor::writeOutputs()
{
    for (const PwmOutputSignal output : m_registeredOutputs) {
        if (output < 0 || output > kPwmOutput7) {
            continue;
        }
        if (m_outputs != nullptr) {
            m_outputs->setAnalogOutputAt(m_moduleNumber, fbdOutputChannelCodes[output],
                                         m_engine.outputs.get(static_cast<std::uint32_t>(output)));
        }
    }
}

} // namespace helvikbase::fbd
