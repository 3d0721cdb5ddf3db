/*
 * Describes database items as datapoint configurations, single or vector. The key comes from the
 * item's ident alone, so the name plays no part in it.
 */
#include "ZelGeneral/datapoint/DbDatapointConfig.h"

namespace zel::datapoint {

DbDatapointConfig::DbDatapointConfig(const DataBaseIdent& ident, const ZelString& name)
    : DatapointConfig(name, makeKey(ident)), m_ident(ident)
{
}

DbDatapointConfig::~DbDatapointConfig() = default;

DatapointKey DbDatapointConfig::makeKey(const DataBaseIdent& ident)
{
    ZelString text(static_cast<long>(ident.id));
    text += ZelString(static_cast<long>(ident.unit));
    return DatapointKey(text, ident.index);
}

// A vector stands for the whole item, so index -1 takes the place of an element index.
DbVectorDatapointConfig::DbVectorDatapointConfig(std::int32_t itemId, std::int32_t unit)
    : DbVectorDatapointConfig(DataBaseIdent(itemId, unit, -1))
{
}

// DatapointConfig is a virtual base, so this class must pass it the key itself.
DbVectorDatapointConfig::DbVectorDatapointConfig(const DataBaseIdent& ident)
    : DatapointConfig(ZelString(), makeKey(ident)), DbDatapointConfig(ident), VectorDatapointConfig(ZelString())
{
}

DbVectorDatapointConfig::~DbVectorDatapointConfig() = default;

} // namespace zel::datapoint
