#pragma once

// Holds one value of a model or page. The base set stores without comparing; the signalling
// kinds (ObserverBool, ObserverInt, ObserverString, ObserverStringList) store and announce only
// real changes.
template <typename T>
class BaseObserver {
public:
    explicit BaseObserver(const T& initial = T()) : value_(initial) {}
    virtual ~BaseObserver() = default;

    virtual bool set(const T& value) {
        value_ = value;
        return true;
    }

    const T& value() const { return value_; }

protected:
    T value_;
};
