// The stand-in's base for every host object: reference counting and QueryInterface.
// A concrete object derives from SimObject and from the interfaces it offers (virtually, as
// the interfaces themselves do); it then answers every one of them and their bases.
#pragma once

#include <string>

#include "vtapi.h"

namespace hostsim {

class SimObject : public virtual vtapi::IVortanAPIObject {
public:
    SimObject() = default;
    SimObject(const SimObject&) = delete;
    SimObject& operator=(const SimObject&) = delete;

    void* QueryInterface(const std::wstring& iid) override;
    unsigned long AddRef() override;
    unsigned long Release() override;

protected:
    virtual ~SimObject() = default;
    // An object may refuse an interface it implements (a session that breaks an edit-mode chain).
    virtual bool refusesInterface(const std::wstring& iid) const { return false; }

private:
    // A plain count: the stand-in runs on one thread (see README, "Object model").
    unsigned long refs_ = 0;
};

// The base-interface pointer of any host object: its identity.
inline const void* identityOf(vtapi::IAPIObject* object) {
    return object ? object->QueryInterface(vtapi::interfaceId<vtapi::IAPIObject>()) : nullptr;
}

// Holds a freshly made object: the first reference.
template <class T, class... Args>
vtapi::SmartPtr<T> makeObject(Args&&... args) {
    return vtapi::SmartPtr<T>(new T(std::forward<Args>(args)...));
}

// Downcast from an interface the stand-in itself handed out to its own implementation class;
// null when the object is not one of ours or not of that class.
template <class Impl, class I>
Impl* implOf(I* iface) {
    return dynamic_cast<Impl*>(static_cast<vtapi::IAPIObject*>(iface));
}
template <class Impl, class I>
Impl* implOf(const vtapi::SmartPtr<I>& p) {
    return p ? implOf<Impl>(p.get()) : nullptr;
}

}  // namespace hostsim
