// zel::log::detail::LogDatapoint<K> and LogVectorDatapoint<V>: the value
// datapoints (ValueDatapoint.h) that the log datapoint server makes for
// LogDatapointConfig and LogVectorDatapointConfig. Each owns its log
// configuration; getConfig is that configuration, getLogConfig the same
// object as its log class.
//
// A log vector datapoint has the size its configuration gives. Its element
// i is a LogDatapoint of the element kind named "<vector name>_<i>", made on
// first use and owned by the vector; an index at or beyond the size throws
// zel::assert::AssertIndexWithinBoundsFailure<long> ("index") once the
// elements below the size have been made.
#ifndef ZELGENERAL_LOG_DETAIL_LOGDATAPOINT_H
#define ZELGENERAL_LOG_DETAIL_LOGDATAPOINT_H

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/datapoint/LogDatapointConfig.h"
#include "ZelGeneral/log/detail/ValueDatapoint.h"

namespace zel::log::detail {

template <class K>
class LogDatapoint : public zel::datapoint::detail::ValueDatapoint<K> {
public:
    explicit LogDatapoint(std::shared_ptr<const LogDatapointConfig> config)
        : zel::datapoint::detail::ValueDatapoint<K>(config, false), m_config(std::move(config))
    {
    }

    const zel::datapoint::DatapointConfig& getConfig() const override { return *m_config; }
    virtual const LogDatapointConfig& getLogConfig() const { return *m_config; }

private:
    std::shared_ptr<const LogDatapointConfig> m_config;
};

template <class V>
class LogVectorDatapoint
    : public zel::datapoint::detail::ValueVectorDatapoint<V, LogDatapoint<typename V::ElementType>> {
    using Element = LogDatapoint<typename V::ElementType>;

public:
    explicit LogVectorDatapoint(std::shared_ptr<const LogVectorDatapointConfig> config)
        : zel::datapoint::detail::ValueVectorDatapoint<V, Element>(config), m_config(std::move(config))
    {
    }

    const zel::datapoint::DatapointConfig& getConfig() const override { return *m_config; }
    std::int32_t size() const override { return m_config->getSize(); }
    virtual const LogVectorDatapointConfig& getLogConfig() const { return *m_config; }

protected:
    typename V::ElementType& createElement(std::int32_t index) override
    {
        const std::int32_t n = size();
        if (index < 0 || index >= n) {
            throw zel::assert::AssertIndexWithinBoundsFailure<long>("log/detail/LogDatapoint", 112, "index", index,
                                                                     0, n);
        }
        ZelString name(m_config->getName());
        name += "_";
        name += ZelString(static_cast<long>(index));
        m_elements.push_back(std::make_unique<Element>(std::make_shared<const LogDatapointConfig>(name)));
        return *m_elements.back();
    }

private:
    std::shared_ptr<const LogVectorDatapointConfig> m_config;
    std::vector<std::unique_ptr<Element>> m_elements;
};

} // namespace zel::log::detail

#endif
