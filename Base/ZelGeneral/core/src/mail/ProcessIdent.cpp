/*
 * Identifies a process by process ID, instance and module index, and gives that triple an order
 * and a mail form. Writing and reading share mailFields, so both handle the three values in the
 * same sequence.
 */
#include "ZelGeneral/mail/ProcessIdent.h"

#include "ZelBasic/ModuleInfoProvider.h"
#include "ZelBasic/serialization/IInputArchive.h"
#include "ZelBasic/serialization/IOutputArchive.h"
#include "ZelGeneral/mail/MailFields.h"

#include <boost/serialization/export.hpp>

ProcessIdent::ProcessIdent() : ProcessIdent(kNoProcess) {}

// Without an explicit module index the ident takes that of the module it is created on, with
// instance 0.
ProcessIdent::ProcessIdent(std::int32_t processId)
    : m_moduleIndex(currentModuleIndex()),
      m_instance(0),
      m_processId(processId)
{
}

ProcessIdent::ProcessIdent(std::int32_t processId, std::int32_t instance, std::int32_t moduleIndex)
    : m_moduleIndex(moduleIndex),
      m_instance(instance),
      m_processId(processId)
{
}

// Process ID decides first, then instance, then module index: (5, 0, 3) sorts before (5, 1, 0).
bool ProcessIdent::operator<(const ProcessIdent& other) const
{
    if (m_processId != other.m_processId) {
        return m_processId < other.m_processId;
    }
    if (m_instance != other.m_instance) {
        return m_instance < other.m_instance;
    }
    return m_moduleIndex < other.m_moduleIndex;
}

template <class Self, class Fields>
void ProcessIdent::mailFields(Self& self, Fields&& fields)
{
    fields(self.m_processId, self.m_instance, self.m_moduleIndex);
}

void ProcessIdent::writeToMail(ZelMail& mail) const
{
    mailFields(*this, zel::mail::MailFieldWriter(mail));
}

void ProcessIdent::readFromMail(ZelMail& mail)
{
    mailFields(*this, zel::mail::MailFieldReader(mail));
}

BOOST_CLASS_EXPORT_IMPLEMENT(ProcessIdent)
