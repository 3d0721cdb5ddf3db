// zel::datapoint::IDatapointServer: hands out datapoints and groups by
// configuration. Code never builds a datapoint itself: it asks its active
// context's server and keeps the reference, which stays valid as long as
// the server (and is never deleted by the user).
//
//     LongDatapoint& speed = server.getLongDatapoint(DbDatapointConfig(DataBaseIdent(id, -3, 0)));
//
// The getters come in the order of the database value kinds (long, float,
// bool, string, 16-bit string, word, dword, double), then the vector kinds.
// A getter always yields a datapoint: asked for a configuration it does not
// serve (supports answers false), a server throws, usually
// NotSupportedConfigException. getDatapointOf<K> (below) reaches the getter
// of a kind given as a type.
#ifndef ZELGENERAL_DATAPOINT_IDATAPOINTSERVER_H
#define ZELGENERAL_DATAPOINT_IDATAPOINTSERVER_H

#include "ZelGeneral/datapoint/DatapointConfig.h"
#include "ZelGeneral/datapoint/GroupConfig.h"
#include "ZelGeneral/datapoint/IGroup.h"
#include "ZelGeneral/datapoint/ScalarDatapoints.h"
#include "ZelGeneral/datapoint/VectorDatapoints.h"

namespace zel {
namespace datapoint {

class IDatapointServer {
public:
    virtual ~IDatapointServer();

    virtual bool supports(const GroupConfig& config) const = 0;
    virtual bool supports(const DatapointConfig& config) const = 0;

    virtual LongDatapoint& getLongDatapoint(const DatapointConfig& config) = 0;
    virtual FloatDatapoint& getFloatDatapoint(const DatapointConfig& config) = 0;
    virtual BoolDatapoint& getBoolDatapoint(const DatapointConfig& config) = 0;
    virtual StringDatapoint& getStringDatapoint(const DatapointConfig& config) = 0;
    virtual StringUCDatapoint& getStringUCDatapoint(const DatapointConfig& config) = 0;
    virtual WordDatapoint& getWordDatapoint(const DatapointConfig& config) = 0;
    virtual DWordDatapoint& getDWordDatapoint(const DatapointConfig& config) = 0;
    virtual DoubleDatapoint& getDoubleDatapoint(const DatapointConfig& config) = 0;

    virtual LongVectorDatapoint& getLongVectorDatapoint(const VectorDatapointConfig& config) = 0;
    virtual FloatVectorDatapoint& getFloatVectorDatapoint(const VectorDatapointConfig& config) = 0;
    virtual BoolVectorDatapoint& getBoolVectorDatapoint(const VectorDatapointConfig& config) = 0;
    virtual WordVectorDatapoint& getWordVectorDatapoint(const VectorDatapointConfig& config) = 0;
    virtual DWordVectorDatapoint& getDWordVectorDatapoint(const VectorDatapointConfig& config) = 0;
    virtual DoubleVectorDatapoint& getDoubleVectorDatapoint(const VectorDatapointConfig& config) = 0;

    // The group of the configuration; whether the server keeps it is the
    // server's.
    virtual IGroup* getGroup(const GroupConfig& config) = 0;
};

namespace detail {

// The getter of each kind, for code written once for every kind.
template <class K>
struct DatapointGetter;

#define ZEL_DATAPOINT_GETTER(Kind, Config)                                                                    \
    template <>                                                                                               \
    struct DatapointGetter<Kind> {                                                                            \
        using ConfigType = Config;                                                                            \
        static Kind& get(IDatapointServer& server, const Config& config) { return server.get##Kind(config); } \
    }

ZEL_DATAPOINT_GETTER(LongDatapoint, DatapointConfig);
ZEL_DATAPOINT_GETTER(FloatDatapoint, DatapointConfig);
ZEL_DATAPOINT_GETTER(BoolDatapoint, DatapointConfig);
ZEL_DATAPOINT_GETTER(StringDatapoint, DatapointConfig);
ZEL_DATAPOINT_GETTER(StringUCDatapoint, DatapointConfig);
ZEL_DATAPOINT_GETTER(WordDatapoint, DatapointConfig);
ZEL_DATAPOINT_GETTER(DWordDatapoint, DatapointConfig);
ZEL_DATAPOINT_GETTER(DoubleDatapoint, DatapointConfig);
ZEL_DATAPOINT_GETTER(LongVectorDatapoint, VectorDatapointConfig);
ZEL_DATAPOINT_GETTER(FloatVectorDatapoint, VectorDatapointConfig);
ZEL_DATAPOINT_GETTER(BoolVectorDatapoint, VectorDatapointConfig);
ZEL_DATAPOINT_GETTER(WordVectorDatapoint, VectorDatapointConfig);
ZEL_DATAPOINT_GETTER(DWordVectorDatapoint, VectorDatapointConfig);
ZEL_DATAPOINT_GETTER(DoubleVectorDatapoint, VectorDatapointConfig);

#undef ZEL_DATAPOINT_GETTER

} // namespace detail

// The server's getter of kind K: getDatapointOf<LongDatapoint>(server, c)
// is server.getLongDatapoint(c).
template <class K>
K& getDatapointOf(IDatapointServer& server, const typename detail::DatapointGetter<K>::ConfigType& config)
{
    return detail::DatapointGetter<K>::get(server, config);
}

} // namespace datapoint
} // namespace zel

#endif
