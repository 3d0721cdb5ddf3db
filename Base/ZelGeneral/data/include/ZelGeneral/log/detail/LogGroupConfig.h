// The configurations of the log groups (namespace zel::log::detail), by
// which the log datapoint server is asked for a group:
//
//     EventLogGroupConfig       name, size           EventLogGroup
//     CyclicLogGroupConfig      name, size, period   CyclicLogGroup
//     SyncLogGroupConfig        name, size           SyncLogGroup
//     PostMortemLogGroupConfig  name, size           PostMortemLogGroup
//
// The size is the number of samples the group keeps per datapoint (the
// capacity of its rings); the period is the interval of a cyclic group's
// timer in milliseconds. LogGroupConfig is their common base, the type that
// marks a group configuration as one of the log. clone returns a heap copy
// of the same class, owned by the caller.
#ifndef ZELGENERAL_LOG_DETAIL_LOGGROUPCONFIG_H
#define ZELGENERAL_LOG_DETAIL_LOGGROUPCONFIG_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelGeneral/datapoint/GroupConfig.h"

namespace zel::log::detail {

class LogGroupConfig : public zel::datapoint::GroupConfig {
public:
    explicit LogGroupConfig(const ZelString& name) : GroupConfig(name) {}
    LogGroupConfig(const LogGroupConfig& other) = default;
    ~LogGroupConfig() override = default;

    LogGroupConfig* clone() const override { return new LogGroupConfig(*this); }
};

class EventLogGroupConfig : public LogGroupConfig {
public:
    EventLogGroupConfig(const ZelString& name, std::int32_t size) : LogGroupConfig(name), m_size(size) {}
    EventLogGroupConfig(const EventLogGroupConfig& other) = default;

    EventLogGroupConfig* clone() const override { return new EventLogGroupConfig(*this); }
    std::int32_t getSize() const { return m_size; }

private:
    std::int32_t m_size;
};

class CyclicLogGroupConfig : public LogGroupConfig {
public:
    CyclicLogGroupConfig(const ZelString& name, std::int32_t size, std::int32_t period)
        : LogGroupConfig(name), m_size(size), m_period(period)
    {
    }
    CyclicLogGroupConfig(const CyclicLogGroupConfig& other) = default;

    CyclicLogGroupConfig* clone() const override { return new CyclicLogGroupConfig(*this); }
    std::int32_t getSize() const { return m_size; }
    std::int32_t getPeriod() const { return m_period; }

private:
    std::int32_t m_size;
    std::int32_t m_period;
};

class SyncLogGroupConfig : public LogGroupConfig {
public:
    SyncLogGroupConfig(const ZelString& name, std::int32_t size) : LogGroupConfig(name), m_size(size) {}
    SyncLogGroupConfig(const SyncLogGroupConfig& other) = default;

    SyncLogGroupConfig* clone() const override { return new SyncLogGroupConfig(*this); }
    std::int32_t getSize() const { return m_size; }

private:
    std::int32_t m_size;
};

class PostMortemLogGroupConfig : public LogGroupConfig {
public:
    PostMortemLogGroupConfig(const ZelString& name, std::int32_t size) : LogGroupConfig(name), m_size(size) {}
    PostMortemLogGroupConfig(const PostMortemLogGroupConfig& other) = default;

    PostMortemLogGroupConfig* clone() const override { return new PostMortemLogGroupConfig(*this); }
    std::int32_t getSize() const { return m_size; }

private:
    std::int32_t m_size;
};

} // namespace zel::log::detail

#endif
