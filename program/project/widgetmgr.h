#pragma once

#include <algorithm>
#include <vector>

// The list of widgets a class manages, in order, and the current one. A widget's index is its
// position in the list. The owner appends, finds and removes; the widgets belong to their Qt
// parents, never to the list.
template <typename T>
class WidgetMgr {
public:
    virtual ~WidgetMgr() {
        widgets_.clear();
        widgets_.shrink_to_fit();
        current_ = nullptr;
    }

    const std::vector<T*>& managedWidgets() const { return widgets_; }
    int managedCount() const { return static_cast<int>(widgets_.size()); }
    // No widget for an index outside the list.
    T* managedAt(int index) const {
        return index >= 0 && index < managedCount() ? widgets_[static_cast<std::size_t>(index)] : nullptr;
    }
    // -1 when the widget is not managed.
    int managedIndex(const T* widget) const {
        const auto it = std::find(widgets_.begin(), widgets_.end(), widget);
        return it == widgets_.end() ? -1 : static_cast<int>(it - widgets_.begin());
    }
    bool isManaged(const T* widget) const { return managedIndex(widget) >= 0; }
    T* currentWidget() const { return current_; }

protected:
    std::vector<T*> widgets_;
    T* current_ = nullptr;
};
