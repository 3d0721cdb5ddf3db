// Test fixture: a namespace of its own for every test, so that tests running
// side by side never share a bus, and a look into the shared objects.
#pragma once

#include "BusPeer.h"
#include "NetBlockLayout.h"
#include "NetTable.h"
#include "ObjectNames.h"
#include "SharedMemory.h"

#include <trevo/Trevo.h>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace trevo::test {

class BusFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A net name unique to this test.
    std::string net(const std::string& base) const;

    // The name in slot i of the net-name table ("" when free or no table).
    std::string slotName(int slot) const;
    int slotOf(const std::string& netName) const;
    // Fields of a net's frame block; -1 when the block is missing.
    int clients(int slot) const;
    int pending(int slot) const;
    // A net's frame block, mapped for the test to write into until it ends;
    // null when the block is missing.
    NetBlockLayout* mapBlock(int slot);

    // Waits until the condition holds, at most ten seconds.
    static bool eventually(const std::function<bool()>& condition);

    std::string m_space;
    ObjectNames m_names;
    std::vector<std::unique_ptr<SharedMemory>> m_mapped;
};

// Frames received by an in-process connection.
class FrameSink {
public:
    static void receive(const TrevoFrame* frame, void* sink);
    bool waitForCount(std::size_t count);
    std::vector<TrevoFrame> frames() const;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<TrevoFrame> m_frames;
};

TrevoFrame makeFrame(std::uint32_t id, std::vector<std::uint8_t> bytes);

}  // namespace trevo::test
