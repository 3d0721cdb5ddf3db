// Test double of the parameter database for the SDO tests: items by id
// (one instance, the units are not looked at), typed reads and writes of
// element values, texts and vectors, and change mails (DbParamOrder) on
// every write to the processes subscribed to an item, the first one at
// subscription, until the process unsubscribes. Safe from any thread.
#ifndef ZELGENERAL_TESTS_CANOPEN_SDOTESTDATABASE_H
#define ZELGENERAL_TESTS_CANOPEN_SDOTESTDATABASE_H

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "ZelGeneral/canopen/LocalDbBridgeItems.h"
#include "ZelGeneral/database/DbParamOrder.h"
#include "ZelGeneral/database/ZelDataBase.h"
#include "ZelGeneral/mail/ZelMail.h"
#include "ZelGeneral/process/MailServer.h"

namespace sdotest {

class TestDataBase : public ZelDataBase {
public:
    // A numeric item of the kind with the elements, all at the value.
    void addNumber(std::int32_t id, std::int32_t kind, double value, std::int32_t elements = 1)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        Item& item = m_items[id];
        item.kind = kind;
        item.values.assign(static_cast<std::size_t>(elements), value);
    }
    void addText(std::int32_t id, const std::string& text)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_items[id].kind = DB_KIND_STRING;
        m_items[id].text = text;
    }
    void addTextUC(std::int32_t id, const std::u16string& text)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_items[id].kind = DB_KIND_STRING_UC;
        m_items[id].textUC = text;
    }
    // The items of the local database bridge: texts empty, numbers 0.
    void addBridgeItems()
    {
        std::size_t count = 0;
        const zel::can_open::LocalDbBridgeItemRow* rows = zel::can_open::getLocalDbBridgeItems(count);
        for (std::size_t i = 0; i < count; ++i) {
            if (rows[i].type == DB_KIND_STRING) {
                addText(rows[i].id, "");
            } else {
                addNumber(rows[i].id, DB_KIND_LONG, 0);
            }
        }
    }

    double number(std::int32_t id, std::int32_t element = 0)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Item* item = find(id);
        return item == nullptr || element >= static_cast<std::int32_t>(item->values.size())
                   ? -12345.0
                   : item->values[static_cast<std::size_t>(element)];
    }
    std::string text(std::int32_t id)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Item* item = find(id);
        return item == nullptr ? std::string("<none>") : item->text;
    }
    std::u16string textUC(std::int32_t id)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Item* item = find(id);
        return item == nullptr ? std::u16string(u"<none>") : item->textUC;
    }
    // Writes of the test itself, with change mails like any write.
    void writeNumber(std::int32_t id, double value) { setNumber(id, 0, value); }
    void writeText(std::int32_t id, const std::string& text) { setString(ZelString(text.c_str()), key(id)); }
    std::size_t subscriptionCount()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_subscriptions.size();
    }
    std::vector<std::int32_t> subscribedIds()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<std::int32_t> ids;
        for (const Subscription& subscription : m_subscriptions) {
            ids.push_back(subscription.id);
        }
        return ids;
    }
    std::int32_t writeCount(std::int32_t id)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Item* item = find(id);
        return item == nullptr ? 0 : item->writes;
    }

    bool getVariable(DataBaseVariable&, std::int32_t, std::int32_t, std::int32_t, bool&) override { return false; }
    void disconnectModule(std::int32_t) override {}
    void setCanLogging(bool) override {}
    void addModuleListener(ProcessIdent) override {}
    void setModuleConnected(HwUnitNo, bool) override {}

    void setDWordVector(const ZelVector<std::uint32_t>& values, const DataBaseIdent& key, bool, bool) override
    {
        setVector(key.id, values);
    }
    void setDoubleVector(const ZelVector<double>& values, const DataBaseIdent& key, bool, bool) override
    {
        setVector(key.id, values);
    }
    void setFloat(float value, const DataBaseIdent& key) override { setNumber(key.id, key.index, value); }
    void setDWord(std::uint32_t value, const DataBaseIdent& key) override { setNumber(key.id, key.index, value); }
    void setString(const ZelString& text, const DataBaseIdent& key) override
    {
        change(key.id, [&](Item& item) {
            if (item.kind != DB_KIND_STRING) {
                return false;
            }
            item.text = text.c_str();
            return true;
        });
    }
    void setStringUC(const ZelStringUC& text, const DataBaseIdent& key) override
    {
        change(key.id, [&](Item& item) {
            if (item.kind != DB_KIND_STRING_UC) {
                return false;
            }
            item.textUC = text.c_str();
            return true;
        });
    }
    void setLongVector(const ZelVector<std::int32_t>& values, const DataBaseIdent& key, bool, bool) override
    {
        setVector(key.id, values);
    }
    void setFloatVector(const ZelVector<float>& values, const DataBaseIdent& key, bool, bool) override
    {
        setVector(key.id, values);
    }
    void setBoolVector(const ZelVector<bool>& values, const DataBaseIdent& key, bool) override
    {
        setVector(key.id, values);
    }
    void setWordVector(const ZelVector<std::uint16_t>& values, const DataBaseIdent& key, bool, bool) override
    {
        setVector(key.id, values);
    }
    void setWord(std::uint16_t value, const DataBaseIdent& key) override { setNumber(key.id, key.index, value); }
    void setDouble(const double& value, const DataBaseIdent& key) override { setNumber(key.id, key.index, value); }
    void setLong(std::int32_t value, const DataBaseIdent& key) override { setNumber(key.id, key.index, value); }
    void setBool(bool value, const DataBaseIdent& key) override { setNumber(key.id, key.index, value ? 1 : 0); }

    bool getDoubleVector(ZelVector<double>& out, const DataBaseIdent& key, int&) override
    {
        return getVector(key.id, out);
    }
    bool getDWordVector(ZelVector<std::uint32_t>& out, const DataBaseIdent& key, int&) override
    {
        return getVector(key.id, out);
    }
    bool getDWord(std::uint32_t& out, const DataBaseIdent& key, int&) override { return getNumber(key, out); }
    bool getFloat(float& out, const DataBaseIdent& key, int&) override { return getNumber(key, out); }
    bool getString(ZelString& out, const DataBaseIdent& key, int&) override
    {
        return getText(key.id, DB_KIND_STRING, &Item::text, out);
    }
    bool getStringUC(ZelStringUC& out, const DataBaseIdent& key, int&) override
    {
        return getText(key.id, DB_KIND_STRING_UC, &Item::textUC, out);
    }
    bool getLongVector(ZelVector<std::int32_t>& out, const DataBaseIdent& key, int&) override
    {
        return getVector(key.id, out);
    }
    bool getFloatVector(ZelVector<float>& out, const DataBaseIdent& key, int&) override
    {
        return getVector(key.id, out);
    }
    bool getBoolVector(ZelVector<bool>& out, const DataBaseIdent& key, int&) override
    {
        return getVector(key.id, out);
    }
    bool getWordVector(ZelVector<std::uint16_t>& out, const DataBaseIdent& key, int&) override
    {
        return getVector(key.id, out);
    }
    bool getWord(std::uint16_t& out, const DataBaseIdent& key, int&) override { return getNumber(key, out); }
    bool getDouble(double& out, const DataBaseIdent& key, int&) override { return getNumber(key, out); }
    bool getLong(std::int32_t& out, const DataBaseIdent& key, int&) override { return getNumber(key, out); }
    bool getBool(bool& out, const DataBaseIdent& key, int&) override
    {
        double value = 0;
        if (!getNumber(key, value)) {
            return false;
        }
        out = value != 0;
        return true;
    }

    void subscribe(const ProcessIdent& process, const DataBaseIdent& key, bool, bool mail) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_subscriptions.push_back(Subscription{process, key.id});
        }
        if (mail) {
            sendOrder(process, key.id);
        }
    }
    void unsubscribe(const ProcessIdent& process, const DataBaseIdent& key, bool) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_subscriptions.erase(std::remove_if(m_subscriptions.begin(), m_subscriptions.end(),
                                             [&](const Subscription& subscription) {
                                                 return subscription.id == key.id &&
                                                        subscription.process == process;
                                             }),
                              m_subscriptions.end());
    }

    bool isWritable(const DataBaseIdent&) override { return true; }
    bool isSettable(const DataBaseIdent&) override { return true; }
    bool isValid(const DataBaseIdent& key) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return find(key.id) != nullptr;
    }
    std::int32_t getNumberOfItems(const DataBaseIdent& key) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Item* item = find(key.id);
        return item == nullptr ? 0 : static_cast<std::int32_t>(item->values.size());
    }
    std::int32_t getType(const DataBaseIdent& key) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Item* item = find(key.id);
        return item == nullptr ? DB_KIND_NONE : item->kind;
    }
    std::int32_t getStoragePlace(const DataBaseIdent&) override { return 0; }
    bool saveImage(ZelDataBaseImage&) override { return false; }
    bool loadImage(ZelDataBaseImage&) override { return false; }
    bool isUp() override { return true; }
    std::uint32_t getTimeSinceChange(const DataBaseIdent&) override { return 0; }
    void setReadRetries(std::int32_t) override {}
    void setLoadPause(std::int32_t) override {}
    void setBlockLoad(bool) override {}

    static DataBaseIdent key(std::int32_t id) { return DataBaseIdent(id, -1, 0); }

