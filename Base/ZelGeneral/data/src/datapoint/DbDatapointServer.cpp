#include "ZelGeneral/datapoint/DbDatapointServer.h"

#include "ZelBasic/DebugInfo.h"
#include "ZelBasic/Exceptions.h"
#include "ZelGeneral/datapoint/DatapointException.h"
#include "ZelGeneral/datapoint/NotSupportedConfigException.h"

namespace zel {
namespace datapoint {

DbDatapointServer::DbDatapointServer(DataBaseAccess* access, const ProcessIdent& owner,
                                     zel::mail::IMailService* mailService)
    : m_lock("DbDatapointServer"),
      m_access(access),
      m_longProvider(m_access, m_lock),
      m_floatProvider(m_access, m_lock),
      m_doubleProvider(m_access, m_lock),
      m_boolProvider(m_access, m_lock),
      m_wordProvider(m_access, m_lock),
      m_dwordProvider(m_access, m_lock),
      m_stringProvider(m_access, m_lock),
      m_stringUCProvider(m_access, m_lock),
      m_owner(owner),
      m_pMailService(mailService)
{
    if (m_pMailService != nullptr) {
        m_pMailService->addMailHandler(this);
    }
}

DbDatapointServer::~DbDatapointServer()
{
    if (m_pMailService != nullptr) {
        try {
            m_pMailService->removeMailHandler(this);
        } catch (...) {
            ZEL_REPORT_ASSERT();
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
    return DbVectorDatapointConfig(ident.id, ident.unit);
}

LongDatapoint& DbDatapointServer::getLongDatapoint(const DatapointConfig& config)
{
    return m_longProvider.getDatapoint(checked(config), m_owner);
}

FloatDatapoint& DbDatapointServer::getFloatDatapoint(const DatapointConfig& config)
{
    return m_floatProvider.getDatapoint(checked(config), m_owner);
}

BoolDatapoint& DbDatapointServer::getBoolDatapoint(const DatapointConfig& config)
{
    return m_boolProvider.getDatapoint(checked(config), m_owner);
}

StringDatapoint& DbDatapointServer::getStringDatapoint(const DatapointConfig& config)
{
    return m_stringProvider.getDatapoint(checked(config), m_owner);
}

StringUCDatapoint& DbDatapointServer::getStringUCDatapoint(const DatapointConfig& config)
{
    return m_stringUCProvider.getDatapoint(checked(config), m_owner);
}

WordDatapoint& DbDatapointServer::getWordDatapoint(const DatapointConfig& config)
{
    return m_wordProvider.getDatapoint(checked(config), m_owner);
}

DWordDatapoint& DbDatapointServer::getDWordDatapoint(const DatapointConfig& config)
{
    return m_dwordProvider.getDatapoint(checked(config), m_owner);
}

DoubleDatapoint& DbDatapointServer::getDoubleDatapoint(const DatapointConfig& config)
{
    return m_doubleProvider.getDatapoint(checked(config), m_owner);
}

LongVectorDatapoint& DbDatapointServer::getLongVectorDatapoint(const VectorDatapointConfig& config)
{
    return m_longProvider.getVectorDatapoint(vectorConfig(config), m_owner);
}

FloatVectorDatapoint& DbDatapointServer::getFloatVectorDatapoint(const VectorDatapointConfig& config)
{
    return m_floatProvider.getVectorDatapoint(vectorConfig(config), m_owner);
}

BoolVectorDatapoint& DbDatapointServer::getBoolVectorDatapoint(const VectorDatapointConfig& config)
{
    return m_boolProvider.getVectorDatapoint(vectorConfig(config), m_owner);
}

WordVectorDatapoint& DbDatapointServer::getWordVectorDatapoint(const VectorDatapointConfig& config)
{
    return m_wordProvider.getVectorDatapoint(vectorConfig(config), m_owner);
}

DWordVectorDatapoint& DbDatapointServer::getDWordVectorDatapoint(const VectorDatapointConfig& config)
{
    return m_dwordProvider.getVectorDatapoint(vectorConfig(config), m_owner);
}

DoubleVectorDatapoint& DbDatapointServer::getDoubleVectorDatapoint(const VectorDatapointConfig& config)
{
    return m_doubleProvider.getVectorDatapoint(vectorConfig(config), m_owner);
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
    try {
        switch (order.getType()) {
        case DB_KIND_LONG:
            m_longProvider.getDatapoint(config, m_owner).notify();
            break;
        case DB_KIND_FLOAT:
            m_floatProvider.getDatapoint(config, m_owner).notify();
            break;
        case DB_KIND_BOOL:
            m_boolProvider.getDatapoint(config, m_owner).notify();
            break;
        case DB_KIND_STRING:
            m_stringProvider.getDatapoint(config, m_owner).notify();
            break;
        case DB_KIND_STRING_UC:
            m_stringUCProvider.getDatapoint(config, m_owner).notify();
            break;
        case DB_KIND_WORD:
            m_wordProvider.getDatapoint(config, m_owner).notify();
            break;
        case DB_KIND_DWORD:
            m_dwordProvider.getDatapoint(config, m_owner).notify();
            break;
        case DB_KIND_DOUBLE:
            m_doubleProvider.getDatapoint(config, m_owner).notify();
            break;
        default:
            break;
        }
    } catch (const DatapointException& e) {
        ZEL_REPORT_ASSERT_FORMATTED("%s", e.what());
    }
}

} // namespace datapoint
} // namespace zel
