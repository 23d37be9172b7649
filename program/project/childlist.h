#pragma once

#include <QString>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "robotlink/resultcode.h"

// The child-list work shared by the code-tree nodes; each node passes its own list and
// current child. A node owns its children.
namespace childlist {

template <typename T>
T* find(const std::vector<T*>& list, const QString& name) {
    for (T* child : list) {
        if (child->name() == name) {
            return child;
        }
    }
    return nullptr;
}

template <typename T>
QStringList names(const std::vector<T*>& list) {
    QStringList result;
    for (const T* child : list) {
        result << child->name();
    }
    return result;
}

// Takes the first child of that name out of the list and destroys it.
template <typename T>
int remove(std::vector<T*>& list, T*& current, const QString& name) {
    const auto it = std::find_if(list.begin(), list.end(), [&](T* child) { return child->name() == name; });
    if (it == list.end()) {
        return ResultCode::Failed;
    }
    T* child = *it;
    list.erase(it);
    if (current == child) {
        current = nullptr;
    }
    delete child;
    return ResultCode::Success;
}

// A child being destroyed on its own leaves its parent's list.
template <typename T>
void detach(std::vector<T*>& list, T*& current, const T* child) {
    list.erase(std::remove(list.begin(), list.end(), child), list.end());
    if (current == child) {
        current = nullptr;
    }
}

// Destroys every child in list order; the list is empty before the first one goes, so no
// child detaches itself from a list being walked.
template <typename T>
void destroyAll(std::vector<T*>& list, T*& current) {
    std::vector<T*> doomed;
    doomed.swap(list);
    current = nullptr;
    for (T* child : doomed) {
        delete child;
    }
}

}  // namespace childlist
