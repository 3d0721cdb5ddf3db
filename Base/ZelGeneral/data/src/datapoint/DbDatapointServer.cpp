/*
 * Serves datapoints that are backed by database items. A request's config is first narrowed to
 * DbDatapointConfig, and the providers then supply the datapoint for the value type. The server
 * also registers itself as a mail handler, and each order it receives becomes a notify on the
 * matching datapoint. Groups are refused.
 */
#include "ZelGeneral/datapoint/DbDatapointServer.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/database/ValueKind.h"
#include "ZelGeneral/datapoint/DatapointException.h"
#include "ZelGeneral/datapoint/NotSupportedConfigException.h"

namespace zel::datapoint {

DbDatapointServer::DbDatapointServer(DataBaseAccess* access, const ProcessIdent& owner,
                                     zel::mail::IMailService* mailService)
    : m_lock("DbDatapointServer"),
      m_access(access),
      m_providers(m_access, m_lock),
      m_owner(owner),
      m_pMailService(mailService)
{
    // Registration comes last, when the members that handle uses are already built. Without a mail
    // service the server works but receives no orders.
    if (m_pMailService != nullptr) {
        m_pMailService->addMailHandler(this);
    }
}

DbDatapointServer::~DbDatapointServer()
{
    if (m_pMailService != nullptr) {
        // An exception leaving a destructor would end the program, so it is reported instead.
        try {
            m_pMailService->removeMailHandler(this);
        } catch (...) {
            DebugInfo::reportAssert(__FILE__, __LINE__);
        }
    }
}

bool DbDatapointServer::supports(const GroupConfig&) const
{
    return false;
}

bool DbDatapointServer::supports(const DatapointConfig& config) const
{
    return dynamic_cast<const DbDatapointConfig*>(&config) != nullptr;
}

// Narrows the config or throws, so callers can use the reference without a null test.
const DbDatapointConfig& DbDatapointServer::checked(const DatapointConfig& config) const
{
    const auto* db = dynamic_cast<const DbDatapointConfig*>(&config);
    if (db == nullptr) {
        throw NotSupportedConfigException(__FILE__, __LINE__, config);
    }
    return *db;
}

DbVectorDatapointConfig DbDatapointServer::vectorConfig(const VectorDatapointConfig& config) const
{
    const DataBaseIdent& ident = checked(config).getDataBaseIdent();
    // Only id and unit are taken over; the two-argument constructor sets the index to -1.
    return DbVectorDatapointConfig(ident.id, ident.unit);
}

IGroup* DbDatapointServer::getGroup(const GroupConfig&)
{
    throw zel::exception::NotSupportedOperationException(__FILE__, __LINE__,
                                                         "Groups are currently not supported by this server");
}

void DbDatapointServer::handle(const DbParamOrderMailEvent& event)
{
    const DbParamOrder& order = event.getMessage();
    const DbDatapointConfig config(order.getDataBaseIdent());
    // The value itself is unused. Its type alone picks the provider, so withValueType turns the
    // type known at run time into a template argument.
    const auto notify = [&](auto value) {
        m_providers.ofValue<decltype(value)>().getDatapoint(config, m_owner).notify();
    };
    try {
        // A DatapointException ends here as a report; other exceptions go on to the caller.
        zel::database::withValueType(order.getType(), notify);
    } catch (const DatapointException& e) {
        DebugInfo::reportAssertFormatted(__FILE__, __LINE__, "%s", e.what());
    }
}

} // namespace zel::datapoint
