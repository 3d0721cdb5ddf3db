#include "ZelGeneral/datapoint/NotSupportedVectorDatapoint.h"

#include "ZelBasic/Exceptions.h"

namespace zel {
namespace datapoint {

namespace {

[[noreturn]] void refuse()
{
    throw zel::exception::NotSupportedOperationException(__FILE__, __LINE__, "Vector type not supported");
}

} // namespace

NotSupportedVectorDatapoint::NotSupportedVectorDatapoint()
{
    refuse();
}

NotSupportedVectorDatapoint::~NotSupportedVectorDatapoint() = default;

void NotSupportedVectorDatapoint::acceptConst(zel::behavior::IVisitor&) const
{
    refuse();
}

void NotSupportedVectorDatapoint::accept(zel::behavior::IVisitor&)
{
    refuse();
}

const DatapointConfig& NotSupportedVectorDatapoint::getConfig() const
{
    refuse();
}

void NotSupportedVectorDatapoint::subscribe(const DatapointSubscription&)
{
    refuse();
}

void NotSupportedVectorDatapoint::unsubscribe(IDatapointSubscriber*)
{
    refuse();
}

bool NotSupportedVectorDatapoint::isIndexed() const
{
    refuse();
}

std::int32_t NotSupportedVectorDatapoint::size() const
{
    refuse();
}

} // namespace datapoint
} // namespace zel
