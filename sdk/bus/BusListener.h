// One listener of a message bus: a callable with a fixed signature and an identity for removal.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <utility>

namespace VantorSDK {

// Two listeners are the same when they call the same function on the same object: a free function
// by its address, a bound member function by object and member, and any other callable by the
// owner and tag it was registered with.
struct ListenerIdentity {
    const void* target = nullptr;
    unsigned char method[2 * sizeof(void*)] = {};
    bool operator==(const ListenerIdentity& o) const {
        return target == o.target && std::memcmp(method, o.method, sizeof(method)) == 0;
    }
};

template <class... Args>
class BusListener {
public:
    using Function = std::function<void(Args...)>;

    // A free function.
    BusListener(void (*fn)(Args...)) : call_(fn) {  // NOLINT: implicit on purpose
        identity_.target = nullptr;
        static_assert(sizeof(fn) <= sizeof(identity_.method));
        std::memcpy(identity_.method, &fn, sizeof(fn));
    }
    // Any callable, identified by its owner and a tag that tells the owner's listeners apart.
    BusListener(const void* owner, Function fn, int tag = 0) : call_(std::move(fn)) {
        identity_.target = owner;
        std::memcpy(identity_.method, &tag, sizeof(tag));
        identity_.method[sizeof(identity_.method) - 1] = 0xA5;  // never equal to a member pointer's bytes
    }
    // A member function of an object.
    template <class C>
    static BusListener Bind(C* object, void (C::*method)(Args...)) {
        BusListener out(object, [object, method](Args... args) { (object->*method)(args...); });
        std::memset(out.identity_.method, 0, sizeof(out.identity_.method));
        static_assert(sizeof(method) <= sizeof(out.identity_.method));
        std::memcpy(out.identity_.method, &method, sizeof(method));
        return out;
    }

    void operator()(Args... args) const { call_(args...); }
    const ListenerIdentity& identity() const { return identity_; }

private:
    Function call_;
    ListenerIdentity identity_;
};

}  // namespace VantorSDK
