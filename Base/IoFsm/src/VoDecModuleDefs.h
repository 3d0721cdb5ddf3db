// The members of VoDecModule (IoFsm/VoDecModule.h), for the decoders'
// own sources, which instantiate it over their descriptions.
#ifndef IOFSM_VODECMODULEDEFS_H
#define IOFSM_VODECMODULEDEFS_H

#include "IoFsm/VoDecModule.h"
#include "ZelBasic/DebugInfo.h"

// The groups, counters and output parts are built from the decoder's own description, Decoder.
// m_counterReceived takes its size from m_counters, so m_counters has to be declared before it in
// the class; members are initialised in declaration order, whatever the order written here.
template <class Decoder>
VoDecModule<Decoder>::VoDecModule(IIoModuleOwner* process, std::int32_t net, std::int32_t moduleNumber, bool master,
                                  zel::io::IIoTable& table, DataBaseAccess database)
    : VoPdoModule(process, net, moduleNumber, ZelString(), -1, table, Decoder::kLayout.refused),
      m_groups(makeGroups(net, moduleNumber, table, ownerIdent(process), database)),
      m_groupReceived{},
      m_counters(Decoder::counterGroups(net, moduleNumber, table, ownerIdent(process), database)),
      m_counterReceived(m_counters.size(), false),
      m_digin(net, moduleNumber, table, ownerIdent(process), database),
      m_diginReceived(false),
      m_dout(net, moduleNumber, master, table, ownerIdent(process), database),
      m_initMessages(net, moduleNumber, master, table),
      m_feedOut(net, moduleNumber, master, table, ownerIdent(process), database),
      m_status(net, moduleNumber, database),
      m_doutWritten(false),
      m_feedOutWritten(false)
{
    for (const VoDecConnection& connection : Decoder::kConnections) {
        connect(connection.functionCode, connection.dispatch);
    }
    // makeGroups is called before the module is complete and does not get it, so the groups learn
    // their owner here.
    for (auto& group : m_groups) {
        group->setOwner(this);
    }
}

template <class Decoder>
VoDecModule<Decoder>::~VoDecModule() = default;

// Gives each analog group a consecutive block of channels. With a first analog channel of 10 and 4
// inputs per group, group 0 starts at 10 and group 1 at 14. The index k is also passed on as the
// group number.
template <class Decoder>
auto VoDecModule<Decoder>::makeGroups(std::int32_t net, std::int32_t moduleNumber, zel::io::IIoTable& table,
                                      const ProcessIdent& process, DataBaseAccess database) -> Groups
{
    Groups groups;
    for (std::size_t k = 0; k < kGroups; ++k) {
        const std::int32_t firstChannel =
            Decoder::kLayout.firstAnalogChannel + Decoder::kLayout.groupInputs * static_cast<std::int32_t>(k);
        groups[k] = std::make_unique<Ain>(net, moduleNumber, firstChannel, static_cast<std::uint8_t>(k), table,
                                          process, database);
    }
    return groups;
}

// Sends the configuration messages in the order that inSendingOrder fixes; room is the frame
// length each message needs.
template <class Decoder>
void VoDecModule<Decoder>::init()
{
    for (const auto& message : m_initMessages.inSendingOrder()) {
        sendPart(*message.message, Decoder::kLayout.messageFunction, message.room);
    }
}

// Closes the books on the last cycle and resets the flags for the next one. The feedback must be
// set first, because it reports whether writeOutputs ran since the previous call, and those flags
// are cleared further down.
template <class Decoder>
bool VoDecModule<Decoder>::startCycle()
{
    if (m_dout.hasItems()) {
        m_dout.setFeedback(m_doutWritten);
    }
    if (m_feedOut.hasItems()) {
        m_feedOut.setFeedback(m_feedOutWritten);
    }
    // A part without items counts as received from the start, so nobody waits for a frame that has
    // no use. The counters begin at false instead; isInputComplete asks them for hasItems itself.
    m_diginReceived = !m_digin.hasItems();
    for (std::size_t k = 0; k < kGroups; ++k) {
        m_groupReceived[k] = !m_groups[k]->hasItems();
    }
    m_doutWritten = false;
    m_feedOutWritten = false;
    m_counterReceived.assign(m_counters.size(), false);
    for (auto& group : m_groups) {
        group->clearNewReadings();
    }
    return false;
}

