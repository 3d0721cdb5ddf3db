// zel::log::SingletonLogService: the process's log service
// ("SingletonLogService", priority 4), made by its first user:
//
//     SingletonLogService::setProcessIdent(ident);   // once, at start-up
//     ILogGroup* group = SingletonLogService::instance()->createEventGroup(...);
//
// The log datapoint server's idents must be set before the first instance()
// too (the service uses that server). setProcessIdent a second time throws
// zel::exception::IllegalStateException "The process ident of the service
// was already set."; instance() before it throws IllegalStateException "The
// class can not be instantiated without a specifiedprocess ident. Use
// SingletonLogService::setProcessIdent before calling
// SingletonLogService::instance()." and makes nothing, so that a later call
// may succeed. The service lives until the process ends.
#ifndef ZELGENERAL_LOG_SINGLETONLOGSERVICE_H
#define ZELGENERAL_LOG_SINGLETONLOGSERVICE_H

#include "ZelBasic/Singleton.h"
#include "ZelGeneral/log/LogService.h"

class ProcessIdent;

namespace zel::log {

class SingletonLogService : public LogService {
public:
    static void setProcessIdent(const ProcessIdent& ident);
    static SingletonLogService* instance();

private:
    friend class Singleton<SingletonLogService>;

    SingletonLogService();
    ~SingletonLogService() override;
};

} // namespace zel::log

#endif
