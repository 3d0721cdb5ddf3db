// The mails between the HVK server (process 10033) and the HVK process
// (process 10032). Payloads, little-endian (short 16 bits, long 32 bits,
// bool and byte one byte, double 64 bits, text its bytes and a NUL):
//
//     HvkReqMsg                 command (short); 0x33: text; 0x34: text,
//                               extra (byte); 1, 2, 30, 31, 32, 39, 3A:
//                               nothing more
//     HvkSignalReqMsg           command (short), then
//                                 35      net, node (shorts), type (byte),
//                                         name, lock byte (byte)
//                                 36, 37  net, node (shorts), type (byte),
//                                         name
//                                 38      net, node, type, name, value (double)
//                                 39, 40, 41  nothing
//                                 3B      name, instance (long), type (byte)
//     HvkSetTransmitSyncReqMsg  command 3E (short), sync, piggyback (bools),
//                               frequency (byte)
//     HvkRespMsg                code (short); B0: status (byte); B4: text,
//                               result (byte); B5, B8: result; B9: nothing
//     HvkGenRespMsg             count, failed (0/1), code (three shorts);
//                               failed reads true for a short above 0
//     5026 (no class)           one bool: sync on
//     5031 (no class)           sync notification, payload not read
//
// A command or code that the class does not know is a failed check: it is
// written as a short 0 (the command classes add a second short 0, except
// HvkSignalReqMsg and HvkSetTransmitSyncReqMsg) and read as command 0.
// The requests of 35, 38, 40 and 41 carry their data as RespMsgList
// entries.
#ifndef HELVIKBASE_HVKMESSAGES_H
#define HELVIKBASE_HVKMESSAGES_H

#include <cstdint>

#include "ZelBasic/BitMask128.h"
#include "ZelBasic/ZelString.h"
#include "ZelGeneral/mail/Message.h"

namespace hvk {

constexpr std::int32_t kHvkProcessId = 10032;
constexpr std::int32_t kHvkTcpServerId = 10033;

// Mail ids.
constexpr std::int32_t kClientNoticeMail = 5001;  // command 1 connected, 2 lost
constexpr std::int32_t kStatusReqMail = 5002;
constexpr std::int32_t kSignalListReqMail = 5003;
constexpr std::int32_t kLockReqMail = 5007;
constexpr std::int32_t kSignalInfoReqMail = 5008;
constexpr std::int32_t kSignalValueReqMail = 5009;
constexpr std::int32_t kSetValueReqMail = 5010;
constexpr std::int32_t kConfigTextReqMail = 5011;
constexpr std::int32_t kTransmitSyncReqMail = 5012;
constexpr std::int32_t kStatusRespMail = 5013;
constexpr std::int32_t kSignalListRespMail = 5014;
constexpr std::int32_t kLockRespMail = 5018;
constexpr std::int32_t kSignalInfoRespMail = 5019;
constexpr std::int32_t kSignalValueRespMail = 5020;
constexpr std::int32_t kSetValueRespMail = 5021;
constexpr std::int32_t kConfigTextRespMail = 5022;
constexpr std::int32_t kTransmitSyncRespMail = 5026;
constexpr std::int32_t kRequest3AMail = 5027;
constexpr std::int32_t kRequest3BMail = 5029;
constexpr std::int32_t kSyncNotificationMail = 5031;
constexpr std::int32_t kDiagnosticReqMail = 5032;
constexpr std::int32_t kDiagnosticRespMail = 5033;
constexpr std::int32_t kConnectReqMail = 5034;
constexpr std::int32_t kConnectRespMail = 5035;

constexpr std::int32_t kClientConnected = 1;
constexpr std::int32_t kClientLost = 2;

} // namespace hvk

class HvkReqMsg : public Message {
public:
    explicit HvkReqMsg(std::int32_t messageId) : Message(messageId) {}
    ~HvkReqMsg() override;
    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

