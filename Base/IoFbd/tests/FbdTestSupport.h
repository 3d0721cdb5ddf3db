// Test helpers of the FBD service: a block uploader that answers from a
// table of file ids, dispatchers that record what they get, and an event
// service run by hand on the test's thread.
#ifndef IOFBD_TESTS_FBDTESTSUPPORT_H
#define IOFBD_TESTS_FBDTESTSUPPORT_H

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "IoFbd/service/IoUploader.h"
#include "ZelGeneral/activecxt/IEventService.h"
#include "ZelGeneral/event/Event.h"
#include "ZelGeneral/event/IEventDispatcher.h"
#include "ZelGeneral/event/IEventHandler.h"

namespace fbdtest {

// What upload answers per file id: bytes, or a failure (a negative count).
class TableBlockUploader : public zel::iofbd::detail::IBlockUploader {
public:
    // The count that upload returns is taken from bytes. Of result just the sign matters, so a
    // failing entry needs no bytes.
    struct Answer {
        std::vector<std::uint8_t> bytes;
        std::int32_t result = 0;  // negative: failure
    };

    void setFileId(std::int32_t fileId) override
    {
        m_fileId = fileId;
        calls.push_back("id " + std::to_string(fileId));
    }
    // The answer is found by the id of the last setFileId and the address's node. The location
    // goes into calls but does not select the answer, so a test has to check it there. A missing
    // entry, a negative result and more bytes than room all give -1 and leave the buffer
    // untouched.
    std::int32_t upload(const zel::iofbd::FbdIoAddress& address, std::uint8_t* buffer, std::size_t room) override
    {
        // Logged before the lookup, so a failed transfer shows up too. Location 0, node 5 and room
        // 6 give "upload 0/5 6".
        calls.push_back("upload " + std::to_string(address.location) + "/" + std::to_string(address.node) + " " +
                        std::to_string(room));
        const auto found = answers.find({m_fileId, address.node});
        if (found == answers.end() || found->second.result < 0 || found->second.bytes.size() > room) {
            return -1;
        }
        // An empty vector may have a null data(), which memcpy must not get even for zero bytes.
        // The result is then 0, a success and not a failure.
        if (!found->second.bytes.empty()) {
            std::memcpy(buffer, found->second.bytes.data(), found->second.bytes.size());
        }
        return static_cast<std::int32_t>(found->second.bytes.size());
    }

    void answer(std::int32_t fileId, std::int32_t node, std::vector<std::uint8_t> bytes)
    {
        // Replaces an earlier entry for the same id and node, so a test can change the outcome
        // between two calls.
        answers[{fileId, node}] = Answer{std::move(bytes), 0};
    }
    void fail(std::int32_t fileId, std::int32_t node) { answers[{fileId, node}] = Answer{{}, -1}; }

    std::map<std::pair<std::int32_t, std::int32_t>, Answer> answers;
    std::vector<std::string> calls;

private:
    std::int32_t m_fileId = 0;
};

class RecordingDispatcher : public zel::events::IEventDispatcher {
public:
    explicit RecordingDispatcher(std::string name, std::vector<std::string>* log = nullptr)
        : m_name(std::move(name)), m_log(log)
    {
    }
    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event) override
    {
        // Holding the pointer keeps the event alive after the dispatch, so tests can inspect it
        // and compare its identity between dispatchers.
        events.push_back(event);
        if (m_log != nullptr) {
            m_log->push_back(m_name);
        }
    }
    std::vector<boost::intrusive_ptr<zel::events::Event>> events;

private:
    std::string m_name;
    // Not owned, and null for no log. Dispatchers that share one log show their order relative to
    // each other.
    std::vector<std::string>* m_log;
};

// Handlers run at once on the calling thread.
class DirectEventService : public zel::events::IEventService {
public:
    void dispatch(const boost::intrusive_ptr<zel::events::Event>& event) override { run(*event); }
    zel::thread::IThread* getThread() const override { return nullptr; }
    // Same as dispatch, because the handlers have finished when run returns.
    void dispatchAndWait(const boost::intrusive_ptr<zel::events::Event>& event) override { run(*event); }
    void addEventHandler(zel::events::IEventHandler* handler) override { handlers.push_back(handler); }
    void removeEventHandler(zel::events::IEventHandler* handler) noexcept override
    {
        for (auto it = handlers.begin(); it != handlers.end(); ++it) {
            if (*it == handler) {
                // Takes out the first match and returns at once, since erase invalidates the
                // iterator. An unknown handler changes nothing.
                handlers.erase(it);
                return;
            }
        }
    }
    void publish(const boost::intrusive_ptr<zel::events::Event>&) override {}

    std::vector<zel::events::IEventHandler*> handlers;

private:
    void run(const zel::events::Event& event)
    {
        // Calls in the order of adding. A handler must not add or remove handlers from within
        // handle, as that would invalidate this loop's iterators.
        for (zel::events::IEventHandler* handler : handlers) {
            handler->handle(event);
        }
    }
};

// A whole message of 19 bytes: the type 7, then 18 payload bytes of which the first is given, so
// that tests can tell messages apart.
inline std::vector<std::uint8_t> timeMessage(std::uint8_t first)
{
    std::vector<std::uint8_t> bytes(19, 0);
    bytes[0] = 7;
    bytes[1] = first;
    return bytes;
}

inline std::vector<std::uint8_t> memoryMessage(std::uint8_t first)
{
    std::vector<std::uint8_t> bytes(19, 0);
    bytes[0] = 8;
    bytes[1] = first;
    return bytes;
}

inline std::vector<std::uint8_t> joined(std::initializer_list<std::vector<std::uint8_t>> parts)
{
    std::vector<std::uint8_t> all;
    for (const auto& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

} // namespace fbdtest

#endif
