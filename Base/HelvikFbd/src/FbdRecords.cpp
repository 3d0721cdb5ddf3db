#include "HelvikFbd/FbdRecords.h"

#include <new>

#include "HelvikFbd/FbdConstantBlocks.h"

namespace helvikfbd {

namespace {

bool fbdRecordsConnect(FbdByteReader& reader, const FbdNetwork& network)
{
    std::uint16_t sourceId = 0;
    std::uint8_t sourceIndex = 0;
    std::uint16_t destinationId = 0;
    std::uint8_t destinationIndex = 0;
    if (!reader.readU16(sourceId) || !reader.readU8(sourceIndex) || !reader.readU16(destinationId) ||
        !reader.readU8(destinationIndex)) {
        return false;
    }
    const FbdBlock* source = network.find(sourceId);
    FbdBlock* destination = network.find(destinationId);
    if (source == nullptr || destination == nullptr) {
        return false;
    }
    const FbdOutputPort* scalarSource = source->scalarOutput(sourceIndex);
    FbdInputPort* scalarDestination = destination->scalarInput(destinationIndex);
    if (scalarSource != nullptr && scalarDestination != nullptr) {
        scalarDestination->connect(scalarSource);
        return true;
    }
    const FbdArrayOutputPort* arraySource = source->arrayOutput(sourceIndex);
    FbdArrayInputPort* arrayDestination = destination->arrayInput(destinationIndex);
    if (arraySource != nullptr && arrayDestination != nullptr) {
        arrayDestination->connect(arraySource);
        return true;
    }
    return false;
}

std::unique_ptr<FbdNetwork> fbdRecordsReadNetwork(FbdByteReader& reader, const FbdBlockFactory& factory)
{
    std::uint16_t id = 0;
    std::uint16_t blocks = 0;
    if (!reader.readU16(id) || !reader.readU16(blocks)) {
        return nullptr;
    }
    std::unique_ptr<FbdNetwork> network(new FbdNetwork(id));
    for (std::uint16_t i = 0; i < blocks; ++i) {
        std::uint16_t typeCode = 0;
        std::uint16_t blockId = 0;
        if (!reader.readU16(typeCode) || !reader.readU16(blockId)) {
            return nullptr;
        }
        std::unique_ptr<FbdBlock> block = factory.create(typeCode);
        if (!block) {
            return nullptr;
        }
        block->setId(blockId);
        network->addBlock(std::move(block));
    }
    std::uint16_t connections = 0;
    if (!reader.readU16(connections)) {
        return nullptr;
    }
    for (std::uint16_t i = 0; i < connections; ++i) {
        if (!fbdRecordsConnect(reader, *network)) {
            return nullptr;
        }
    }
    return network;
}

FbdResult fbdRecordsApplyEntry(FbdByteReader& reader, const FbdNetwork& network)
{
    std::uint16_t kind = 0;
    std::uint16_t blockId = 0;
    if (!reader.readU16(kind) || !reader.readU16(blockId)) {
        return kFbdFailed;
    }
    if (kind == kFbdScalarConstant) {
        std::int16_t value = 0;
        if (!reader.readS16(value)) {
            return kFbdFailed;
        }
        FbdBlock* block = network.find(blockId);
        if (block == nullptr || block->getTypeCode() != ConstantBlock::kTypeCode) {
            return kFbdFailed;
        }
        static_cast<ConstantBlock*>(block)->set(value);
        return kFbdDone;
    }
    if (kind == kFbdConstantList) {
        std::uint16_t count = 0;
        if (!reader.readU16(count) || reader.remaining() / 2 < count) {
            return kFbdFailed;
        }
        FbdBlock* block = network.find(blockId);
        if (block == nullptr || block->getTypeCode() != ConstantArrayBlock::kTypeCode) {
            return kFbdFailed;
        }
        FbdValueList& values = static_cast<ConstantArrayBlock*>(block)->values();
        values.resize(count);
        for (std::uint16_t i = 0; i < count; ++i) {
            reader.readS16(values[i]);
        }
        return kFbdDone;
    }
    return kFbdFailed;
}

} // namespace

std::unique_ptr<FbdProgram> readFbdProgram(FbdByteReader& reader, const FbdBlockFactory& factory)
{
    try {
        std::uint16_t id = 0;
        std::uint16_t networks = 0;
        if (!reader.readU16(id) || !reader.readU16(networks)) {
            return nullptr;
        }
        std::unique_ptr<FbdProgram> program(new FbdProgram(id));
        for (std::uint16_t i = 0; i < networks; ++i) {
            std::unique_ptr<FbdNetwork> network = fbdRecordsReadNetwork(reader, factory);
            if (!network) {
                return nullptr;
            }
            program->addNetwork(std::move(network));
        }
        return program;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

FbdResult applyFbdParameters(FbdByteReader& reader, FbdProgram& program)
{
    try {
        std::uint16_t networkId = 0;
        std::uint16_t entries = 0;
        if (!reader.readU16(networkId) || !reader.readU16(entries)) {
            return kFbdFailed;
        }
        const FbdNetwork* network = program.findNetwork(networkId);
        if (network == nullptr) {
            return kFbdFailed;
        }
        for (std::uint16_t i = 0; i < entries; ++i) {
            if (fbdRecordsApplyEntry(reader, *network) != kFbdDone) {
                return kFbdFailed;
            }
        }
        return kFbdDone;
    } catch (const std::bad_alloc&) {
        return kFbdFailed;
    }
}

} // namespace helvikfbd
