// zel::log::detail::LogFileWriter: the ILogWriter that runs an IFileWriter
// on a thread lent by a worker-thread pool (the process-wide
// "SingletonWorker" pool in the program), at the lowest priority.
//
//     LogFileWriter writer(fileWriter, Singleton<SingletonWorkerThreadPool>::getInstance(),
//                          context.getEventService());
//     writer.start();   // writeHeader, then writeData, on a pooled thread
//
// A run that cannot open its file publishes a zel::events::WarningEvent
// with the exception's text, a run that fails otherwise a
// zel::events::ErrorEvent ("Unknown exception caught in LogFileWriter."
// for an exception not derived from std::exception). Every run ends with one
// WritingFinishedEvent naming the writer, published once the writer is idle
// again. All three events go into the given event service, whose thread
// also handles the completion of the run (the writer registers itself there
// as the handler of CompletionEvents).
//
// The writer is destroyed only while idle: the pooled thread runs a task
// that is part of it.
#ifndef ZELGENERAL_LOG_DETAIL_LOGFILEWRITER_H
#define ZELGENERAL_LOG_DETAIL_LOGFILEWRITER_H

#include <atomic>

#include <boost/shared_ptr.hpp>

#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/SingleEventHandler.h"
#include "ZelGeneral/log/detail/IFileWriter.h"
#include "ZelGeneral/log/detail/ILogWriter.h"
#include "ZelGeneral/thread/CompletionEvent.h"
#include "ZelGeneral/thread/IRunnable.h"
#include "ZelGeneral/thread/IWorkerThread.h"
#include "ZelGeneral/thread/IWorkerThreadPool.h"

namespace zel::log::detail {

class LogFileWriter : public ILogWriter, public zel::events::SingleEventHandler<zel::events::CompletionEvent> {
public:
    // The body of a run; the task object is the run's completion token.
    class WriterTask : public zel::thread::IRunnable {
    public:
        WriterTask(const boost::shared_ptr<IFileWriter>& fileWriter, zel::events::IEventService* eventService);
        // writeHeader, then writeData; every failure becomes an event, and
        // run always returns normally.
        void run() override;
        void stopFileWriter();

    private:
        void publish(zel::events::Event* event);

        boost::shared_ptr<IFileWriter> m_pFileWriter;
        zel::events::IEventService* m_pEventService;
    };

    // Registers the writer with the event service. Pool and service are not
    // owned and must outlive the writer; null ones throw
    // zel::assert::AssertNotNullFailure.
    LogFileWriter(const boost::shared_ptr<IFileWriter>& fileWriter, zel::thread::IWorkerThreadPool* pool,
                  zel::events::IEventService* eventService);
    ~LogFileWriter() override;
    LogFileWriter(const LogFileWriter&) = delete;
    LogFileWriter& operator=(const LogFileWriter&) = delete;

    // Borrows a thread and hands it the run. A pool without a free thread
    // throws its assert failure, and the writer stays idle.
    void start() override;
    // Forwards to the file writer.
    void stop() override;
    bool isWriting() const override;

    // The end of a run, on the event service's thread: gives the thread back,
    // clears the busy flag and publishes the WritingFinishedEvent.
    // Completions of other jobs are ignored.
    void handle(const zel::events::CompletionEvent& event) override;

private:
    zel::thread::IWorkerThreadPool* m_pPool;
    zel::events::IEventService* m_pEventService;
    // The thread lent for the current run; null while idle.
    zel::thread::IWorkerThread* m_pThread;
    WriterTask m_task;
    std::atomic<bool> m_busy;
};

} // namespace zel::log::detail

#endif