// Unpacks the frame and updates the items at once, as a counter group waits for no other frame. k
// is the position in the list from Decoder::counterGroups and must be below its size.
template <class Decoder>
void VoDecModule<Decoder>::takeCounterGroup(std::size_t k, CanMail& mail)
{
    m_counters[k]->serialize(mail.data, mail.length, false);
    m_counters[k]->update();
    m_counterReceived[k] = true;
}

// Sorts a frame by its function code. The decoder's extra codes are asked for last, so onOtherPdo
// never sees an input or status frame; a code it declines is reported.
template <class Decoder>
void VoDecModule<Decoder>::onPdo(CanMail& mail)
{
    if (mail.functionCode == Decoder::kLayout.inputFunction) {
        onInputPdo(mail);
    } else if (mail.functionCode == Decoder::kLayout.statusFunction) {
        m_status.serialize(mail.data, mail.length, false);
    } else if (!onOtherPdo(mail)) {
        DebugInfo::reportAssertValue(Decoder::kLayout.refused.source, Decoder::kLayout.unknownFunctionLine,
                                     mail.functionCode);
    }
}

// Default for a decoder without further function codes: false makes onPdo report the code as
// unknown.
template <class Decoder>
bool VoDecModule<Decoder>::onOtherPdo(CanMail& /*mail*/)
{
    return false;
}

// More than a query: it also passes this cycle's result to the items. Statuses and the external
// error are set before supervise, so that the supervision runs on the current state. A module
// fault spoils the analog status, but it does not make the input incomplete.
template <class Decoder>
bool VoDecModule<Decoder>::isInputComplete()
{
    const bool fault = m_status.isFault();
    for (std::size_t k = 0; k < kGroups; ++k) {
        m_groups[k]->setStatus(m_groupReceived[k] && !fault);
    }
    for (auto& group : m_groups) {
        group->setExternalError(fault);
    }
    for (std::size_t k = 0; k < m_counters.size(); ++k) {
        m_counters[k]->setStatus(m_counterReceived[k]);
    }
    m_digin.setStatus(m_diginReceived);
    for (auto& group : m_groups) {
        group->supervise();
    }
    // Complete means that each part with items has had its frame since startCycle. A counter group
    // with items and no frame gives false; one without items is passed over although its flag is
    // false.
    bool complete = !m_digin.hasItems() || m_diginReceived;
    for (std::size_t k = 0; k < kGroups; ++k) {
        complete = complete && (!m_groups[k]->hasItems() || m_groupReceived[k]);
    }
    for (std::size_t k = 0; k < m_counters.size(); ++k) {
        complete = complete && (!m_counters[k]->hasItems() || m_counterReceived[k]);
    }
    return complete;
}

// Updates each output part before sending it, so that the frame carries this cycle's values. The
// written flags record that this method ran, not that the module confirmed anything; startCycle
// turns them into feedback.
template <class Decoder>
void VoDecModule<Decoder>::writeOutputs()
{
    if (m_dout.hasItems()) {
        m_dout.update();
        sendPart(m_dout, Decoder::kLayout.outputFunction, Decoder::DOut::kLength);
    }
    m_doutWritten = true;
    if (m_feedOut.hasItems()) {
        m_feedOut.update();
        sendPart(m_feedOut, Decoder::kLayout.outputFunction, Decoder::FeedOut::kLength);
    }
    m_feedOutWritten = true;
}

template <class Decoder>
void VoDecModule<Decoder>::onParameterChange(DbParamOrder& order)
{
    m_digin.onParameterChange(order);
    for (auto& group : m_groups) {
        group->onParameterChange(order);
    }
    for (auto& counters : m_counters) {
        counters->onParameterChange(order);
    }
}

template <class Decoder>
void VoDecModule<Decoder>::setOutputSupervision(bool on)
{
    m_dout.setSupervision(on);
    m_feedOut.setSupervision(on);
}

// Asks the groups in turn and returns the first match, or null if no group has the channel.
// Counters and encoders are not searched.
template <class Decoder>
IAnalogIn* VoDecModule<Decoder>::getAnalogInput(std::int32_t channel)
{
    for (auto& group : m_groups) {
        if (IAnalogIn* item = group->find(channel)) {
            return item;
        }
    }
    return nullptr;
}

template <class Decoder>
IDiginItem* VoDecModule<Decoder>::getDigitalInput(std::int32_t channel)
{
    return m_digin.find(channel);
}

#endif
