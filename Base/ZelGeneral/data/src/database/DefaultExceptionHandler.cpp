/*
 * Reports a thread that died of an exception. Both handle overloads first run reportDeadThread,
 * which tells the rest of the system, and then log the thread's name and identity as text. The
 * report marks the crash dump, has the outputs disabled, publishes an event, mails the subscribers
 * and finally switches the configuration id. The outputs come before event and subscriber mail, so
 * a slow or failing listener does not delay them.
 */
#include "ZelGeneral/database/DefaultExceptionHandler.h"

#include <exception>

#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/crashdump/CrashDumpMarker.h"
#include "ZelGeneral/database/Configuration.h"
#include "ZelGeneral/event/DeadThreadEvent.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/event/IEventRegistry.h"
#include "ZelGeneral/event/SystemEventRegistry.h"
#include "ZelGeneral/exception/DeadThreadMail.h"
#include "ZelGeneral/exception/SafetyActuationSettings.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"
#include "ZelGeneral/process/ZelProcessBase.h"

namespace zel::exception {

namespace {

constexpr std::uint32_t kDisableOutputTimeout = 500;
constexpr std::int32_t kDeadThreadConfiguration = 12;

// The dying thread must get through its report: a registry that cannot be
// had, or a dispatch that fails, is reported and the report goes on.
void publishDeadThread(const ThreadInfo& thread)
{
    // The try also covers fetching the registry. A null dispatcher is passed over without a
    // report.
    try {
        zel::events::IEventDispatcher* dispatcher = zel::events::SystemEventRegistry::instance()->getLocalDispatcher();
        if (dispatcher != nullptr) {
            dispatcher->dispatch(boost::intrusive_ptr<zel::events::Event>(new DeadThreadEvent(thread)));
        }
    } catch (const std::exception& exception) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "No DeadThreadEvent: %s",
                                         exception.what());
    } catch (...) {
        // Nothing thrown here may escape: it would skip the subscriber mail and the configuration
        // change that follow in reportDeadThread.
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "%s",
                                         "No DeadThreadEvent: unknown exception");
    }
}

} // namespace

DefaultExceptionHandler& DefaultExceptionHandler::instance()
{
    // Never deleted, so the handler is still there for a thread that dies while the program ends.
    static DefaultExceptionHandler* const handler = new DefaultExceptionHandler();
    return *handler;
}

void DefaultExceptionHandler::reportDeadThread(const ThreadInfo& thread)
{
    CrashDumpMarker::write();

    ProcessIdent owner;
    // The owner is filled in by this call and used only when it returns true; without an owner no
    // mail goes out.
    if (SafetyActuationSettings::instance()->getOutputOwner(owner)) {
        ZelMail mail;
        DisableOutputMail().toMail(mail);
        MailServer::instance()->sendTimeout(owner, mail, kDisableOutputTimeout);
    }

    publishDeadThread(thread);

    const ProcessIdent& ident = thread.getIdent();
    const DeadThreadMail mail(ident.getModuleIndex(), ident.getInstance(), ident.getProcessId(), thread.getName());
    ZelProcessBase::sendToSubscribers(ident, mail);

    Configuration::setCfgId(kDeadThreadConfiguration);
}

void DefaultExceptionHandler::handle(const ThreadInfo& thread, const std::exception& exception)
{
    reportDeadThread(thread);
    // The numbers are fixed literals rather than __LINE__, so the reported position stays the same
    // when this code moves.
    DebugInfo::reportAssertFormatted("DefaultExceptionHandler", 45, "StdE: %s ", exception.what());
    DebugInfo::reportAssertFormatted("DefaultExceptionHandler", 46, "Name: %s", thread.getName().c_str());
    DebugInfo::reportAssertFormatted("DefaultExceptionHandler", 47, "PID: %s", thread.toText().c_str());
}

void DefaultExceptionHandler::handle(const ThreadInfo& thread)
{
    reportDeadThread(thread);
    DebugInfo::reportAssertFormatted("DefaultExceptionHandler", 56, "%s", "Unknown exception: ");
    DebugInfo::reportAssertFormatted("DefaultExceptionHandler", 57, "Name: %s", thread.getName().c_str());
    DebugInfo::reportAssertFormatted("DefaultExceptionHandler", 58, "PID: %s", thread.toText().c_str());
}

} // namespace zel::exception
