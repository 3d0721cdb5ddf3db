#include "ZelGeneral/database/DbParamOrder.h"

#include "ZelBasic/ByteOrder.h"
#include "ZelBasic/DebugInfo.h"
#include "ZelGeneral/mail/ZelMail.h"

namespace {

const char kDbParamOrderSource[] = "Base/ZelGeneral/Source/DbParamOrder";

} // namespace

DbParamOrder::DbParamOrder()
    : Message(kMessageId), m_connected(0), m_type(DB_KIND_NONE), m_value(), m_ident(DataBaseIdent::own(DataBaseIdent::kNoId))
{
}

void DbParamOrder::init(std::int32_t id, std::int32_t unit, std::int32_t index, bool allUnits,
                        const zel::IModuleInfo* moduleInfo, IDataBaseTable* table, std::uint32_t valueLow,
                        std::uint32_t valueHigh, std::int32_t kind, std::int32_t connected)
{
    m_ident.allUnits = allUnits;
    m_ident.moduleInfo = moduleInfo;
    m_ident.table = table;
    initShort(id, unit, valueLow, valueHigh, kind, index, connected);
}

void DbParamOrder::initShort(std::int32_t id, std::int32_t unit, std::uint32_t valueLow, std::uint32_t valueHigh,
                             std::int32_t kind, std::int32_t index, std::int32_t connected)
{
    m_ident.id = id;
    m_ident.unit = unit;
    m_ident.index = index;
    zel::bytes::store32(m_value, valueLow);
    zel::bytes::store32(m_value + 4, valueHigh);
    m_type = kind;
    m_connected = connected;
}

bool DbParamOrder::getBool() const
{
    if (m_type != DB_KIND_BOOL) {
        reportKind(114);
        return false;
    }
    return zel::bytes::loadBool(m_value);
}

std::int32_t DbParamOrder::getLong() const
{
    if (m_type != DB_KIND_LONG) {
        reportKind(124);
        return 0;
    }
    return static_cast<std::int32_t>(zel::bytes::load32(m_value));
}

float DbParamOrder::getFloat() const
{
    if (m_type != DB_KIND_FLOAT) {
        reportKind(134);
        return 0.0f;
    }
    return zel::bytes::loadFloat(m_value);
}

std::uint16_t DbParamOrder::getWord() const
{
    if (m_type != DB_KIND_WORD) {
        reportKind(154);
        return 0;
    }
    return zel::bytes::load16(m_value);
}

std::uint32_t DbParamOrder::getDWord() const
{
    if (m_type != DB_KIND_DWORD) {
        reportKind(164);
        return 0;
    }
    return zel::bytes::load32(m_value);
}

void DbParamOrder::write(ZelMail& mail) const
{
    mail.putLong(m_ident.id);
    mail.putByte(static_cast<std::uint8_t>(m_ident.unit));
    mail.putByte(static_cast<std::uint8_t>(m_ident.index));
    mail.putByte(static_cast<std::uint8_t>(m_type));
    switch (m_type) {
    case DB_KIND_LONG:
        mail.putLong(static_cast<std::int32_t>(zel::bytes::load32(m_value)));
        break;
    case DB_KIND_FLOAT:
        mail.putFloat(zel::bytes::loadFloat(m_value));
        break;
    case DB_KIND_BOOL:
        mail.putBool(zel::bytes::loadBool(m_value));
        break;
    case DB_KIND_STRING:
    case DB_KIND_STRING_UC:
        break;
    case DB_KIND_WORD:
        mail.putWord(zel::bytes::load16(m_value));
        break;
    case DB_KIND_DWORD:
        mail.putDWord(zel::bytes::load32(m_value));
        break;
    case DB_KIND_DOUBLE:
        mail.putDouble(zel::bytes::loadDouble(m_value));
        break;
    default:
        reportKind(69);
        break;
    }
}

void DbParamOrder::read(ZelMail& mail)
{
    m_ident.id = mail.getLong();
    m_ident.unit = mail.getByte();
    m_ident.index = mail.getByte();
    m_type = mail.getByte();
    switch (m_type) {
    case DB_KIND_LONG:
        zel::bytes::store32(m_value, static_cast<std::uint32_t>(mail.getLong()));
        break;
    case DB_KIND_FLOAT:
        zel::bytes::storeFloat(m_value, mail.getFloat());
        break;
    case DB_KIND_BOOL:
        zel::bytes::storeBool(m_value, mail.getBool());
        break;
    case DB_KIND_STRING:
    case DB_KIND_STRING_UC:
        break;
    case DB_KIND_WORD:
        zel::bytes::store16(m_value, mail.getWord());
        break;
    case DB_KIND_DWORD:
        zel::bytes::store32(m_value, mail.getDWord());
        break;
    case DB_KIND_DOUBLE:
        zel::bytes::storeDouble(m_value, mail.getDouble());
        break;
    default:
        reportKind(104);
        break;
    }
}

void DbParamOrder::reportKind(std::int32_t line) const
{
    DebugInfo::reportAssertFormatted(kDbParamOrderSource, line, "ID: %d, Type: %d", static_cast<int>(m_ident.id),
                                     static_cast<int>(m_type));
}