private:
    struct Item {
        std::int32_t kind = DB_KIND_NONE;
        std::vector<double> values;
        std::string text;
        std::u16string textUC;
        std::int32_t writes = 0;
    };
    struct Subscription {
        ProcessIdent process;
        std::int32_t id;
    };

    Item* find(std::int32_t id)
    {
        auto found = m_items.find(id);
        return found == m_items.end() ? nullptr : &found->second;
    }

    // Applies the change to the item of the id; a change it accepts (true)
    // counts as a write and is notified to the item's subscribers.
    template <class Change>
    void change(std::int32_t id, Change apply)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            Item* item = find(id);
            if (item == nullptr || !apply(*item)) {
                return;
            }
            ++item->writes;
        }
        notify(id);
    }
    void setNumber(std::int32_t id, std::int32_t element, double value)
    {
        change(id, [&](Item& item) {
            if (element < 0 || element >= static_cast<std::int32_t>(item.values.size())) {
                return false;
            }
            item.values[static_cast<std::size_t>(element)] = value;
            return true;
        });
    }
    template <class T>
    bool getNumber(const DataBaseIdent& key, T& out)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Item* item = find(key.id);
        if (item == nullptr || key.index < 0 || key.index >= static_cast<std::int32_t>(item->values.size())) {
            return false;
        }
        out = static_cast<T>(item->values[static_cast<std::size_t>(key.index)]);
        return true;
    }
    // The text of an item of that text kind.
    template <class Text, class Out>
    bool getText(std::int32_t id, std::int32_t kind, Text Item::*field, Out& out)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Item* item = find(id);
        if (item == nullptr || item->kind != kind) {
            return false;
        }
        out = (item->*field).c_str();
        return true;
    }
    template <class T>
    void setVector(std::int32_t id, const ZelVector<T>& values)
    {
        change(id, [&](Item& item) {
            if (values.getSize() != static_cast<long>(item.values.size())) {
                return false;
            }
            for (long i = 0; i < values.getSize(); ++i) {
                item.values[static_cast<std::size_t>(i)] = static_cast<double>(values[i]);
            }
            return true;
        });
    }
    template <class T>
    bool getVector(std::int32_t id, ZelVector<T>& out)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const Item* item = find(id);
        if (item == nullptr || out.getSize() != static_cast<long>(item->values.size())) {
            return false;
        }
        for (long i = 0; i < out.getSize(); ++i) {
            out[i] = static_cast<T>(item->values[static_cast<std::size_t>(i)]);
        }
        return true;
    }

    void notify(std::int32_t id)
    {
        std::vector<ProcessIdent> receivers;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            for (const Subscription& subscription : m_subscriptions) {
                if (subscription.id == id) {
                    receivers.push_back(subscription.process);
                }
            }
        }
        for (const ProcessIdent& process : receivers) {
            sendOrder(process, id);
        }
    }

    // The order of element 0 with its value (none for texts).
    void sendOrder(const ProcessIdent& process, std::int32_t id)
    {
        std::uint32_t low = 0;
        std::uint32_t high = 0;
        std::int32_t kind = DB_KIND_NONE;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const Item* item = find(id);
            if (item == nullptr) {
                return;
            }
            kind = item->kind;
            const double value = item->values.empty() ? 0.0 : item->values[0];
            if (kind == DB_KIND_FLOAT) {
                const float f = static_cast<float>(value);
                std::memcpy(&low, &f, sizeof low);
            } else if (kind == DB_KIND_DOUBLE) {
                std::uint64_t bits = 0;
                std::memcpy(&bits, &value, sizeof bits);
                low = static_cast<std::uint32_t>(bits);
                high = static_cast<std::uint32_t>(bits >> 32);
            } else if (kind == DB_KIND_LONG) {
                low = static_cast<std::uint32_t>(static_cast<std::int32_t>(value));
            } else if (kind != DB_KIND_STRING && kind != DB_KIND_STRING_UC) {
                low = static_cast<std::uint32_t>(value);
            }
        }
        DbParamOrder order;
        order.initShort(id, 0, low, high, kind, 0, 1);
        ZelMail mail;
        order.toMail(mail);
        MailServer::instance()->send(process, mail);
    }

    std::mutex m_mutex;
    std::map<std::int32_t, Item> m_items;
    std::vector<Subscription> m_subscriptions;
};

} // namespace sdotest

#endif
