// zel::datapoint::DatapointSubscription: the request passed to a datapoint's
// subscribe: the subscriber and two flags that database datapoints pass on
// to the database's element subscription (ZelDataBase.h) and other
// datapoints ignore:
//   always  a change mail on every write, changed or not;
//   mail    change mails at all (without it nothing is notified).
// Machine functions subscribe with always false and mail true:
//
//     datapoint.subscribe(DatapointSubscription(this));
#ifndef ZELGENERAL_DATAPOINT_DATAPOINTSUBSCRIPTION_H
#define ZELGENERAL_DATAPOINT_DATAPOINTSUBSCRIPTION_H

namespace zel::datapoint {

class IDatapointSubscriber;

class DatapointSubscription {
public:
    // always false, mail true.
    explicit DatapointSubscription(IDatapointSubscriber* subscriber)
        : m_always(false), m_mail(true), m_subscriber(subscriber)
    {
    }
    DatapointSubscription(bool always, bool mail, IDatapointSubscriber* subscriber)
        : m_always(always), m_mail(mail), m_subscriber(subscriber)
    {
    }

    bool getAlways() const { return m_always; }
    bool getMail() const { return m_mail; }
    IDatapointSubscriber* getSubscriber() const { return m_subscriber; }

private:
    bool m_always;
    bool m_mail;
    IDatapointSubscriber* m_subscriber;
};

} // namespace zel::datapoint

#endif
