#include "ZelGeneral/datapoint/Datapoint.h"

#include "ZelGeneral/datapoint/IDatapointSubscriber.h"
#include "ZelGeneral/datapoint/IGroup.h"
#include "ZelGeneral/datapoint/detail/DatapointProxy.h"

namespace zel::datapoint {

Datapoint::~Datapoint() = default;

VectorDatapoint::~VectorDatapoint() = default;

IDatapointSubscriber::~IDatapointSubscriber() = default;

IGroup::~IGroup() = default;

namespace detail {

DatapointProxy::~DatapointProxy() = default;

} // namespace detail

} // namespace zel::datapoint