    // 1..254 are stored (true); anything else stores 0 (false).
    bool setCommand(std::int32_t command);
    std::int32_t getCommand() const { return m_command; }
    void setText(const ZelString& text) { m_text = text; }
    const ZelString& getText() const { return m_text; }
    void setExtra(std::uint8_t extra) { m_extra = extra; }
    std::uint8_t getExtra() const { return m_extra; }

protected:
    std::int32_t m_command = 0;
    ZelString m_text;
    std::uint8_t m_extra = 0;
};

class HvkSignalReqMsg : public HvkReqMsg {
public:
    explicit HvkSignalReqMsg(std::int32_t messageId) : HvkReqMsg(messageId) {}
    ~HvkSignalReqMsg() override;
    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

    // The low 16 bits: -1..1 stored (true), else 0 (false).
    bool setNet(std::int32_t net);
    // The low 16 bits as a signed value: -1 or more stored (true), else 0.
    bool setNode(std::int32_t node);
    // 0 ALL, 1..4 boom 1..4; the boom mask follows when the mail is read.
    void setType(std::int32_t type) { m_type = type; }
    // 1..127 characters are stored (true); any other length stores "".
    bool setName(const ZelString& name);
    void setInstance(std::int32_t instance) { m_instance = instance; }

    std::int16_t getNet() const { return m_net; }
    std::int16_t getNode() const { return m_node; }
    std::int32_t getType() const { return m_type; }
    const ZelString& getName() const { return m_text; }
    std::int32_t getInstance() const { return m_instance; }
    const BitMask128& getBoomMask() const { return m_boomMask; }
    std::uint8_t getLockByte() const { return m_lockByte; }
    float getValue() const { return m_value; }

private:
    std::int16_t m_net = -1;
    std::int16_t m_node = -1;
    BitMask128 m_boomMask = BitMask128::ALL;
    std::int32_t m_type = 0;
    std::uint8_t m_lockByte = 0;
    float m_value = 0.0f;
    std::int32_t m_instance = 0;
};

class HvkSetTransmitSyncReqMsg : public HvkReqMsg {
public:
    HvkSetTransmitSyncReqMsg();
    ~HvkSetTransmitSyncReqMsg() override;
    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

    void setSync(bool on) { m_sync = on; }
    void setPiggyback(bool on) { m_piggyback = on; }
    // Below 16 stored (true); 16 or more stores 1 (false).
    bool setFrequency(std::uint8_t frequency);
    bool getSync() const { return m_sync; }
    bool getPiggyback() const { return m_piggyback; }
    std::uint8_t getFrequency() const { return m_frequency; }

private:
    bool m_sync = false;
    bool m_piggyback = false;
    std::uint8_t m_frequency = 1;
};

class HvkRespMsg : public Message {
public:
    explicit HvkRespMsg(std::int32_t messageId) : Message(messageId) {}
    ~HvkRespMsg() override;
    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

    void setCode(std::int32_t code) { m_code = code; }
    std::int32_t getCode() const { return m_code; }
    // 0x20..0x23 stored (true).
    bool setStatus(std::uint8_t status);
    std::uint8_t getStatus() const { return m_status; }
    void setResult(std::uint8_t result) { m_result = result; }
    std::uint8_t getResult() const { return m_result; }
    void setText(const ZelString& text) { m_text = text; }
    const ZelString& getText() const { return m_text; }

private:
    std::int32_t m_code = 0;
    ZelString m_text;
    std::uint8_t m_result = 6;
    std::uint8_t m_status = 0;
};

class HvkGenRespMsg : public Message {
public:
    explicit HvkGenRespMsg(std::int32_t messageId) : Message(messageId) {}
    ~HvkGenRespMsg() override;
    void write(ZelMail& mail) const override;
    void read(ZelMail& mail) override;

    void setCount(std::uint16_t count) { m_count = count; }
    void setFailed(bool failed) { m_failed = failed; }
    void setCode(std::uint8_t code) { m_code = code; }
    std::uint16_t getCount() const { return m_count; }
    bool isFailed() const { return m_failed; }
    std::uint8_t getCode() const { return m_code; }

private:
    std::uint16_t m_count = 0;
    bool m_failed = false;
    std::uint8_t m_code = 0;
};

#endif
