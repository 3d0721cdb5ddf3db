/*
 * Provides one process-wide LogService whose process ident has to be installed beforehand.
 * setProcessIdent stores the ident once, instance creates the service on demand, and the
 * constructor fetches the ident again; a missing or repeated ident is refused with a message.
 */
#include "ZelGeneral/log/SingletonLogService.h"

#include "Hw/TaskPriorities.h"
#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/process/InstalledProcessIdent.h"

namespace zel::log {

namespace {

constexpr TaskPriority kLogServicePriority = TaskPriority::kLogService;
// Where the failures of the service's set-up are reported.
constexpr const char* kLogServiceSource = "SingletonLogService";

InstalledProcessIdent& stored()
{
    // Created on first use, so setProcessIdent works even when called while other static objects
    // are still being initialized.
    static InstalledProcessIdent ident;
    return ident;
}

// The stored ident; not set yet throws.
ProcessIdent checkedIdent()
{
    return stored().getInstalled(
        kLogServiceSource, 45,
        "The class can not be instantiated without a specifiedprocess ident. Use "
        "SingletonLogService::setProcessIdent before calling SingletonLogService::instance().");
}

} // namespace

void SingletonLogService::setProcessIdent(const ProcessIdent& ident)
{
    stored().installOnce(ident, kLogServiceSource, 32, "The process ident of the service was already set.");
}

SingletonLogService* SingletonLogService::instance()
{
    return Singleton<SingletonLogService>::getInstance();
}

// checkedIdent runs before the base constructor is entered, so a missing ident throws before any
// group or context is created.
SingletonLogService::SingletonLogService() : LogService("SingletonLogService", checkedIdent(), kLogServicePriority) {}

SingletonLogService::~SingletonLogService() = default;

} // namespace zel::log
