// zel::datapoint::detail::LazyDataBaseAccess: the database handle of the
// database datapoint servers. It is the handle given, or, when none is
// given, a handle on the program's database (DataBaseAccess()) made at the
// first use, so that building a server (with every active context) does not
// make the program's database before a database datapoint is asked for.
#ifndef ZELGENERAL_DATAPOINT_DETAIL_LAZYDATABASEACCESS_H
#define ZELGENERAL_DATAPOINT_DETAIL_LAZYDATABASEACCESS_H

#include <memory>

#include "ZelGeneral/database/DataBaseAccess.h"

namespace zel::datapoint::detail {

class LazyDataBaseAccess {
public:
    // The given handle is not owned.
    explicit LazyDataBaseAccess(DataBaseAccess* given) : m_pGiven(given) {}
    LazyDataBaseAccess(const LazyDataBaseAccess&) = delete;
    LazyDataBaseAccess& operator=(const LazyDataBaseAccess&) = delete;

    DataBaseAccess& get()
    {
        if (m_pGiven != nullptr) {
            return *m_pGiven;
        }
        if (!m_own) {
            m_own = std::make_unique<DataBaseAccess>();
        }
        return *m_own;
    }

private:
    DataBaseAccess* m_pGiven;
    std::unique_ptr<DataBaseAccess> m_own;
};

} // namespace zel::datapoint::detail

#endif
