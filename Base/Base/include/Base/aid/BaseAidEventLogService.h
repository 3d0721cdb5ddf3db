// BaseAidEventLogService: the "BaseAid" active context, on which other base
// components run their events and mails, with its event log group
// "BaseAidEventLogService Log" (100 entries, no control item) written to
// BASEAIDEVENTLOGSERVICELOG.TXT on disk 2.
//
//     zel::activecxt::ActiveContext* context = BaseAidEventLogService::instance()->getContext();
//
// The context belongs to the process of logical number -1017 on this module
// (priority 20) and is started with the system.
#ifndef BASE_AID_BASEAIDEVENTLOGSERVICE_H
#define BASE_AID_BASEAIDEVENTLOGSERVICE_H

#include <cstdint>
#include <memory>

#include "ZelGeneral/activecxt/ActiveContext.h"

class BaseAidEventLogService {
public:
    static constexpr std::int32_t kContextLogicalNumber = -1017;
    static constexpr TaskPriority kContextPriority = TaskPriority::kBaseAidContext;
    static constexpr std::int32_t kLogCapacity = 100;

    // Created on first use under the singleton lock; lives until the end.
    static BaseAidEventLogService* instance();

    BaseAidEventLogService();
    ~BaseAidEventLogService();
    BaseAidEventLogService(const BaseAidEventLogService&) = delete;
    BaseAidEventLogService& operator=(const BaseAidEventLogService&) = delete;

    zel::activecxt::ActiveContext* getContext() const { return m_context.get(); }

private:
    std::unique_ptr<zel::activecxt::ActiveContext> m_context;
};

#endif
