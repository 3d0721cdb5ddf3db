// zel::quornet::service::IConstAddressVisitor: one operation per address
// kind (Address::accept). ConstAddressVisitorAdapter does nothing for
// either kind; a visitor derives from it and overrides what it needs.
#ifndef ZELGENERAL_QUORNET_SERVICE_ICONSTADDRESSVISITOR_H
#define ZELGENERAL_QUORNET_SERVICE_ICONSTADDRESSVISITOR_H

namespace zel::quornet::service {

class ModuleAddress;
class EndPointIp4;

class IConstAddressVisitor {
public:
    virtual void visit(const ModuleAddress& address) = 0;
    virtual void visit(const EndPointIp4& address) = 0;
    virtual ~IConstAddressVisitor() = default;
};

class ConstAddressVisitorAdapter : public IConstAddressVisitor {
public:
    void visit(const ModuleAddress& /*address*/) override {}
    void visit(const EndPointIp4& /*address*/) override {}
};

} // namespace zel::quornet::service

#endif
