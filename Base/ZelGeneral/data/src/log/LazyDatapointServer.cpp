#include "ZelGeneral/log/LazyDatapointServer.h"

#include "ZelBasic/Exceptions.h"

namespace zel {
namespace datapoint {

namespace {

[[noreturn]] void refuseVector()
{
    throw zel::exception::NotSupportedOperationException(
        __FILE__, __LINE__, "Vector datapoint are currently not supported by this server.");
}

} // namespace

LazyDatapointServer::LazyDatapointServer() = default;

LazyDatapointServer::~LazyDatapointServer() = default;

bool LazyDatapointServer::supports(const GroupConfig&) const
{
    return false;
}

bool LazyDatapointServer::supports(const DatapointConfig&) const
{
    return true;
}

template <class K>
K& LazyDatapointServer::makeLazy(const DatapointConfig& config)
{
    auto datapoint = std::make_shared<LazyDatapoint<K>>(config);
    m_datapoints.push_back(datapoint);
    return *datapoint;
}

LongDatapoint& LazyDatapointServer::getLongDatapoint(const DatapointConfig& config)
{
    return makeLazy<LongDatapoint>(config);
}

FloatDatapoint& LazyDatapointServer::getFloatDatapoint(const DatapointConfig& config)
{
    return makeLazy<FloatDatapoint>(config);
}

BoolDatapoint& LazyDatapointServer::getBoolDatapoint(const DatapointConfig& config)
{
    return makeLazy<BoolDatapoint>(config);
}

StringDatapoint& LazyDatapointServer::getStringDatapoint(const DatapointConfig& config)
{
    return makeLazy<StringDatapoint>(config);
}

StringUCDatapoint& LazyDatapointServer::getStringUCDatapoint(const DatapointConfig& config)
{
    return makeLazy<StringUCDatapoint>(config);
}

WordDatapoint& LazyDatapointServer::getWordDatapoint(const DatapointConfig& config)
{
    return makeLazy<WordDatapoint>(config);
}

DWordDatapoint& LazyDatapointServer::getDWordDatapoint(const DatapointConfig& config)
{
    return makeLazy<DWordDatapoint>(config);
}

DoubleDatapoint& LazyDatapointServer::getDoubleDatapoint(const DatapointConfig& config)
{
    return makeLazy<DoubleDatapoint>(config);
}

LongVectorDatapoint& LazyDatapointServer::getLongVectorDatapoint(const VectorDatapointConfig&)
{
    refuseVector();
}

FloatVectorDatapoint& LazyDatapointServer::getFloatVectorDatapoint(const VectorDatapointConfig&)
{
    refuseVector();
}

BoolVectorDatapoint& LazyDatapointServer::getBoolVectorDatapoint(const VectorDatapointConfig&)
{
    refuseVector();
}

WordVectorDatapoint& LazyDatapointServer::getWordVectorDatapoint(const VectorDatapointConfig&)
{
    refuseVector();
}

DWordVectorDatapoint& LazyDatapointServer::getDWordVectorDatapoint(const VectorDatapointConfig&)
{
    refuseVector();
}

DoubleVectorDatapoint& LazyDatapointServer::getDoubleVectorDatapoint(const VectorDatapointConfig&)
{
    refuseVector();
}

IGroup* LazyDatapointServer::getGroup(const GroupConfig&)
{
    throw zel::exception::NotSupportedOperationException(__FILE__, __LINE__,
                                                         "Groups are currently not supported by this server.");
}

} // namespace datapoint
} // namespace zel
