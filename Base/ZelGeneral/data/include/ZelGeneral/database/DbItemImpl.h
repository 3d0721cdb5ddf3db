// DbItemImpl: the item instance of one table row on one unit, a typed view
// over one item of numberOfItems elements in an IMemory. The instance that
// belongs to the owning module is local; the others are remote copies that
// fetch values from the owner and forward writes to it as database messages
// (DbMessage) through the CAN service.
//
// Local subscribers get DbParamOrder change mails through the mail server:
// on a change, on every write when they asked for always, and at once when
// they subscribe to a value held here. Other modules subscribe with
// database messages; the owner then sends them value updates. A remote copy
// keeps each element in one of four states: uncached (a read sends a read
// request and fails), fetching, fetched (the reply arrived; one read
// succeeds and uncaches it again) and cached (kept current by value updates
// while subscribed).
//
// The instance has no lock: its database holds its item mutex around every
// call. Failed checks carry the item id.
#ifndef ZELGENERAL_DATABASE_DBITEMIMPL_H
#define ZELGENERAL_DATABASE_DBITEMIMPL_H

#include <cstdint>
#include <memory>

#include "Hw/IMemory.h"
#include "Hw/OsShell.h"
#include "ZelBasic/ZelList.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/can/CanMail.h"
#include "ZelGeneral/can/ICanService.h"
#include "ZelGeneral/database/DataBaseTableItem.h"
#include "ZelGeneral/database/DbMessage.h"
#include "ZelGeneral/database/IDbItem.h"
#include "ZelGeneral/mail/ProcessIdent.h"
#include "ZelGeneral/process/MailServer.h"

// One local subscriber of one element.
struct SubscriberProcess {
    // Subscriptions of the process to the element.
    std::int32_t count = 0;
    ProcessIdent process;
    // A mail on every write, also an unchanged one; stays set while the
    // record exists.
    bool always = false;
    // Subscriptions that asked for mails; none go out while it is 0.
    std::int32_t mailCount = 0;
};

class DbItemImpl : public IDbItem {
public:
    // The default image of an item is built in a buffer of this size on the
    // stack; a row beyond the table's limits needs the heap (failed check).
    static constexpr std::int32_t kImageBytes = 2048;

    // The values start from the row's defaults for a RAM row, with
    // initFromDefaults and on a remote copy; a local NV item keeps what the
    // memory holds. isSingle: the row has one instance, on the own module,
    // and its change mails carry the own unit. None of the pointers is
    // owned; a null one throws AssertNotNullFailure.
    DbItemImpl(const DataBaseTableItem& row, std::int32_t unit, bool initFromDefaults, bool isLocal, bool isSingle,
               zel::memory::IMemory* memory, zel::hw::IOsShell* osShell, zel::can::ICanService* canService,
               IMailServer* mailServer);
    virtual ~DbItemImpl();
    DbItemImpl(const DbItemImpl&) = delete;
    DbItemImpl& operator=(const DbItemImpl&) = delete;

    void setDouble(const double& value, std::int32_t index, bool propagate, bool broadcast) override;
    void setLong(std::int32_t value, std::int32_t index, bool propagate, bool broadcast) override;
    void setBool(bool value, std::int32_t index, bool propagate, bool broadcast) override;
    void setStringVector(ZelVector<ZelString>& values) override;
    void setStringUCVector(ZelVector<ZelStringUC>& values) override;
    void setString(ZelString value, std::int32_t index, bool propagate, bool broadcast) override;
    void setStringUC(ZelStringUC value, std::int32_t index, bool propagate, bool broadcast) override;
    void setLongVector(ZelVector<std::int32_t>& values, bool checkLimits, bool propagate) override;
    void setFloatVector(ZelVector<float>& values, bool checkLimits, bool propagate) override;
    void setBoolVector(ZelVector<bool>& values, bool ignored, bool propagate) override;
    void setWordVector(ZelVector<std::uint16_t>& values, bool checkLimits, bool propagate) override;
    void setWord(std::uint16_t value, std::int32_t index, bool propagate, bool broadcast) override;
    void setFloat(float value, std::int32_t index, bool propagate, bool broadcast) override;
    void setDoubleVector(ZelVector<double>& values, bool checkLimits, bool propagate) override;
    void setDWordVector(ZelVector<std::uint32_t>& values, bool checkLimits, bool propagate) override;
    void setDWord(std::uint32_t value, std::int32_t index, bool propagate, bool broadcast) override;

    bool getDouble(double& out, std::int32_t index) override;
    bool getLong(std::int32_t& out, std::int32_t index) override;
    bool getBool(bool& out, std::int32_t index) override;
    bool getStringVector(ZelVector<ZelString>& out) override;
    bool getStringUCVector(ZelVector<ZelStringUC>& out) override;
    bool getString(ZelString& out, std::int32_t& position) override;
    bool getStringUC(ZelStringUC& out, std::int32_t& position) override;
    bool getLongVector(ZelVector<std::int32_t>& out) override;
    bool getFloatVector(ZelVector<float>& out) override;
    bool getBoolVector(ZelVector<bool>& out) override;
    bool getWordVector(ZelVector<std::uint16_t>& out) override;
    bool getWord(std::uint16_t& out, std::int32_t index) override;
    bool getFloat(float& out, std::int32_t index) override;
    bool getDoubleVector(ZelVector<double>& out) override;
    bool getDWordVector(ZelVector<std::uint32_t>& out) override;
    bool getDWord(std::uint32_t& out, std::int32_t index) override;

