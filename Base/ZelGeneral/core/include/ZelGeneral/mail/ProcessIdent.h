// ProcessIdent: the identity of one process of the distributed system: the
// module it runs on (its index within its module type), the process id and
// the instance that tells apart processes sharing one id.
//
//     ProcessIdent receiver(17);          // process 17 on this module
//     receiver.writeToMail(mail);         // 12 payload bytes
//
// Ordered by process id, then instance, then module index. Serialized through
// the archive interfaces as three 32-bit words (module index, instance,
// process id) under the export key "ProcessIdent".
#ifndef ZELGENERAL_MAIL_PROCESSIDENT_H
#define ZELGENERAL_MAIL_PROCESSIDENT_H

#include <cstdint>

#include <boost/serialization/access.hpp>
#include <boost/serialization/export.hpp>

class ZelMail;

class ProcessIdent {
public:
    static constexpr std::int32_t kNoProcess = -2;

    // Module index of this node (-1 without module information), instance 0,
    // no process.
    ProcessIdent();
    // The process on this node, instance 0.
    explicit ProcessIdent(std::int32_t processId);
    ProcessIdent(std::int32_t processId, std::int32_t instance, std::int32_t moduleIndex);

    std::int32_t getModuleIndex() const { return m_moduleIndex; }
    std::int32_t getInstance() const { return m_instance; }
    std::int32_t getProcessId() const { return m_processId; }
    void setModuleIndex(std::int32_t moduleIndex) { m_moduleIndex = moduleIndex; }
    void setInstance(std::int32_t instance) { m_instance = instance; }
    void setProcessId(std::int32_t processId) { m_processId = processId; }

    bool operator==(const ProcessIdent& other) const
    {
        return m_processId == other.m_processId && m_instance == other.m_instance &&
            m_moduleIndex == other.m_moduleIndex;
    }
    bool operator!=(const ProcessIdent& other) const { return !(*this == other); }
    bool operator<(const ProcessIdent& other) const;

    // Process id, instance and module index, 4 bytes each.
    void writeToMail(ZelMail& mail) const;
    void readFromMail(ZelMail& mail);

private:
    // The fields in their payload order, for a MailFieldWriter or a
    // MailFieldReader.
    template <class Self, class Fields>
    static void mailFields(Self& self, Fields&& fields);

    friend class boost::serialization::access;

    template <class Archive>
    void serialize(Archive& archive, const unsigned int /*version*/)
    {
        archive& m_moduleIndex;
        archive& m_instance;
        archive& m_processId;
    }

    std::int32_t m_moduleIndex;
    std::int32_t m_instance;
    std::int32_t m_processId;
};

BOOST_CLASS_EXPORT_KEY2(ProcessIdent, "ProcessIdent")

#endif
