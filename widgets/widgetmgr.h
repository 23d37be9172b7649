#pragma once

#include <vector>

// Mixin of a class that manages a list of child objects: the list in insertion order (a child's
// index is its position) and the current child. The owner class appends, finds and removes;
// the mixin owns none of the objects.
template <typename T>
class WidgetMgr {
public:
    WidgetMgr() = default;
    WidgetMgr(const WidgetMgr&) = delete;
    WidgetMgr& operator=(const WidgetMgr&) = delete;

    virtual ~WidgetMgr() {
        curWidget_ = nullptr;
        std::vector<T*>().swap(widgetList_);
    }

protected:
    std::vector<T*> widgetList_;
    T* curWidget_ = nullptr;
};
