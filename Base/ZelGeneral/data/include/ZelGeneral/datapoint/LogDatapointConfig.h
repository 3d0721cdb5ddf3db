// The configurations of the in-memory log datapoints (namespace zel::log),
// served by the log datapoint server (log/detail/LogDatapointServer.h); here
// beside the other configurations, so that the active contexts name their
// state datapoints without the log services, which run on the contexts:
//
//     LogDatapointConfig("Pump state")            key ("Pump state", 0)
//     LogVectorDatapointConfig("Levels", 3)       key ("Levels", -1), 3 elements
//
// Both survive cloning as themselves (clone returns their own class), so a
// copy made by a server or a lazy datapoint is still recognised as a log
// configuration.
#ifndef ZELGENERAL_DATAPOINT_LOGDATAPOINTCONFIG_H
#define ZELGENERAL_DATAPOINT_LOGDATAPOINTCONFIG_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/datapoint/DatapointConfig.h"

namespace zel::log {

class LogDatapointConfig : public virtual zel::datapoint::DatapointConfig {
public:
    static constexpr std::int32_t kDiscriminator = 0;

    explicit LogDatapointConfig(const ZelString& name);
    LogDatapointConfig(const LogDatapointConfig& other) = default;
    ~LogDatapointConfig() override;

    LogDatapointConfig* clone() const override;
};

class LogVectorDatapointConfig : public zel::datapoint::VectorDatapointConfig {
public:
    // size: the number of elements of the datapoint.
    LogVectorDatapointConfig(const ZelString& name, std::int32_t size);
    LogVectorDatapointConfig(const LogVectorDatapointConfig& other) = default;
    ~LogVectorDatapointConfig() override;

    LogVectorDatapointConfig* clone() const override;

    std::int32_t getSize() const { return m_size; }

private:
    std::int32_t m_size;
};

} // namespace zel::log

#endif
