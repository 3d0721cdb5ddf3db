#include "ZelGeneral/datapoint/DatapointConfig.h"

namespace zel::datapoint {

DatapointConfig::DatapointConfig(const ZelString& name, std::int32_t discriminator)
    : m_name(name), m_key(name, discriminator)
{
}

DatapointConfig::DatapointConfig(const ZelString& name, const DatapointKey& key) : m_name(name), m_key(key) {}

DatapointConfig::~DatapointConfig() = default;

DatapointConfig* DatapointConfig::clone() const
{
    return new DatapointConfig(m_name, m_key);
}

const DatapointKey& DatapointConfig::getKey() const
{
    return m_key;
}

VectorDatapointConfig::VectorDatapointConfig(const ZelString& name) : DatapointConfig(name, kVectorDiscriminator) {}

VectorDatapointConfig::~VectorDatapointConfig() = default;

} // namespace zel::datapoint
