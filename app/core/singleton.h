#pragma once

// Creation policy of a process-wide object: plain new, so a Qt class starts without a parent.
// A class with a private constructor befriends its factory.
template <typename T>
struct SingletonFactory {
    static T* create() { return new T(); }
};

// Base of the process-wide objects. The instance is made on the first getInstance and never
// destroyed here; owners that schedule it for deletion reset the pointer with resetInstance.
// No lock: every instance is first asked for on the GUI thread.
template <typename T, typename Factory = SingletonFactory<T>>
class Singleton {
public:
    static T* getInstance() {
        if (instance_ == nullptr) {
            instance_ = Factory::create();
        }
        return instance_;
    }

    // Forgets the instance without deleting it; the next getInstance makes a fresh one.
    static void resetInstance() { instance_ = nullptr; }

    static bool hasInstance() { return instance_ != nullptr; }

protected:
    Singleton() = default;
    ~Singleton() = default;

private:
    static inline T* instance_ = nullptr;
};