    void notifyAllSubscribers(bool connected) override;
    bool getRaw(void* out, std::int32_t index) override;
    void setRaw(const void* value, std::int32_t index, bool propagate) override;
    void setRawElements(const void* cells, std::int32_t count, bool propagate) override;
    std::int32_t getOwnerModuleNumber() override;
    // A message whose element index the item does not have is a failed
    // check and ignored.
    void receive(const DbMessage& message, bool addressed, bool broadcast) override;
    void subscribe(const ProcessIdent& process, std::int32_t index, bool always, bool mail) override;
    void unsubscribe(const ProcessIdent& process, std::int32_t index, bool mail) override;
    const char* getName() override { return m_tableItem.name.c_str(); }
    bool isNonVolatile() override { return m_tableItem.memType == 0; }
    std::int32_t getId() override { return m_id; }
    std::int32_t getUnit() override { return m_unit; }
    std::uint32_t getAge(std::int32_t index) override;
    bool isWritten(std::int32_t index) override { return m_writeStamps.written[index]; }

private:
    // The tick of every element's last write, and whether it was written.
    class WriteStamps {
    public:
        explicit WriteStamps(std::int32_t count) : ticks(count), written(count) {}
        void stamp(std::uint32_t tick, std::int32_t index)
        {
            ticks[index] = tick;
            written[index] = true;
        }
        void stampAll(std::uint32_t tick)
        {
            for (std::int32_t i = 0; i < ticks.getSize(); ++i) {
                stamp(tick, i);
            }
        }

        ZelVector<std::uint32_t> ticks;
        ZelVector<bool> written;
    };

    std::int32_t numberOfItems() const { return m_tableItem.numberOfItems; }
    bool isTextKind() const { return m_type == 3 || m_type == 4; }
    std::int32_t elementSize() const;
    void reportId(int line) const;

    // Values, limits and comparison of the raw element forms (8-byte cells).
    void limitCell(unsigned char* cell) const;
    bool sameCell(const unsigned char* a, const unsigned char* b) const;
    void buildDefaultImage(unsigned char* image, std::int32_t size) const;
    // The numeric value of a cell of the item's kind (0 for the others).
    double cellValue(const unsigned char* cell) const;
    // A local NV item keeps what the memory held from the last run; damaged
    // bytes there must not reach the machine: an element outside the row's
    // limits (or not a number) is set to its default, and the item printed
    // once.
    void resetKeptValuesOutsideTheLimits();
    // Reads the stored element into an 8-byte cell (zero when refused).
    void readCell(std::int32_t index, unsigned char* cell) const;
    // Writes the cell when it differs from the stored element; whether it
    // did.
    bool storeIfChanged(std::int32_t index, const unsigned char* cell);

    template <class T>
    void writeTyped(T value, std::int32_t index, bool propagate, bool broadcast, int line);
    template <class T>
    bool readTyped(T& out, std::int32_t index, int line);
    template <class T>
    void writeVector(ZelVector<T>& values, bool checkLimits, bool propagate, int line);
    template <class T>
    bool readVector(ZelVector<T>& out, int line);
    template <class Text>
    void writeText(const typename Text::String& value, bool propagate, bool broadcast, int line);
    template <class Text>
    bool readText(typename Text::String& out, std::int32_t& position, int line);

    // The steps every read and write goes through.
    bool isAvailable(std::int32_t index);
    void notify(std::int32_t index, bool changed);
    void publish(std::int32_t index, bool changed, bool broadcast);
    void forward(std::int32_t index);
    void afterWrite(std::int32_t index, bool propagate, bool changed, bool broadcast);
    void sendChangeMail(const ProcessIdent& process, std::int32_t index, bool connected);
    // A message of this item through the CAN service.
    void sendMessage(std::int32_t type, std::int32_t index, const unsigned char* data, std::int32_t length);
    // The element value; a double as its two halves.
    void sendElement(std::int32_t type, std::int32_t index);
    void sendFlag(std::int32_t type, std::int32_t index, bool flag);
    // Answers a remote subscription with the current value.
    void answerSubscription(std::int32_t index);
    std::uint32_t tick() { return m_pOsShell->OSH_getTickCount(); }

    DbMessage m_message;
    std::int32_t m_id;
    std::int32_t m_memoryIndex;
    zel::memory::IMemory* m_pMemory;
    DataBaseTableItem m_tableItem;
    ZelVector<bool> m_notCached;
    ZelVector<bool> m_fetchPending;
    std::int32_t m_ownModuleNumber;
    bool m_isLocal;
    std::int32_t m_unit;
    zel::can::ICanService* m_pCanService;
    IMailServer* m_pMailServer;
    bool m_isSingle;
    ZelVector<std::int32_t> m_remoteAlways;
    std::int32_t m_alwaysCount;
    ZelVector<ZelList<SubscriberProcess>> m_subscribers;
    CanMail m_canMail;
    ZelVector<std::int32_t> m_remoteSubscribers;
    std::int32_t m_type;
    std::unique_ptr<unsigned char[]> m_pDoubleHalves;
    bool m_stringChanged;
    WriteStamps m_writeStamps;
    zel::hw::IOsShell* m_pOsShell;
};

#endif
