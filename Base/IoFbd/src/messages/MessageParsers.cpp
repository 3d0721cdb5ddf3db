#include "IoFbd/messages/MessageParsers.h"

#include "ZelBasic/Singleton.h"

namespace zel::iofbd {

IMessageParser::~IMessageParser() = default;
IMessageFactory::~IMessageFactory() = default;

GlobalMsgParserRegistry::GlobalMsgParserRegistry()
    : m_time(new MsgParser<MsgTimeMeasurement, 18>()), m_memory(new MsgParser<MsgMemoryMeasurement, 18>())
{
    add(FBD_MSG_TIME_MEASUREMENT, m_time.get());
    add(FBD_MSG_MEMORY_MEASUREMENT, m_memory.get());
}

GlobalMsgParserRegistry::~GlobalMsgParserRegistry() = default;

MsgMultiParser::MsgMultiParser(IMessageParserRegistry* pParserRegistry) : m_pParserRegistry(pParserRegistry)
{
    zel::assert::assertNotNull(pParserRegistry, "pParserRegistry", __FILE__, __LINE__);
}

std::unique_ptr<FbdMessage> MsgMultiParser::parse(FbdInStream& stream)
{
    const std::int16_t type = stream.readByte();
    if (type < 0) {
        return nullptr;
    }
    return m_pParserRegistry->get(static_cast<FbdMsgType>(type))->parse(stream);
}

GlobalMsgFactory::GlobalMsgFactory() : MsgFactory(globalMsgParserRegistry()) {}

GlobalMsgParserRegistry* globalMsgParserRegistry() { return Singleton<GlobalMsgParserRegistry>::getInstance(); }

GlobalMsgFactory* globalMsgFactory() { return Singleton<GlobalMsgFactory>::getInstance(); }

} // namespace zel::iofbd
