#include "ZelGeneral/log/SingletonLogService.h"

#include <mutex>

#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/process/ProcessIdent.h"

namespace zel {
namespace log {

namespace {

constexpr std::int32_t kLogServicePriority = 4;
constexpr std::int32_t kLogServiceNotSetProcessId = -3;
// Where the failures of the service's set-up are reported.
constexpr const char* kLogServiceSource = "SingletonLogService";

struct StoredIdent {
    std::mutex mutex;
    ProcessIdent ident{kLogServiceNotSetProcessId, -1, -2};
};

StoredIdent& stored()
{
    static StoredIdent* const ident = new StoredIdent();
    return *ident;
}

// The stored ident; not set yet throws.
ProcessIdent checkedIdent()
{
    StoredIdent& s = stored();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.ident.getProcessId() == kLogServiceNotSetProcessId) {
        throw zel::exception::IllegalStateException(
            kLogServiceSource, 45,
            "The class can not be instantiated without a specifiedprocess ident. Use "
            "SingletonLogService::setProcessIdent before calling SingletonLogService::instance().");
    }
    return s.ident;
}

} // namespace

void SingletonLogService::setProcessIdent(const ProcessIdent& ident)
{
    StoredIdent& s = stored();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.ident.getProcessId() != kLogServiceNotSetProcessId) {
        throw zel::exception::IllegalStateException(kLogServiceSource, 32,
                                                    "The process ident of the service was already set.");
    }
    s.ident = ident;
}

SingletonLogService* SingletonLogService::instance()
{
    return Singleton<SingletonLogService>::getInstance();
}

SingletonLogService::SingletonLogService() : LogService("SingletonLogService", checkedIdent(), kLogServicePriority) {}

SingletonLogService::~SingletonLogService() = default;

} // namespace log
} // namespace zel
