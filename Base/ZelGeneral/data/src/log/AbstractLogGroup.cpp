#include "ZelGeneral/log/detail/AbstractLogGroup.h"

#include <algorithm>
#include <mutex>

#include "ZelBasic/DebugInfo.h"

namespace zel::log::detail {

AbstractLogGroup::AbstractLogGroup(const LogGroupConfig& config)
    : GroupImpl<ILogGroup>(config), m_started(false), m_lock("AbstractLogGroup")
{
}

AbstractLogGroup::~AbstractLogGroup()
{
    try {
        stop();
    } catch (...) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
    for (ISampler* sampler : m_samplers) {
        delete sampler;
    }
}

void AbstractLogGroup::start()
{
    {
        std::lock_guard<zel::thread::CriticalSection> guard(m_lock);
        if (!m_started) {
            std::size_t started = 0;
            try {
                for (; started < m_samplers.size(); ++started) {
                    m_samplers[started]->start();
                }
            } catch (...) {
                while (started > 0) {
                    --started;
                    try {
                        m_samplers[started]->stop();
                    } catch (...) {
                        DebugInfo::reportAssert(__FILE__, __LINE__);
                    }
                }
                throw;
            }
        }
        m_started = true;
    }
    onStart();
}

void AbstractLogGroup::stop()
{
    {
        std::lock_guard<zel::thread::CriticalSection> guard(m_lock);
        if (m_started) {
            for (ISampler* sampler : m_samplers) {
                sampler->stop();
            }
        }
        m_started = false;
    }
    onStop();
}

bool AbstractLogGroup::isStarted() const
{
    return m_started;
}

std::vector<ISampler*> AbstractLogGroup::getSamplers() const
{
    std::lock_guard<zel::thread::CriticalSection> guard(m_lock);
    return m_samplers;
}

void AbstractLogGroup::addSampler(ISampler* sampler)
{
    std::lock_guard<zel::thread::CriticalSection> guard(m_lock);
    m_samplers.push_back(sampler);
    if (m_started) {
        try {
            sampler->start();
        } catch (...) {
            m_samplers.pop_back();
            throw;
        }
    }
}

void AbstractLogGroup::removeSampler(ISampler* sampler)
{
    std::lock_guard<zel::thread::CriticalSection> guard(m_lock);
    const auto found = std::find(m_samplers.begin(), m_samplers.end(), sampler);
    if (found == m_samplers.end()) {
        return;
    }
    if (m_started) {
        sampler->stop();
    }
    m_samplers.erase(found);
}

} // namespace zel::log::detail
