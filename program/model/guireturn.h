#pragma once

#include <functional>
#include <memory>
#include <utility>

#include <QCoreApplication>
#include <QMetaObject>

// Takes a worker thread's outcome back to an object of the GUI thread. It is made on the GUI thread
// from the object and a token the object owns; the worker only copies and posts it and never
// touches the object, not even through a QPointer, which is not safe to read on another thread
// while its object is being deleted. The call runs on the GUI thread, and only while the token,
// and so the object, is still there.
template <typename Target>
class GuiReturn {
public:
    GuiReturn(Target* target, const std::shared_ptr<const void>& life) : target_(target), life_(life) {}

    // Any thread. Dropped when there is no application to run it.
    void post(std::function<void(Target&)> call) const {
        QCoreApplication* app = QCoreApplication::instance();
        if (app == nullptr) {
            return;
        }
        QMetaObject::invokeMethod(
            app,
            [target = target_, life = life_, call = std::move(call)] {
                if (!life.expired()) {
                    call(*target);
                }
            },
            Qt::QueuedConnection);
    }

private:
    Target* target_;
    std::weak_ptr<const void> life_;
};
