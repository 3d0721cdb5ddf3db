// VoReportingIo: what the module objects of the MMI, PWM and power I/O
// modules share beyond their configuration (VoConfiguredIo.h): init
// configures the module with its configuration message, the report
// frame (TPDO 4) by its byte 0 — 0 the status, 1 the module status, 2 the
// module information; other codes and empty frames are dropped — the
// module-information poll once, after the first read phase, the
// module-status poll on a change of the module's poll element, and the
// cycle of the module's parts (VoCycleParts.h):
//
//     startCycle         each fed-back output its feedback by the last
//                        status, then each input forgets its frame
//     isInputComplete    each input settled, in order; after the first read
//                        phase the module-information poll; complete when
//                        every input is done
//     onParameterChange  each input, in order, then the module-status poll
//                        on a change of the poll element
//
// and the outputs:
//
//     writeOutputs          each fed-back output written on its function
//                           code, in order
//     setOutputSupervision  each fed-back output's supervision
//
// Module is the module object's class, with cycleInputs() (a tuple of
// references to its VoCycleInputs) and fedBackOutputs() (one of its
// VoCycleOutputs, empty when the module has no output feedback, whose
// module then writes and supervises its outputs itself) with their
// function codes (kOutputFunctions, in the same order); Reports
// names its status part (Status), the forms of its other report parts
// (kForms, a VoReportForms, VoIoModuleParts.h) and its poll function code
// (kPollFunction); InitMessage is the configuration message, built from
// net, module number, master flag and table.
#ifndef IOFSM_VOREPORTINGIO_H
#define IOFSM_VOREPORTINGIO_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <tuple>
#include <utility>

#include "Base/iotable/IoTable.h"
#include "IoFsm/VoConfiguredIo.h"
#include "IoFsm/VoCycleParts.h"
#include "IoFsm/VoIoModuleParts.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/database/DataBaseAccess.h"

template <class Module, class Reports, class InitMessage>
class VoReportingIo : public VoConfiguredIo {
public:
    const typename Reports::Status& getStatus() const { return m_status; }

    void init() override { configure(m_init); }

    bool startCycle() override
    {
        std::apply([this](auto&... output) { (output.feedBack(m_status), ...); }, module().fedBackOutputs());
        std::apply([](auto&... input) { (input.restart(), ...); }, module().cycleInputs());
        return false;
    }

    bool isInputComplete() override
    {
        const bool complete =
            std::apply([](auto&... input) { return voSettleInputs(input...); }, module().cycleInputs());
        pollInfoOnce();
        return complete;
    }

    void onParameterChange(DbParamOrder& order) override
    {
        std::apply([&order](auto&... input) { (input.onParameterChange(order), ...); }, module().cycleInputs());
        pollStatusOnChange(order);
    }

    void writeOutputs() override { writeFedBackOutputs(std::make_index_sequence<kFedBackOutputs>()); }

    void setOutputSupervision(bool on) override
    {
        std::apply([on](auto&... output) { (output.setSupervision(on), ...); }, module().fedBackOutputs());
    }

protected:
    VoReportingIo(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool master,
                  zel::io::IIoTable& table, DataBaseAccess database,
                  zel::can_open::ICanOpenSDOClientDownload* download, const Configuration& configuration)
        : VoConfiguredIo(process, net, moduleNumber, table, database, download, configuration),
          m_status(net, moduleNumber, database), m_init(net, moduleNumber, master, table),
          m_moduleStatus(Reports::kForms.moduleStatus, net, moduleNumber, database),
          m_moduleInfo(Reports::kForms.moduleInfo, net, moduleNumber, database),
          m_pollModuleInfo(Reports::kForms.pollInfoSource, VoIoPoll::kModuleInfo),
          m_pollModuleStatus(Reports::kForms.pollStatusSource, VoIoPoll::kModuleStatus)
    {
    }

    void onReport(CanMail& mail) { voTakeReport(mail, m_status, m_moduleStatus, m_moduleInfo); }

    typename Reports::Status m_status;

private:
    static constexpr std::size_t kFedBackOutputs =
        std::tuple_size_v<decltype(std::declval<Module&>().fedBackOutputs())>;

    Module& module() { return static_cast<Module&>(*this); }

    template <std::size_t... K>
    void writeFedBackOutputs(std::index_sequence<K...>)
    {
        [[maybe_unused]] const auto outputs = module().fedBackOutputs();
        (writeOutput(std::get<K>(outputs), Module::kOutputFunctions[K]), ...);
    }

    void pollInfoOnce()
    {
        if (m_pollInfoPending) {
            sendPart(m_pollModuleInfo, Reports::kPollFunction, 1);
            m_pollInfoPending = false;
        }
    }

    void pollStatusOnChange(const DbParamOrder& order)
    {
        if (isOwnPollChange(order)) {
            sendPart(m_pollModuleStatus, Reports::kPollFunction, 1);
        }
    }

    InitMessage m_init;
    VoIoWordReport m_moduleStatus;
    VoIoWordReport m_moduleInfo;
    VoIoPoll m_pollModuleInfo;
    VoIoPoll m_pollModuleStatus;
    bool m_pollInfoPending = true;
};

#endif
