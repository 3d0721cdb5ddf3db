// zel::login::IDFile: the operator ID file ID.XML on disk 2 (Slot1): one
// operator's ID, access level, e-mail, password digest, validity and the
// machines on which other levels or dates apply, sealed to the disk.
//
//     <operator-id>
//         <ID>..</ID>                      199 characters kept
//         <access-level>SE</access-level>  NO OP OP2 OP3 OP4 SE SE2 VO VOP DEV
//         <valid-through>2026-12-31</valid-through>
//         <extended>0</extended>           optional
//         <email>..</email>                199
//         <password>..</password>          MD5 of the password, 32 hex digits
//         <valid-machines>                 optional, up to 100 kept
//             <machine> number (12), type (19), access-level (9),
//                       valid-through, extended </machine>
//         </valid-machines>
//         <key>..</key>                    the seal, 32 hex digits
//     </operator-id>
//
// The seal is the MD5 digest (lower-case hex) of the seal serial (the disk
// serial upper-cased with blanks as "_"; the file's ID the same way when the
// disk reports the platform's placeholder serial), the seal word (the
// start-up property "SealWord" of sealSettings) and the file's text with
// the key's content as 32 "0". Every load compares it. A grant has expired
// from 00:00 of its date on. The file is written completely as
// ID_TMP.XML and then renamed over ID.XML.
#ifndef BASE_LOGIN_IDFILE_H
#define BASE_LOGIN_IDFILE_H

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Base/login/IOperatorIdFile.h"
#include "ZelBasic/ZelVector.h"
#include "ZelGeneral/file/ZelFileInfo.h"
#include "ZelBasic/xml/XMLDocument.h"
#include "ZelBasic/xml/XMLElement.h"
#include "ZelBasic/xml/XMLMultipleElement.h"
#include "ZelBasic/xml/XMLSpecializedElement.h"
#include "ZelGeneral/util/Properties.h"

namespace zel {
namespace hw {
class IOsShell;
}
namespace time {
class ILocalClock;
}
namespace login {

class IDFile : public IOperatorIdFile {
public:
    static constexpr int kMachines = 100;
    static constexpr std::int32_t kExtensionSeconds = 1209600;
    static constexpr const char* kDefaultSealWord = "kalderseal";

    // What the file is evaluated against; an empty function answers "",
    // false or (for the serial) the disk's serial of the file shell.
    struct Context {
        std::function<ZelString()> rigSerialNumber;
        std::function<ZelString()> machineType;
        std::function<bool()> operatorRequired;
        std::function<bool(ZelString&)> diskSerial;
        zel::hw::IOsShell* osShell = nullptr;         // null: the process-wide one
        zel::time::ILocalClock* clock = nullptr;      // null: the process-wide one
        zel::util::BaseProperties* settings = nullptr; // null: sealSettings()
    };

    // The start-up properties of the seal: "SealWord".
    static zel::util::BaseProperties& sealSettings();

    IDFile();
    explicit IDFile(const Context& context);
    ~IDFile() override;
    IDFile(const IDFile&) = delete;
    IDFile& operator=(const IDFile&) = delete;

    bool load() override;
    bool save() override;
    bool checkPassword(const ZelString& text) override;
    void setPassword(const ZelString& text) override;
    std::int32_t accessLevel(bool* expired, bool allowExtension) override;
    ZelDateTime validThrough() override;
    ZelString getId() const override { return m_id; }
    ZelString getEmail() const override { return m_email; }
    bool isLoggedIn() const override { return m_loggedIn; }
    void setLoggedIn(bool loggedIn) override { m_loggedIn = loggedIn; }
    bool isExtended() const override { return m_extended; }

    // The file's content, for the one who issues files.
    void setId(const ZelString& id) { m_id = id; }
    void setEmail(const ZelString& email) { m_email = email; }
    void setLevel(std::int32_t level) { m_level = level; }
    void setValidThrough(const ZelDateTime& date) { m_validThrough = date; }
    // Appends a machine grant; false when the list is full.
    bool addMachine(const ZelString& number, const ZelString& type, const ZelString& levelName,
                    const ZelDateTime& validThrough);
    std::int32_t getLevel() const { return m_level; }
    const ZelString& getKey() const { return m_key; }

    // The seal of a file text with the given disk serial.
    std::string seal(const std::string& text, const ZelString& serial) const;

private:
    struct Machine {
        ZelString number;
        ZelString type;
        ZelString levelName;
        ZelDateTime validThrough;
        bool extended = false;
        bool flag = false;
    };
    class MachineElement : public XMLMultipleElement {
    public:
        explicit MachineElement(IDFile& file);
        void select(int index) override;

    private:
        IDFile& m_file;
        Machine m_spare;
        XMLStringElement m_number;
        XMLStringElement m_type;
        XMLStringElement m_level;
        XMLDateElement m_validThrough;
        XMLBoolElement m_extended;
    };
    struct Grant {
        int machine;  // -1: the file-level data
        std::int32_t level;
        ZelDateTime validThrough;
    };

    std::vector<Grant> grants() const;
    ZelDateTime now() const;
    bool hasExpired(const ZelDateTime& date) const;
    bool diskSerial(ZelString& serial) const;
    ZelString sealSerial(const ZelString& serial) const;
    ZelFileInfo fileInfo(const char* name) const;
    bool readText(const char* name, std::string& text) const;
    bool writeDocument(const char* name);
    bool parse(const char* name);
    std::int32_t levelOf(const ZelString& name) const;

    Context m_context;
    bool m_reading = false;
    bool m_loggedIn = false;
    ZelString m_id;
    ZelString m_email;
    ZelString m_password;
    ZelString m_key;
    int m_level = 0;
    ZelDateTime m_validThrough;
    bool m_extended = false;
    int m_machineCount = 0;
    Machine m_machines[kMachines];
    ZelVector<ZelString> m_levelNames;

    XMLElement m_root;
    XMLStringElement m_idElement;
    XMLEnumElement m_levelElement;
    XMLDateElement m_dateElement;
    XMLBoolElement m_extendedElement;
    XMLStringElement m_emailElement;
    XMLStringElement m_passwordElement;
    MachineElement m_machineElement;
    XMLMultipleElementContainer m_machinesElement;
    XMLStringElement m_keyElement;
    XMLDocument m_document;
};

} // namespace login
} // namespace zel

#endif
