#pragma once

#include <QList>
#include <QMetaType>
#include <cstdint>

// One extended I/O module of the controller.
struct ExternIOData {
    std::uint8_t module = 0;  // 1-based position in the controller's list
    std::uint8_t inputs = 0;
    std::uint8_t outputs = 0;

    bool operator==(const ExternIOData& other) const {
        return module == other.module && inputs == other.inputs && outputs == other.outputs;
    }
};

Q_DECLARE_METATYPE(ExternIOData)
