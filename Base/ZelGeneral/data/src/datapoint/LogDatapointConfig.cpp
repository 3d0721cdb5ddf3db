/*
 * Identifies log datapoints by name and a discriminator, with one constant for single values and
 * another for vectors. Each clone is a new object owned by the caller.
 */
#include "ZelGeneral/datapoint/LogDatapointConfig.h"

namespace zel::log {

LogDatapointConfig::LogDatapointConfig(const ZelString& name) : DatapointConfig(name, kDiscriminator) {}

LogDatapointConfig::~LogDatapointConfig() = default;

LogDatapointConfig* LogDatapointConfig::clone() const
{
    return new LogDatapointConfig(*this);
}

// The size stays in this class; DatapointConfig gets only name and discriminator.
LogVectorDatapointConfig::LogVectorDatapointConfig(const ZelString& name, std::int32_t size)
    : DatapointConfig(name, kVectorDiscriminator),
      VectorDatapointConfig(name),
      m_size(size)
{
}

LogVectorDatapointConfig::~LogVectorDatapointConfig() = default;

LogVectorDatapointConfig* LogVectorDatapointConfig::clone() const
{
    return new LogVectorDatapointConfig(*this);
}

} // namespace zel::log
