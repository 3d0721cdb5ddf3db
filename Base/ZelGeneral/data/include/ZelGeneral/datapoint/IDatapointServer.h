// zel::datapoint::IDatapointServer: hands out datapoints and groups by
// configuration. Code never builds a datapoint itself: it asks its active
// context's server and keeps the reference, which stays valid as long as
// the server (and is never deleted by the user).
//
//     LongDatapoint& speed = server.getLongDatapoint(DbDatapointConfig(DataBaseIdent::own(id)));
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

namespace zel::datapoint {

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

// The kinds with the configuration their getter takes, in the getters'
// order: ZEL_DATAPOINT_KINDS(X) expands X(Kind, Config) for each, for code
// written once for every kind (getDatapointOf below, DatapointServerKinds.h).
#define ZEL_DATAPOINT_KINDS(X)                                                                                  \
    X(LongDatapoint, DatapointConfig)                                                                           \
    X(FloatDatapoint, DatapointConfig)                                                                          \
    X(BoolDatapoint, DatapointConfig)                                                                           \
    X(StringDatapoint, DatapointConfig)                                                                         \
    X(StringUCDatapoint, DatapointConfig)                                                                       \
    X(WordDatapoint, DatapointConfig)                                                                           \
    X(DWordDatapoint, DatapointConfig)                                                                          \
    X(DoubleDatapoint, DatapointConfig)                                                                         \
    X(LongVectorDatapoint, VectorDatapointConfig)                                                               \
    X(FloatVectorDatapoint, VectorDatapointConfig)                                                              \
    X(BoolVectorDatapoint, VectorDatapointConfig)                                                               \
    X(WordVectorDatapoint, VectorDatapointConfig)                                                               \
    X(DWordVectorDatapoint, VectorDatapointConfig)                                                              \
    X(DoubleVectorDatapoint, VectorDatapointConfig)

namespace detail {

// The getter of each kind.
template <class K>
struct DatapointGetter;

#define ZEL_DATAPOINT_GETTER(Kind, Config)                                                                    \
    template <>                                                                                               \
    struct DatapointGetter<Kind> {                                                                            \
        using ConfigType = Config;                                                                            \
        static Kind& get(IDatapointServer& server, const Config& config) { return server.get##Kind(config); } \
    };

ZEL_DATAPOINT_KINDS(ZEL_DATAPOINT_GETTER)

#undef ZEL_DATAPOINT_GETTER

} // namespace detail

// The server's getter of kind K: getDatapointOf<LongDatapoint>(server, c)
// is server.getLongDatapoint(c).
template <class K>
K& getDatapointOf(IDatapointServer& server, const typename detail::DatapointGetter<K>::ConfigType& config)
{
    return detail::DatapointGetter<K>::get(server, config);
}

} // namespace zel::datapoint

#endif
