// Test helper: an exception handler that records what it is handed.
#ifndef ZELGENERAL_TESTS_PROCESS_RECORDINGHANDLER_H
#define ZELGENERAL_TESTS_PROCESS_RECORDINGHANDLER_H

#include <atomic>
#include <mutex>
#include <string>

#include "ZelGeneral/exception/IExceptionHandler.h"

// Keeps copies of what the latest call handed over, so that a test thread can look at them after
// the failing thread has moved on. Both handle overloads write their copies under one mutex and
// raise their own counter afterwards, so a test that has seen a counter move reads the values of
// that call or a later one. The getters lock the same mutex and return copies.
class RecordingHandler : public zel::exception::IExceptionHandler {
public:
    void handle(const zel::exception::ThreadInfo& thread, const std::exception& exception) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_what = exception.what();
            m_name = thread.getName().c_str();
            m_ident = thread.getIdent();
        }
        calls.fetch_add(1);
    }
    // Leaves m_what as it was, since there is no text to record.
    void handle(const zel::exception::ThreadInfo& thread) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_name = thread.getName().c_str();
            m_ident = thread.getIdent();
        }
        unknownCalls.fetch_add(1);
    }

    std::string what()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_what;
    }
    std::string name()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_name;
    }
    ProcessIdent ident()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_ident;
    }

    std::atomic<int> calls{0};
    std::atomic<int> unknownCalls{0};

private:
    std::mutex m_mutex;
    std::string m_what;
    std::string m_name;
    ProcessIdent m_ident;
};

#endif
