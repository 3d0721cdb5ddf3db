#include "IoFbd/messages/MessageParsers.h"

#include "ZelBasic/Singleton.h"

namespace zel::iofbd {

IMessageParser::~IMessageParser() = default;
IMessageFactory::~IMessageFactory() = default;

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
