// IDbItem: one database item instance, the values of one table row on one
// unit, as the databases use it. Each typed operation belongs to one value
// kind (DataBaseIdent.h); an operation of another kind is a failed check
// that changes nothing (element and text reads then answer true with the
// output unchanged, vector reads false).
//
// Element writes limit the value to the row's limits, compare before they
// store, stamp the element with the tick count and tell the subscribers;
// with propagate the owner offers the change to the other modules and a
// remote copy forwards it to the owner, with broadcast the owner sends it to
// every module (a mirrored item). Vector operations work on the owner only.
// Reads of a remote copy answer false while the value is being fetched; the
// database asks again.
//
// Instances are destroyed through their concrete class.
#ifndef ZELGENERAL_DATABASE_IDBITEM_H
#define ZELGENERAL_DATABASE_IDBITEM_H

#include <cstdint>

#include "ZelBasic/ZelString.h"
#include "ZelBasic/ZelStringUC.h"
#include "ZelBasic/ZelVector.h"

class DbMessage;
class ProcessIdent;

class IDbItem {
public:
    virtual void setDouble(const double& value, std::int32_t index, bool propagate, bool broadcast) = 0;
    virtual void setLong(std::int32_t value, std::int32_t index, bool propagate, bool broadcast) = 0;
    virtual void setBool(bool value, std::int32_t index, bool propagate, bool broadcast) = 0;
    // The database keeps no text vectors: the four string-vector operations
    // throw NotSupportedOperationException.
    virtual void setStringVector(ZelVector<ZelString>& values) = 0;
    virtual void setStringUCVector(ZelVector<ZelStringUC>& values) = 0;
    // Texts are cut to the row's maximum length (failed check); the index is
    // not used.
    virtual void setString(ZelString value, std::int32_t index, bool propagate, bool broadcast) = 0;
    virtual void setStringUC(ZelStringUC value, std::int32_t index, bool propagate, bool broadcast) = 0;
    // With checkLimits the caller's vector is limited in place.
    virtual void setLongVector(ZelVector<std::int32_t>& values, bool checkLimits, bool propagate) = 0;
    virtual void setFloatVector(ZelVector<float>& values, bool checkLimits, bool propagate) = 0;
    virtual void setBoolVector(ZelVector<bool>& values, bool ignored, bool propagate) = 0;
    virtual void setWordVector(ZelVector<std::uint16_t>& values, bool checkLimits, bool propagate) = 0;
    virtual void setWord(std::uint16_t value, std::int32_t index, bool propagate, bool broadcast) = 0;
    virtual void setFloat(float value, std::int32_t index, bool propagate, bool broadcast) = 0;
    virtual void setDoubleVector(ZelVector<double>& values, bool checkLimits, bool propagate) = 0;
    virtual void setDWordVector(ZelVector<std::uint32_t>& values, bool checkLimits, bool propagate) = 0;
    virtual void setDWord(std::uint32_t value, std::int32_t index, bool propagate, bool broadcast) = 0;

    virtual bool getDouble(double& out, std::int32_t index) = 0;
    virtual bool getLong(std::int32_t& out, std::int32_t index) = 0;
    virtual bool getBool(bool& out, std::int32_t index) = 0;
    virtual bool getStringVector(ZelVector<ZelString>& out) = 0;
    virtual bool getStringUCVector(ZelVector<ZelStringUC>& out) = 0;
    // Resumable: position 0 starts anew; false leaves position on the
    // element not yet available, and a later call with the same out and
    // position goes on there.
    virtual bool getString(ZelString& out, std::int32_t& position) = 0;
    virtual bool getStringUC(ZelStringUC& out, std::int32_t& position) = 0;
    // out must hold the element count.
    virtual bool getLongVector(ZelVector<std::int32_t>& out) = 0;
    virtual bool getFloatVector(ZelVector<float>& out) = 0;
    virtual bool getBoolVector(ZelVector<bool>& out) = 0;
    virtual bool getWordVector(ZelVector<std::uint16_t>& out) = 0;
    virtual bool getWord(std::uint16_t& out, std::int32_t index) = 0;
    virtual bool getFloat(float& out, std::int32_t index) = 0;
    virtual bool getDoubleVector(ZelVector<double>& out) = 0;
    virtual bool getDWordVector(ZelVector<std::uint32_t>& out) = 0;
    virtual bool getDWord(std::uint32_t& out, std::int32_t index) = 0;

    // Mails the current value of every element to every subscriber, with
    // the connection state.
    virtual void notifyAllSubscribers(bool connected) = 0;
    // One element as stored (its element size of bytes: 1 bool, 2 word, 8
    // double, else 4; a text element holds 4 characters or 2 units).
    virtual bool getRaw(void* out, std::int32_t index) = 0;
    virtual void setRaw(const void* value, std::int32_t index, bool propagate) = 0;
    // Elements 0..count-1 from cells of 8 bytes, each holding an element as
    // stored in its first bytes.
    virtual void setRawElements(const void* cells, std::int32_t count, bool propagate) = 0;
    // The module number that owns the value.
    virtual std::int32_t getOwnerModuleNumber() = 0;
    // A database message about this item: addressed when it names this
    // instance's unit, broadcast when the item is mirrored on every unit.
    virtual void receive(const DbMessage& message, bool addressed, bool broadcast) = 0;
    // Change mails (DbParamOrder) of the element: always asks for one on
    // every write, mail for mails at all.
    virtual void subscribe(const ProcessIdent& process, std::int32_t index, bool always, bool mail) = 0;
    virtual void unsubscribe(const ProcessIdent& process, std::int32_t index, bool mail) = 0;
    virtual const char* getName() = 0;
    // The row is kept in NV-RAM and belongs to the database image
    // (memType 0).
    virtual bool isNonVolatile() = 0;
    virtual std::int32_t getId() = 0;
    virtual std::int32_t getUnit() = 0;
    // Milliseconds since the element's last write, changed or not.
    virtual std::uint32_t getAge(std::int32_t index) = 0;
    // Whether the element has been written since the instance exists.
    virtual bool isWritten(std::int32_t index) = 0;

protected:
    ~IDbItem() = default;
};

#endif
