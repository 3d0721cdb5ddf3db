/*
 * Stands in where a vector datapoint type is required but vectors are not supported. Each
 * operation ends in the same exception, thrown by one helper.
 */
#include "ZelGeneral/datapoint/NotSupportedVectorDatapoint.h"

#include "ZelBasic/Exceptions.h"

namespace zel::datapoint {

namespace {

// The noreturn attribute lets methods with a result type call this without a return statement.
[[noreturn]] void refuseVectorAccess()
{
    throw zel::exception::NotSupportedOperationException(__FILE__, __LINE__, "Vector type not supported");
}

} // namespace

NotSupportedVectorDatapoint::NotSupportedVectorDatapoint()
{
    // Construction already throws, so no complete object comes into being; the other methods are
    // there to fill the interface.
    refuseVectorAccess();
}

NotSupportedVectorDatapoint::~NotSupportedVectorDatapoint() = default;

void NotSupportedVectorDatapoint::acceptConst(zel::behavior::IVisitor&) const
{
    refuseVectorAccess();
}

void NotSupportedVectorDatapoint::accept(zel::behavior::IVisitor&)
{
    refuseVectorAccess();
}

const DatapointConfig& NotSupportedVectorDatapoint::getConfig() const
{
    refuseVectorAccess();
}

void NotSupportedVectorDatapoint::subscribe(const DatapointSubscription&)
{
    refuseVectorAccess();
}

void NotSupportedVectorDatapoint::unsubscribe(IDatapointSubscriber*)
{
    refuseVectorAccess();
}

bool NotSupportedVectorDatapoint::isIndexed() const
{
    refuseVectorAccess();
}

std::int32_t NotSupportedVectorDatapoint::size() const
{
    refuseVectorAccess();
}

} // namespace zel::datapoint
