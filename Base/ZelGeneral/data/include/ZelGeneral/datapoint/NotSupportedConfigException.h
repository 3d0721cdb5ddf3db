// zel::datapoint::NotSupportedConfigException: a server was asked for a
// datapoint or a group by a configuration it does not serve:
// "File(line):Configuration type \"zel::datapoint::DatapointConfig\" is not
// supported by this server." (the configuration's dynamic class, readable;
// no blank after the colon). It is not a DatapointException.
#ifndef ZELGENERAL_DATAPOINT_NOTSUPPORTEDCONFIGEXCEPTION_H
#define ZELGENERAL_DATAPOINT_NOTSUPPORTEDCONFIGEXCEPTION_H

#include <cstdint>
#include <string>

#include "ZelBasic/BaseException.h"

namespace zel::datapoint {

class DatapointConfig;
class GroupConfig;

class NotSupportedConfigException : public virtual std::exception, public virtual zel::exception::BaseException {
public:
    NotSupportedConfigException(const char* file, std::int32_t line, const DatapointConfig& config);
    NotSupportedConfigException(const char* file, std::int32_t line, const GroupConfig& config);
    NotSupportedConfigException(const NotSupportedConfigException& other) = default;
    ~NotSupportedConfigException() override;
    void describe(std::string& out) const override;

    const std::string& getConfigClassName() const { return m_className; }

private:
    std::string m_className;
};

} // namespace zel::datapoint

#endif
