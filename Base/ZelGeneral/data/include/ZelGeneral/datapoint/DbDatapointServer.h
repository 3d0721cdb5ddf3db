// zel::datapoint::DbDatapointServer: the datapoint server over the
// parameter database for one active context (its owner process). It hands
// out the database datapoints (detail/DbDatapoint.h, DbVectorDatapoint.h)
// for DbDatapointConfig requests, one per item, unit and index, made at the
// first request and kept for the server's life:
//
//     DbDatapointServer server(nullptr, context.ident(), context.getMailService());
//     LongDatapoint& rpm = server.getLongDatapoint(DbDatapointConfig(DataBaseIdent::own(id)));
//
// Requests of another configuration class throw NotSupportedConfigException;
// groups are not served (getGroup throws NotSupportedOperationException
// "Groups are currently not supported by this server"). A vector request
// takes the item id and unit of its configuration (index -1, no name).
//
// It is also the handler of the database's change mails (DbParamOrder,
// -20) of its context: registered with the context's mail service at
// construction (when there is one) and removed at destruction, it notifies
// the subscribers of the element a mail names, on the context's thread;
// the value in the mail is not used. A mail of an unknown value kind is
// ignored; one for an item the database cannot bind is reported as a failed
// check. Without a mail service the server serves but never notifies.
//
// A null database handle means the program's database, taken at the first
// request. Requests may come from any thread: finding and making datapoints
// holds the server's critical section "DbDatapointServer", which a change
// mail holds too while it looks its datapoint up (not while the subscribers
// run).
#ifndef ZELGENERAL_DATAPOINT_DBDATAPOINTSERVER_H
#define ZELGENERAL_DATAPOINT_DBDATAPOINTSERVER_H

#include "ZelBasic/CriticalSection.h"
#include "ZelGeneral/activecxt/IMailService.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DbParamOrderMailHandler.h"
#include "ZelGeneral/datapoint/DatapointServerKinds.h"
#include "ZelGeneral/datapoint/IDatapointServer.h"
#include "ZelGeneral/datapoint/NotSupportedVectorDatapoint.h"
#include "ZelGeneral/datapoint/detail/DbDatapointProvider.h"
#include "ZelGeneral/datapoint/detail/LazyDataBaseAccess.h"
#include "ZelGeneral/mail/ProcessIdent.h"

namespace zel::datapoint {

class DbDatapointServer : public DatapointServerKinds<DbDatapointServer>, public DbParamOrderMailHandler {
public:
    // Neither the handle nor the mail service is owned.
    DbDatapointServer(DataBaseAccess* access, const ProcessIdent& owner, zel::mail::IMailService* mailService);
    DbDatapointServer(const DbDatapointServer&) = delete;
    DbDatapointServer& operator=(const DbDatapointServer&) = delete;
    ~DbDatapointServer() override;

    bool supports(const GroupConfig& config) const override;
    bool supports(const DatapointConfig& config) const override;

    IGroup* getGroup(const GroupConfig& config) override;

    using DbParamOrderMailHandler::handle;
    // Notifies the subscribers of the element the change mail names.
    void handle(const DbParamOrderMailEvent& event) override;

private:
    friend class DatapointServerKinds<DbDatapointServer>;

    // A request of a scalar kind, and of a vector kind, from the kind's
    // provider.
    template <class K>
    K& datapointOf(const DatapointConfig& config)
    {
        return m_providers.of<K>().getDatapoint(checked(config), m_owner);
    }
    template <class V>
    V& datapointOf(const VectorDatapointConfig& config)
    {
        return m_providers.of<V>().getVectorDatapoint(vectorConfig(config), m_owner);
    }

    // The configuration as a database configuration; another class throws
    // NotSupportedConfigException.
    const DbDatapointConfig& checked(const DatapointConfig& config) const;
    // The temporary whole-item configuration of a vector request.
    DbVectorDatapointConfig vectorConfig(const VectorDatapointConfig& config) const;

    zel::thread::CriticalSection m_lock;
    detail::LazyDataBaseAccess m_access;
    detail::DbDatapointProviders<detail::DbDatapointProvider<LongDatapoint, LongVectorDatapoint>,
                                 detail::DbDatapointProvider<FloatDatapoint, FloatVectorDatapoint>,
                                 detail::DbDatapointProvider<DoubleDatapoint, DoubleVectorDatapoint>,
                                 detail::DbDatapointProvider<BoolDatapoint, BoolVectorDatapoint>,
                                 detail::DbDatapointProvider<WordDatapoint, WordVectorDatapoint>,
                                 detail::DbDatapointProvider<DWordDatapoint, DWordVectorDatapoint>,
                                 detail::DbDatapointProvider<StringDatapoint, NotSupportedVectorDatapoint>,
                                 detail::DbDatapointProvider<StringUCDatapoint, NotSupportedVectorDatapoint>>
        m_providers;
    ProcessIdent m_owner;
    zel::mail::IMailService* m_pMailService;
};

} // namespace zel::datapoint

#endif
