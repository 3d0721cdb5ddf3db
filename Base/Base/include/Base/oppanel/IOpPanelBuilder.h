// The builder of a program's simulated operator panels, handed out by a
// factory that the program installs in the process-wide holder:
//
//     OpPanelBuilderFactoryHolder::instance()->setFactory(&factory);
//     if (IOpPanelBuilderFactory* f = OpPanelBuilderFactoryHolder::instance()->getFactory()) {
//         f->getBuilder()->build();
//     }
//
// The holder does not own the factory; it is created on first use under
// the singleton lock and is set during start-up only.
#ifndef BASE_OPPANEL_IOPPANELBUILDER_H
#define BASE_OPPANEL_IOPPANELBUILDER_H

class IOpPanelBuilder {
public:
    virtual ~IOpPanelBuilder() = default;
    virtual void build() = 0;
};

class IOpPanelBuilderFactory {
public:
    virtual ~IOpPanelBuilderFactory() = default;
    virtual IOpPanelBuilder* getBuilder() = 0;
};

class OpPanelBuilderFactoryHolder {
public:
    static OpPanelBuilderFactoryHolder* instance();

    void setFactory(IOpPanelBuilderFactory* factory) { m_factory = factory; }
    // Null while none is installed.
    IOpPanelBuilderFactory* getFactory() const { return m_factory; }

    OpPanelBuilderFactoryHolder(const OpPanelBuilderFactoryHolder&) = delete;
    OpPanelBuilderFactoryHolder& operator=(const OpPanelBuilderFactoryHolder&) = delete;

private:
    OpPanelBuilderFactoryHolder() = default;

    IOpPanelBuilderFactory* m_factory = nullptr;

    template <class T>
    friend class Singleton;
};

#endif
