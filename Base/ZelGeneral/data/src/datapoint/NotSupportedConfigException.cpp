/*
 * Reports a datapoint or group configuration that a server can't handle. The constructors turn the
 * type of the config into a readable name, and describe adds that name to the base text.
 */
#include "ZelGeneral/datapoint/NotSupportedConfigException.h"

#include "ZelBasic/TypeInfo.h"
#include "ZelGeneral/datapoint/DatapointConfig.h"
#include "ZelGeneral/datapoint/GroupConfig.h"

namespace zel::datapoint {

// typeid on the polymorphic reference gives the derived class, not DatapointConfig. The name is
// stored as text, so describe doesn't need the config any more.
NotSupportedConfigException::NotSupportedConfigException(const char* file, std::int32_t line,
                                                         const DatapointConfig& config)
    : zel::exception::BaseException(file, line, ""), m_className(zel::util::TypeInfo(typeid(config)).readableName())
{
}

NotSupportedConfigException::NotSupportedConfigException(const char* file, std::int32_t line,
                                                         const GroupConfig& config)
    : zel::exception::BaseException(file, line, ""), m_className(zel::util::TypeInfo(typeid(config)).readableName())
{
}

NotSupportedConfigException::~NotSupportedConfigException() = default;

void NotSupportedConfigException::describe(std::string& out) const
{
    zel::exception::BaseException::describe(out);
    out.append("Configuration type \"");
    out.append(m_className);
    out.append("\" is not supported by this server.");
}

} // namespace zel::datapoint
