// zel::autolog::AutoLogServiceFactory: builds the service form of the auto
// log once: the AutoLog on the active context "Autolog" (the auto log's
// process id, priority 4, 100 mails) as mail handler, with the log-file
// service on the context's message service. A second create throws
// AssertNotEqualFailure<bool> ("Auto log service already created"). The
// file service is announced on the service registry
// (ServiceAvailableEvent<AutoLogFileService>); without a registry client
// that throws IllegalStateException and the service counts as not built.
#ifndef BASE_AUTOLOG_AUTOLOGSERVICEFACTORY_H
#define BASE_AUTOLOG_AUTOLOGSERVICEFACTORY_H

class IMailDataExtract;

namespace zel::autolog {

class AutoLogServiceFactory {
public:
    static AutoLogServiceFactory* instance();

    // The extract (may be null) is not owned. Answers 0.
    int create(IMailDataExtract* extract);

    AutoLogServiceFactory();

private:
    bool m_created;
};

} // namespace zel::autolog

#endif
