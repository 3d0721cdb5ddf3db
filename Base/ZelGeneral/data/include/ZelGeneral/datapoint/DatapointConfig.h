// The configurations by which a datapoint is asked of a server
// (IDatapointServer.h), namespace zel::datapoint:
//
//     DatapointConfig        name, discriminator   key (name, discriminator)
//     VectorDatapointConfig  name                  key (name, -1)
//
// The configuration classes derive virtually from DatapointConfig, so that a
// class with two configuration bases (DbVectorDatapointConfig) has one name
// and one key. clone makes a plain DatapointConfig with the same name and
// key, owned by the caller; a class that must survive cloning as itself
// overrides it.
#ifndef ZELGENERAL_DATAPOINT_DATAPOINTCONFIG_H
#define ZELGENERAL_DATAPOINT_DATAPOINTCONFIG_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/datapoint/DatapointKey.h"

namespace zel::datapoint {

class DatapointConfig {
public:
    // The key's text is the name.
    DatapointConfig(const ZelString& name, std::int32_t discriminator);
    DatapointConfig(const DatapointConfig& other) = default;
    DatapointConfig& operator=(const DatapointConfig& other) = default;
    virtual ~DatapointConfig();

    virtual DatapointConfig* clone() const;
    virtual const DatapointKey& getKey() const;

    const ZelString& getName() const { return m_name; }

protected:
    // For the classes whose key text is not their name.
    DatapointConfig(const ZelString& name, const DatapointKey& key);

private:
    ZelString m_name;
    DatapointKey m_key;
};

class VectorDatapointConfig : public virtual DatapointConfig {
public:
    static constexpr std::int32_t kVectorDiscriminator = -1;

    explicit VectorDatapointConfig(const ZelString& name);
    VectorDatapointConfig(const VectorDatapointConfig& other) = default;
    ~VectorDatapointConfig() override;
};

} // namespace zel::datapoint

#endif
