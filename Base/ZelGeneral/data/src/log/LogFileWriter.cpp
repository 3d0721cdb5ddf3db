/*
 * Runs a file writer on a thread borrowed from a pool and announces the end of the run. start
 * checks a thread out and hands it the task, whose run writes header and data and turns exceptions
 * into events. The completion event then reaches handle, which returns the thread, clears the busy
 * flag and dispatches a WritingFinishedEvent. stop only passes the request to the file writer, so
 * the writer stays busy until that completion arrives.
 */
#include "ZelGeneral/log/detail/LogFileWriter.h"

#include <exception>

#include "ZelBasic/AssertionFailure.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/FileInaccessibleException.h"
#include "ZelGeneral/log/ErrorEvent.h"
#include "ZelGeneral/log/WarningEvent.h"
#include "ZelGeneral/log/detail/WritingFinishedEvent.h"

namespace zel::log::detail {

LogFileWriter::WriterTask::WriterTask(const boost::shared_ptr<IFileWriter>& fileWriter,
                                      zel::events::IEventService* eventService)
    : m_pFileWriter(fileWriter), m_pEventService(eventService)
{
}

void LogFileWriter::WriterTask::run()
{
    try {
        m_pFileWriter->writeHeader();
        m_pFileWriter->writeData();
    } catch (const zel::exception::FileInaccessibleException& e) {
        // An inaccessible file is published as a warning, other failures as errors. Either way the
        // exception ends here and run returns normally.
        publish(new zel::events::WarningEvent(e.what()));
    } catch (const std::exception& e) {
        publish(new zel::events::ErrorEvent(e.what()));
    } catch (...) {
        publish(new zel::events::ErrorEvent("Unknown exception caught in LogFileWriter."));
    }
}

void LogFileWriter::WriterTask::stopFileWriter()
{
    m_pFileWriter->stop();
}

// The run must end normally on the pooled thread, so a failure to publish
// is only reported.
void LogFileWriter::WriterTask::publish(zel::events::Event* event)
{
    // Takes a reference before dispatching, so the event is released even when dispatch throws.
    const boost::intrusive_ptr<zel::events::Event> held(event);
    try {
        m_pEventService->dispatch(held);
    } catch (...) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
}

LogFileWriter::LogFileWriter(const boost::shared_ptr<IFileWriter>& fileWriter, zel::thread::IWorkerThreadPool* pool,
                             zel::events::IEventService* eventService)
    : m_pPool(pool), m_pEventService(eventService), m_pThread(nullptr), m_task(fileWriter, eventService),
      m_busy(false)
{
    ZEL_ASSERT_NOT_NULL(fileWriter.get());
    ZEL_ASSERT_NOT_NULL(pool);
    ZEL_ASSERT_NOT_NULL(eventService);
    m_pEventService->addEventHandler(this);
}

LogFileWriter::~LogFileWriter()
{
    try {
        m_pEventService->removeEventHandler(this);
    } catch (...) {
        DebugInfo::reportAssert(__FILE__, __LINE__);
    }
}

// The writer counts as busy before the thread gets the run: a run that ends
// before execute returns here then still finds the writer busy and leaves
// it idle.
void LogFileWriter::start()
{
    // Precondition: no run is in progress. A second start would overwrite m_pThread and lose the
    // first thread, so LogWriterController asks isWriting before calling.
    zel::thread::IWorkerThread* const thread = m_pPool->checkOut();
    m_pThread = thread;
    m_busy = true;
    try {
        // A writing run takes the lowest band of the OS shell.
        thread->setPriority(TaskPriority::kLogFileWriter);
        thread->execute(&m_task, m_pEventService);
    } catch (...) {
        // Undoes the steps above, so that a failed start leaves the writer idle and the thread
        // back in the pool before the caller sees the exception.
        m_pThread = nullptr;
        m_busy = false;
        m_pPool->checkIn(thread);
        throw;
    }
}

void LogFileWriter::stop()
{
    m_task.stopFileWriter();
}

bool LogFileWriter::isWriting() const
{
    return m_busy;
}

void LogFileWriter::handle(const zel::events::CompletionEvent& event)
{
    // Completions of other tasks can arrive on the same event service; the address of m_task as
    // token marks this writer's own run.
    if (event.getToken() != static_cast<zel::events::IAsynchCompletionToken*>(&m_task)) {
        return;
    }
    zel::thread::IWorkerThread* const thread = m_pThread;
    m_pThread = nullptr;
    if (thread != nullptr) {
        m_pPool->checkIn(thread);
    }
    // Cleared before the event goes out, so a handler that reacts to it by asking isWriting or
    // calling start finds the writer idle.
    m_busy = false;
    m_pEventService->dispatch(boost::intrusive_ptr<zel::events::Event>(new WritingFinishedEvent(this)));
}

} // namespace zel::log::detail
