// zel::datapoint::detail::DbVectorDatapoint<VDP, DP, Variable>: the vector
// datapoint of kind VDP over all elements of a database item, read and
// written whole through the item's variable; its elements are the element
// provider's datapoints (DbDatapointElementProvider.h), the very ones a
// scalar request for the same item, unit and index gets.
//
// size is the item's element count. get reads the whole item (database
// failures as in DataBaseErrorTranslator.h). set(values) is set(values, 0,
// false) and set(values, flag) is set(values, 0, flag); the three-argument
// set hands the values, the integer (limit the values when not 0) and the
// flag (pass them on to the other nodes) to the item's whole write and
// reports nothing. After a whole write the database notifies only the
// subscribers of element 0. Vectors cannot be subscribed to
// (VectorDatapointImpl.h).
#ifndef ZELGENERAL_DATAPOINT_DETAIL_DBVECTORDATAPOINT_H
#define ZELGENERAL_DATAPOINT_DETAIL_DBVECTORDATAPOINT_H

#include <cstdint>
#include <memory>
#include <utility>

#include "ZelGeneral/database/TypedDataBaseVariable.h"
#include "ZelGeneral/datapoint/DataBaseErrorTranslator.h"
#include "ZelGeneral/datapoint/DbDatapointConfig.h"
#include "ZelGeneral/datapoint/detail/DbDatapoint.h"
#include "ZelGeneral/datapoint/detail/DbDatapointElementProvider.h"
#include "ZelGeneral/datapoint/detail/KindOverride.h"
#include "ZelGeneral/datapoint/detail/VectorDatapointImpl.h"
#include "ZelGeneral/datapoint/detail/VisitorDispatch.h"

namespace zel::datapoint::detail {

template <class VDP, class DP, template <class> class Variable = zel::database::DataBaseVariable>
class DbVectorDatapoint : public VectorDatapointImpl<VDP, DP> {
public:
    using ValueType = typename DP::ValueType;
    using ValueVector = typename VDP::ValueVector;
    using Element = DbDatapoint<DP, Variable>;
    using ElementProvider = DbDatapointElementProvider<Element, Variable<ValueType>>;

    // The element provider, which holds the owner process, is not owned.
    DbVectorDatapoint(std::shared_ptr<const DbVectorDatapointConfig> config, ElementProvider& provider)
        : VectorDatapointImpl<VDP, DP>(config), m_provider(provider), m_dbConfig(std::move(config))
    {
    }

    void acceptConst(zel::behavior::IVisitor& visitor) const override { acceptConstAs<VDP, Datapoint>(*this, visitor); }
    void accept(zel::behavior::IVisitor& visitor) override { acceptAs<VDP, Datapoint>(*this, visitor); }

    std::int32_t size() const override { return m_provider.getVariable().getNumberOfItems(); }
    ValueVector& get(ValueVector& out) const override
    {
        const std::int32_t code = m_provider.getVariable().getVector(out);
        DataBaseErrorTranslator::translateVector(code, *m_dbConfig, static_cast<std::int32_t>(out.getSize()), size());
        return out;
    }
    void set(const ValueVector& values) override { set(values, 0, false); }
    void set(const ValueVector& values, bool flag) override { set(values, 0, flag); }
    // Overrides the numeric kinds' three-argument set; the bool vector kind
    // has none and gets this one as its own.
    ZEL_KIND_OVERRIDE_BEGIN
    void set(const ValueVector& values, std::int32_t integer, bool flag)
    {
        m_provider.getVariable().setVector(values, integer, flag);
    }
    ZEL_KIND_OVERRIDE_END

protected:
    DP& createElement(std::int32_t index) override { return m_provider.getDatapoint(index); }

private:
    ElementProvider& m_provider;
    std::shared_ptr<const DbVectorDatapointConfig> m_dbConfig;
};

} // namespace zel::datapoint::detail

#endif
