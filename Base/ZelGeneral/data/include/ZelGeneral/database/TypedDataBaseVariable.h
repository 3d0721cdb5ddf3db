// zel::database::DataBaseVariable<T>: a typed handle on one database item
// for one hardware unit, made over the binding the database fills
// (::DataBaseVariable, ZelDataBase::getVariable). It reads and writes single
// elements and whole vectors under the database's item mutex, refuses
// writes the access rights did not allow when it was made, writes the
// item's copies on the other units together with the addressed one, and
// waits a bounded time for values not present yet.
//
//     std::unique_ptr<DataBaseVariable<std::int32_t>> speed = createVariable<std::int32_t>(access, id, -1);
//     std::int32_t value = 0;
//     if (speed && speed->get(value, 0) == DataBaseVariable<std::int32_t>::kDone) { ... }
//
// T is one of std::int32_t, float, bool, ZelString, ZelStringUC,
// std::uint16_t, std::uint32_t, double (value kinds 0..7); the texts have
// no vector operations. Result codes: kDone (0), kBadIndex (3: index below
// 0 or not below the element count; nothing done), kReadOnly (5: not
// writable, reported as "%s is read only" with the item's name), kNoValue
// (6: no value after 101 attempts with 1 ms pauses, the mutex released
// during each pause; the item's module is then reported to the database).
// The pauses go through an OS shell, the process-wide one unless another is
// given. Nothing is owned but the variable itself.
#ifndef ZELGENERAL_DATABASE_TYPEDDATABASEVARIABLE_H
#define ZELGENERAL_DATABASE_TYPEDDATABASEVARIABLE_H

#include <cstdint>
#include <memory>

#include "Hw/OsShell.h"
#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelStringUC.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/database/DataBaseAccess.h"
#include "ZelGeneral/database/DataBaseVariable.h"
#include "ZelGeneral/database/IDbItem.h"
#include "ZelGeneral/database/ValueKind.h"
#include "ZelGeneral/database/ZelDataBase.h"
#include "ZelGeneral/mail/ProcessIdent.h"

namespace zel::database {

template <class T>
class DataBaseVariable {
public:
    static constexpr std::int32_t kDone = 0;
    static constexpr std::int32_t kBadIndex = 3;
    static constexpr std::int32_t kReadOnly = 5;
    static constexpr std::int32_t kNoValue = 6;
    // Read attempts before kNoValue.
    static constexpr std::int32_t kAttempts = 101;

    // The binding is copied; the database gets the read-failure reports. A
    // null shell takes the process-wide one.
    DataBaseVariable(ZelDataBase* dataBase, const ::DataBaseVariable& binding, bool writable,
                     zel::hw::IOsShell* shell = nullptr);
    DataBaseVariable(const DataBaseVariable&) = delete;
    DataBaseVariable& operator=(const DataBaseVariable&) = delete;

    // Writes the element with the two flags of the item's typed write
    // (notify: announce the change to the other nodes; force: the item's
    // second flag, set whenever the item has copies on other units), then
    // each copy with notify off and force on.
    std::int32_t set(T value, std::int32_t index, bool notify, bool force);
    // Reads the element; out is written only on kDone.
    std::int32_t get(T& out, std::int32_t index);
    // The item's whole write: limits every element when checkLimits is not
    // 0 (bools have none) and, with propagate, sends the elements on to the
    // other nodes. The copies on other units are not written.
    std::int32_t setVector(const ZelVector<T>& values, std::int32_t checkLimits, bool propagate);
    // Reads every element; out is sized to the element count.
    std::int32_t getVector(ZelVector<T>& out);

    // Change mails of the element for the process (IDbItem::subscribe).
    std::int32_t subscribe(const ProcessIdent& process, bool always, bool mail, std::int32_t index);
    std::int32_t unsubscribe(const ProcessIdent& process, bool mail, std::int32_t index);

    std::int32_t getNumberOfItems() const { return m_binding.getNumberOfItems(); }
    IDbItem* getItem() const { return m_binding.getItem(); }
    bool isWritable() const { return m_writable; }

private:
    bool indexValid(std::int32_t index) const { return index >= 0 && index < m_binding.getNumberOfItems(); }
    // Runs the read until it succeeds or the attempts are used up.
    template <class Read>
    std::int32_t readWithRetries(Read read);
    void reportReadOnly() const;

    ZelDataBase* m_pDataBase;
    ::DataBaseVariable m_binding;
    bool m_writable;
    zel::hw::IOsShell* m_pOsShell;
};

// The variable of the item and unit (-1: the database's default unit) with
// T's value kind; null when the database refuses (it reports why: "Db id %d
// ..." with the id).
template <class T>
std::unique_ptr<DataBaseVariable<T>> createVariable(DataBaseAccess& access, std::int32_t id, std::int32_t unit,
                                                    zel::hw::IOsShell* shell = nullptr);

extern template class DataBaseVariable<std::int32_t>;
extern template class DataBaseVariable<float>;
extern template class DataBaseVariable<bool>;
extern template class DataBaseVariable<ZelString>;
extern template class DataBaseVariable<ZelStringUC>;
extern template class DataBaseVariable<std::uint16_t>;
extern template class DataBaseVariable<std::uint32_t>;
extern template class DataBaseVariable<double>;

} // namespace zel::database

#endif
