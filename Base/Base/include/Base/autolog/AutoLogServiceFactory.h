// zel::autolog::AutoLogServiceFactory: builds the service form of the auto
// log once: the AutoLog on the active context "Autolog" (the auto log's
// process id, priority 4, 100 mails) as mail handler, with the log-file
// service on the context's message service. A second create throws
// AssertNotEqualFailure<bool> ("Auto log service already created"). Its
// announcement on the service registry is not made here.
#ifndef BASE_AUTOLOG_AUTOLOGSERVICEFACTORY_H
#define BASE_AUTOLOG_AUTOLOGSERVICEFACTORY_H

class IMailDataExtract;

namespace zel {
namespace autolog {

class AutoLogServiceFactory {
public:
    static AutoLogServiceFactory* instance();

    // The extract (may be null) is not owned. Answers 0.
    int create(IMailDataExtract* extract);

    AutoLogServiceFactory();

private:
    bool m_created;
};

} // namespace autolog
} // namespace zel

#endif
