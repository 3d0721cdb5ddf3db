// A loaded function-block program:
//
//   FbdNetwork  network id; its blocks (owned) in record order, which is
//               also their execution order (order index = position + 1);
//               the id map, sorted by id, in which a later block with an
//               id already present replaces the earlier one (both stay in
//               the network and run)
//   FbdProgram  program id; its networks (owned) in record order, which is
//               also their execution order
//
// Executing runs every block of every network once, in order; a block that
// fails does not stop the others. Nothing is allocated while executing.
#ifndef HELVIKFBD_FBDPROGRAM_H
#define HELVIKFBD_FBDPROGRAM_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

#include "HelvikFbd/FbdBlock.h"
#include "HelvikFbd/FbdMemory.h"

namespace helvikfbd {

// Engine objects owned in the order they were added, which is the order
// they execute in.
template <class T>
class FbdOwnedList {
public:
    explicit FbdOwnedList(std::size_t capacity) { m_items.reserve(capacity); }
    ~FbdOwnedList()
    {
        for (T* item : m_items) {
            delete item;
        }
    }
    FbdOwnedList(const FbdOwnedList&) = delete;
    FbdOwnedList& operator=(const FbdOwnedList&) = delete;

    // Throws std::bad_alloc; the object is released then.
    T* add(std::unique_ptr<T> item)
    {
        m_items.push_back(item.get());
        return item.release();
    }
    void execute() const
    {
        for (T* item : m_items) {
            item->execute();
        }
    }

    std::size_t size() const { return m_items.size(); }
    typename FbdList<T*>::const_iterator begin() const { return m_items.begin(); }
    typename FbdList<T*>::const_iterator end() const { return m_items.end(); }

private:
    FbdList<T*> m_items;
};

class FbdNetwork : public FbdAllocated {
public:
    static constexpr std::size_t kInitialBlocks = 50;

    explicit FbdNetwork(std::uint16_t id);
    FbdNetwork(const FbdNetwork&) = delete;
    FbdNetwork& operator=(const FbdNetwork&) = delete;

    std::uint16_t getId() const { return m_id; }
    // Takes the block and gives it the next order index. Throws
    // std::bad_alloc; the block is released then.
    void addBlock(std::unique_ptr<FbdBlock> block);
    // The block of the id in the map; null when none.
    FbdBlock* find(std::uint16_t id) const;
    void execute() { m_blocks.execute(); }

    std::size_t getBlockCount() const { return m_blocks.size(); }

private:
    std::uint16_t m_id;
    FbdOwnedList<FbdBlock> m_blocks;
    FbdList<std::pair<std::uint16_t, FbdBlock*>> m_byId;
};

class FbdProgram : public FbdAllocated {
public:
    static constexpr std::size_t kInitialNetworks = 5;

    explicit FbdProgram(std::uint16_t id) : m_id(id), m_networks(kInitialNetworks) {}
    FbdProgram(const FbdProgram&) = delete;
    FbdProgram& operator=(const FbdProgram&) = delete;

    std::uint16_t getId() const { return m_id; }
    // Throws std::bad_alloc; the network is released then.
    void addNetwork(std::unique_ptr<FbdNetwork> network) { m_networks.add(std::move(network)); }
    // The first network of the execution order with the id; null when none.
    FbdNetwork* findNetwork(std::uint16_t id) const;
    void execute() { m_networks.execute(); }

    std::size_t getNetworkCount() const { return m_networks.size(); }

private:
    std::uint16_t m_id;
    FbdOwnedList<FbdNetwork> m_networks;
};

} // namespace helvikfbd

#endif
