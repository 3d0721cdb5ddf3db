// misctest::DbParamOrderForwarder<Receiver>: gives each item change order
// that reaches a mail service to the receiver's onDbParamOrder, entered
// into the service for as long as it lives. Made and destroyed on the
// thread of the service's context (the rig's make), after the receiver and
// before it:
//
//     orders = rig.make<DbParamOrderForwarder<AuxValveKalderMachine>>(
//         [this] { return new DbParamOrderForwarder<AuxValveKalderMachine>(rig.mails(), *valve); });
#ifndef MISCTEST_DBPARAMORDERFORWARDER_H
#define MISCTEST_DBPARAMORDERFORWARDER_H

#include "ZelGeneral/activecxt/IMailService.h"
#include "ZelGeneral/database/DbParamOrderMailHandler.h"

namespace misctest {

template <class Receiver>
class DbParamOrderForwarder : public DbParamOrderMailHandler {
public:
    DbParamOrderForwarder(zel::mail::IMailService* mails, Receiver& receiver) : m_mails(mails), m_receiver(receiver)
    {
        m_mails->addMailHandler(this);
    }
    ~DbParamOrderForwarder() override { m_mails->removeMailHandler(this); }
    DbParamOrderForwarder(const DbParamOrderForwarder&) = delete;
    DbParamOrderForwarder& operator=(const DbParamOrderForwarder&) = delete;

    void handle(const DbParamOrderMailEvent& event) override { m_receiver.onDbParamOrder(event.getMessage()); }

private:
    zel::mail::IMailService* m_mails;
    Receiver& m_receiver;
};

} // namespace misctest

#endif
