#include "ZelGeneral/exception/SafetyActuationSettings.h"

#include "ZelBasic/Singleton.h"

namespace {

struct ProgramConfiguration {
    zel::exception::SafetyActuationConfiguration configuration{false, false};
};

} // namespace

SafetyActuationSettings* SafetyActuationSettings::instance()
{
    return Singleton<SafetyActuationSettings>::getInstance();
}

zel::exception::SafetyActuationConfiguration& SafetyActuationSettings::getConfiguration()
{
    return Singleton<ProgramConfiguration>::getInstance()->configuration;
}

SafetyActuationSettings::SafetyActuationSettings() : m_outputOwner(ProcessIdent::kNoProcess, 0, -1) {}

bool SafetyActuationSettings::getOutputOwner(ProcessIdent& owner) const
{
    if (m_outputOwner.getProcessId() == ProcessIdent::kNoProcess) {
        return false;
    }
    owner = m_outputOwner;
    return true;
}
