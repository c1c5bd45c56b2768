// The host's object model: reference-counted objects reached through interfaces that are
// identified by 36-character identifier texts. Every interface derives virtually from
// IAPIObject, so one object has exactly one IAPIObject and that pointer is its identity.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace vtapi {

// Declares the identifier of an interface inside its body. The text is 36 characters long.
#define VTAPI_INTERFACE_ID(text)                                   \
    static constexpr const wchar_t* iid = L##text;                 \
    static_assert(std::char_traits<char>::length(text) == 36,      \
                  "an interface identifier has 36 characters")

struct IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f000-0000-4000-8000-000000000001");

    // Another interface of the same object, as a pointer to that interface type, or null when
    // the object does not offer it. No reference is added: the holder takes its own.
    virtual void* QueryInterface(const std::wstring& iid) = 0;
    virtual unsigned long AddRef() = 0;
    virtual unsigned long Release() = 0;

protected:
    ~IAPIObject() = default;
};

inline constexpr const wchar_t* IID_IAPIObject = IAPIObject::iid;

// An interface's identifier as the text QueryInterface takes, made once: a caller asking an
// object for an interface then builds no 36-character text each time.
template <class I>
const std::wstring& interfaceId() {
    static const std::wstring id(I::iid);
    return id;
}

// Any host object handed around generically (selection filters, object lists, storage owners).
struct IVortanAPIObject : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f001-0000-4000-8000-000000000002");
};

// A drawn 2D shape as a piece of a joined curve.
struct ICurveObject : virtual IAPIObject {
    VTAPI_INTERFACE_ID("a5d1f001-0000-4000-8000-000000000003");
};

// Holds exactly one reference to a host object, or nothing.
template <class I>
class SmartPtr {
public:
    SmartPtr() = default;
    SmartPtr(std::nullptr_t) {}
    // Adds a reference of its own to an object somebody else holds.
    SmartPtr(I* raw) : p_(raw) { if (p_) p_->AddRef(); }
    SmartPtr(const SmartPtr& other) : SmartPtr(other.p_) {}
    SmartPtr(SmartPtr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    template <class J, class = std::enable_if_t<std::is_convertible_v<J*, I*>>>
    SmartPtr(const SmartPtr<J>& other) : SmartPtr(static_cast<I*>(other.get())) {}
    ~SmartPtr() { reset(); }

    // A holder that already refers to the same object keeps its reference; the newcomer's is not taken.
    SmartPtr& operator=(const SmartPtr& other) {
        if (p_ && other.p_ && sameObject(p_, other.p_)) return *this;
        SmartPtr copy(other);
        std::swap(p_, copy.p_);
        return *this;
    }
    SmartPtr& operator=(SmartPtr&& other) noexcept {
        if (this == &other) return *this;
        if (p_ && other.p_ && sameObject(p_, other.p_)) { other.reset(); return *this; }
        reset();
        p_ = std::exchange(other.p_, nullptr);
        return *this;
    }
    SmartPtr& operator=(std::nullptr_t) { reset(); return *this; }

    void reset() {
        if (I* old = std::exchange(p_, nullptr)) old->Release();
    }

    I* get() const { return p_; }
    I* operator->() const { return p_; }
    I& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    bool operator==(std::nullptr_t) const { return p_ == nullptr; }

    // Another interface of the held object; empty when there is none or the holder is empty.
    template <class J>
    SmartPtr<J> query() const {
        if (!p_) return {};
        return SmartPtr<J>(static_cast<J*>(p_->QueryInterface(interfaceId<J>())));
    }

    // Same host object as another holder (compared by their base interface).
    template <class J>
    bool isSameObject(const SmartPtr<J>& other) const {
        return p_ && other.get() && sameObject(p_, other.get());
    }

private:
    template <class A, class B>
    static bool sameObject(A* a, B* b) {
        return a->QueryInterface(interfaceId<IAPIObject>()) == b->QueryInterface(interfaceId<IAPIObject>());
    }

    I* p_ = nullptr;
};

// A callable handed to the host; the host keeps its own copy.
template <class Signature>
using Callback = std::function<Signature>;

}  // namespace vtapi

#define VTAPI_OBJECT_INTERFACES(X) X(IAPIObject) X(IVortanAPIObject) X(ICurveObject)
