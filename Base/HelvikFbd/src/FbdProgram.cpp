#include "HelvikFbd/FbdProgram.h"

#include <algorithm>

namespace helvikfbd {

namespace {

bool fbdProgramIdBelow(const std::pair<std::uint16_t, FbdBlock*>& entry, std::uint16_t id)
{
    return entry.first < id;
}

} // namespace

FbdNetwork::FbdNetwork(std::uint16_t id) : m_id(id), m_blocks(kInitialBlocks)
{
    m_byId.reserve(kInitialBlocks);
}

void FbdNetwork::addBlock(std::unique_ptr<FbdBlock> block)
{
    FbdBlock* owned = m_blocks.add(std::move(block));
    owned->setOrderIndex(static_cast<std::uint16_t>(m_blocks.size()));
    const auto at = std::lower_bound(m_byId.begin(), m_byId.end(), owned->getId(), fbdProgramIdBelow);
    if (at != m_byId.end() && at->first == owned->getId()) {
        at->second = owned;
    } else {
        m_byId.insert(at, std::make_pair(owned->getId(), owned));
    }
}

FbdBlock* FbdNetwork::find(std::uint16_t id) const
{
    const auto at = std::lower_bound(m_byId.begin(), m_byId.end(), id, fbdProgramIdBelow);
    return at != m_byId.end() && at->first == id ? at->second : nullptr;
}

FbdNetwork* FbdProgram::findNetwork(std::uint16_t id) const
{
    for (FbdNetwork* network : m_networks) {
        if (network->getId() == id) {
            return network;
        }
    }
    return nullptr;
}

} // namespace helvikfbd
