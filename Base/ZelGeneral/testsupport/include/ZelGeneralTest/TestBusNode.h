// Test helper: a connection of a process test to one net of the simulated
// bus ("MAIN/0", "BOOM/0", ...) in the bus namespace of the test process
// (TREVO_NAMESPACE), over the bus library of the file name given. Every
// frame received goes to the owner's take function, on the bus's receiving
// thread, and waitUntil wakes on each frame, so that a test waits for what
// the bus shows rather than for a fixed time. The owner keeps the node as
// its last member, so that the node disconnects before what take uses is
// gone.
#ifndef ZELGENERALTEST_TESTBUSNODE_H
#define ZELGENERALTEST_TESTBUSNODE_H

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "Hw/TrevoBinding.h"
#include "ZelGeneralTest/FrameBytes.h"

class TestBusNode {
public:
    typedef std::function<void(const TrevoFrame&)> Take;

    TestBusNode(const std::string& library, const char* net, Take take)
        : m_library(library), m_bus(m_library.c_str()), m_take(std::move(take))
    {
        m_handle = m_bus.connect(net);
        std::int32_t ok = 0;
        if (m_handle != TrevoBinding::kNoHandle) {
            m_bus.init(m_handle, 125, 255, 255, &TestBusNode::onFrame, this, &TestBusNode::onError, &ok);
        }
        m_connected = ok != 0;
    }
    ~TestBusNode() { disconnect(); }
    TestBusNode(const TestBusNode&) = delete;
    TestBusNode& operator=(const TestBusNode&) = delete;

    bool isConnected() const { return m_connected; }
    void disconnect()
    {
        if (m_handle != TrevoBinding::kNoHandle) {
            m_bus.disconnect(m_handle);
            m_handle = TrevoBinding::kNoHandle;
        }
    }
    void send(std::uint32_t id, const std::vector<std::uint8_t>& bytes)
    {
        m_bus.send(m_handle, frametest::frameOf<TrevoFrame>(id, bytes));
    }
    // Waits until done holds, checked at once and after every frame, or the
    // limit has passed; whether it holds.
    template <class Done> bool waitUntil(Done done, std::chrono::seconds limit = std::chrono::seconds(60))
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!done()) {
            if (m_frame.wait_until(lock, deadline) == std::cv_status::timeout) {
                return done();
            }
        }
        return true;
    }

private:
    static void onFrame(const TrevoFrame* frame, void* data)
    {
        TestBusNode* self = static_cast<TestBusNode*>(data);
        if (frame != nullptr) {
            self->m_take(*frame);
        }
        // Taken under the lock, so that a waiter between its check and its
        // wait does not miss the frame.
        {
            std::lock_guard<std::mutex> lock(self->m_mutex);
        }
        self->m_frame.notify_all();
    }
    static void onError(std::int32_t) {}

    const std::string m_library;
    TrevoBinding m_bus;
    const Take m_take;
    std::uint16_t m_handle = TrevoBinding::kNoHandle;
    bool m_connected = false;
    std::mutex m_mutex;
    std::condition_variable m_frame;
};

#endif
