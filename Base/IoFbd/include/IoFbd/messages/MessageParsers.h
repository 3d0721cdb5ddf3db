// The parsers of the FBD upload messages and the message factory that reads
// the next message of a stream: the type byte selects the parser registered
// for it, which reads the payload that follows.
//
//     GlobalMsgFactory factory;                      // or globalMsgFactory()
//     std::unique_ptr<FbdMessage> msg = factory.create(stream);   // null at the end
//
// An unknown type throws detail::RegistryException<FbdMsgType>; a payload cut
// short by the end of the stream throws ParseException ("Parse failed due to
// end of stream. Requested 18 bytes, but got <n> bytes."). The bytes read
// stay consumed.
#ifndef IOFBD_MESSAGES_MESSAGEPARSERS_H
#define IOFBD_MESSAGES_MESSAGEPARSERS_H

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>

#include <boost/core/demangle.hpp>

#include "IoFbd/messages/FbdExceptions.h"
#include "IoFbd/messages/FbdInStream.h"
#include "IoFbd/messages/FbdMessage.h"

namespace zel::iofbd {

class IMessageParser {
public:
    virtual std::unique_ptr<FbdMessage> parse(FbdInStream& stream) = 0;
    virtual ~IMessageParser();
};

// The values of the keys, for the parsers and the event creators of the
// message types alike.
template <class KEY, class VALUE>
class IRegistry {
public:
    // The value of a key; throws RegistryException when none.
    virtual VALUE get(KEY key) = 0;
    // False, keeping the first, when the key has one.
    virtual bool add(KEY key, VALUE value) = 0;
    virtual ~IRegistry() = default;
};

using IMessageParserRegistry = IRegistry<FbdMsgType, IMessageParser*>;

class IMessageFactory {
public:
    // The next message, or null at the end of the stream.
    virtual std::unique_ptr<FbdMessage> create(FbdInStream& stream) = 0;
    virtual ~IMessageFactory();
};

namespace detail {

// A registry over an ordered map; it owns nothing it holds. Its name in a
// failure is "class " and the qualified class name of the registry object.
template <class KEY, class VALUE>
class Registry : public IRegistry<KEY, VALUE> {
public:
    VALUE get(KEY key) override
    {
        const auto found = m_map.find(key);
        if (found == m_map.end()) {
            const std::string name = "class " + boost::core::demangle(typeid(*this).name());
            throw RegistryException<KEY>(__FILE__, __LINE__, name.c_str(), key);
        }
        return found->second;
    }
    bool add(KEY key, VALUE value) override { return m_map.emplace(key, value).second; }

private:
    std::map<KEY, VALUE> m_map;
};

// A registry that owns its two values, a TIME for the time measurement
// messages and a MEMORY for the memory measurement messages (types 7 and 8),
// each a VALUE.
template <class VALUE, class TIME, class MEMORY>
class MeasurementRegistry : public Registry<FbdMsgType, VALUE*> {
public:
    MeasurementRegistry() : m_time(new TIME()), m_memory(new MEMORY())
    {
        this->add(FBD_MSG_TIME_MEASUREMENT, m_time.get());
        this->add(FBD_MSG_MEMORY_MEASUREMENT, m_memory.get());
    }
    MeasurementRegistry(const MeasurementRegistry&) = delete;
    MeasurementRegistry& operator=(const MeasurementRegistry&) = delete;

private:
    std::unique_ptr<VALUE> m_time;
    std::unique_ptr<VALUE> m_memory;
};

} // namespace detail

// Reads SIZE payload bytes into a new T.
template <class T, std::size_t SIZE>
class MsgParser : public IMessageParser {
public:
    std::unique_ptr<FbdMessage> parse(FbdInStream& stream) override
    {
        std::uint8_t buffer[SIZE];
        const std::size_t got = stream.read(buffer, SIZE);
        if (got != SIZE) {
            throw ParseException(__FILE__, __LINE__,
                                 "Parse failed due to end of stream. Requested " + std::to_string(SIZE) +
                                     " bytes, but got " + std::to_string(got) + " bytes.");
        }
        return std::unique_ptr<FbdMessage>(new T(buffer, SIZE));
    }
};

// Holds the parsers of types 7 and 8 for the process.
class GlobalMsgParserRegistry
    : public detail::MeasurementRegistry<IMessageParser, MsgParser<MsgTimeMeasurement, 18>,
                                         MsgParser<MsgMemoryMeasurement, 18>> {};

// The type byte, then the registered parser; a null registry throws
// AssertNotNullFailure ("pParserRegistry").
class MsgMultiParser {
public:
    explicit MsgMultiParser(IMessageParserRegistry* pParserRegistry);
    std::unique_ptr<FbdMessage> parse(FbdInStream& stream);

private:
    IMessageParserRegistry* m_pParserRegistry;
};

class MsgFactory : public IMessageFactory {
public:
    explicit MsgFactory(IMessageParserRegistry* registry) : m_parser(registry) {}
    std::unique_ptr<FbdMessage> create(FbdInStream& stream) override { return m_parser.parse(stream); }

private:
    MsgMultiParser m_parser;
};

class GlobalMsgFactory : public MsgFactory {
public:
    GlobalMsgFactory();
};

// The process-wide objects, created on first use under the singleton mutex.
GlobalMsgParserRegistry* globalMsgParserRegistry();
GlobalMsgFactory* globalMsgFactory();

} // namespace zel::iofbd

#endif
