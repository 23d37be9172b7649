#pragma once

#include <QByteArray>
#include <QMutex>
#include <cstdint>
#include <map>

#include "app/core/singleton.h"

// The pendant's image of the controller's program variables: the type table and the variable
// records as the controller holds them. Read from the GUI thread and from the Controller's
// update thread, so every access holds the mutex.
class Program : public Singleton<Program> {
public:
    // Controller registers of the variable block.
    static constexpr std::uint32_t kSizeWordRegister = 21998;
    static constexpr std::uint32_t kTypeTableRegister = 22000;
    static constexpr std::uint32_t kTypeTableBytes = 276;
    static constexpr std::uint32_t kRecordsRegister = 22138;
    static constexpr int kTypeCodes = 23;
    static constexpr int kHeaderBytes = 56;
    // The controller reports the image size; the variable image of its program area holds less
    // than 156,000 bytes, so a larger size is refused rather than allocated.
    static constexpr std::uint32_t kMaxImageBytes = 156000;

    struct TypeEntry {
        std::uint32_t words[3] = {0, 0, 0};
        std::uint32_t count() const { return words[0]; }
    };

    Program();

    void setAutoSync(bool on);
    bool isAutoSync() const;

    int loadFromPLC();
    int readTypeTable();
    int readVarImage();
    int parseVarImage(const QByteArray& bytes);
    bool hasVarImage();
    void ensureVarsLoaded();

    std::uint32_t varImageSize() const;
    int typeCount() const;
    int recordCount() const;

    // Size of one element of a variable of the type code.
    static int elementSize(int typeCode);

private:
    std::uint32_t readSizeWord();

    mutable QMutex mutex_;
    bool autoSync_ = false;
    std::uint32_t varImageSize_ = 0;
    std::map<int, TypeEntry> typeTable_;
    // By type code, then variable name: the 56-byte header followed by the value image.
    std::map<int, std::map<QByteArray, QByteArray>> records_;
};
