/*
 * Serves scalar datapoint requests with newly built LazyDatapoint objects and refuses vector
 * datapoints and groups with an exception. The typed getters lead to datapointOf, which passes the
 * configuration on without testing its class and stores the result in m_datapoints before
 * returning a reference.
 */
#include "ZelGeneral/log/LazyDatapointServer.h"

#include "ZelBasic/Exceptions.h"

namespace zel::datapoint {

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
    // False for any group, in step with getGroup, which throws whatever the configuration.
    return false;
}

bool LazyDatapointServer::supports(const DatapointConfig&) const
{
    return true;
}

template <class K>
K& LazyDatapointServer::datapointOf(const DatapointConfig& config)
{
    auto datapoint = std::make_shared<LazyDatapoint<K>>(config);
    // The list shares ownership, so the returned reference outlives the local pointer. Nothing is
    // looked up first: two requests with equal configurations create two datapoints.
    m_datapoints.push_back(datapoint);
    return *datapoint;
}

template <class V>
V& LazyDatapointServer::datapointOf(const VectorDatapointConfig&)
{
    refuseVector();
}

// Every kind's request, instantiated here where the template is defined:
// the getters that call it are inline and may be compiled in any file.
#define ZEL_LAZY_SERVER_KIND(Kind, Config) template Kind& LazyDatapointServer::datapointOf<Kind>(const Config&);
ZEL_DATAPOINT_KINDS(ZEL_LAZY_SERVER_KIND)
#undef ZEL_LAZY_SERVER_KIND

IGroup* LazyDatapointServer::getGroup(const GroupConfig&)
{
    throw zel::exception::NotSupportedOperationException(__FILE__, __LINE__,
                                                         "Groups are currently not supported by this server.");
}

} // namespace zel::datapoint
