// Rebuilding the variable store from the image the controller holds.
#include <QMutexLocker>

#include "app/core/log.h"
#include "program/image/program.h"
#include "program/image/programlink.h"
#include "robotlink/resultcode.h"

namespace MurakRobot {

// Loads in a fixed order: the size word, then the type table, then the records, whose usable
// entries are filed in m_varTypeString by type code and name. Both loadFromPLC overloads hold
// imageTransfer_ for a whole load, while mutex_ guards the fields and is let go around the link
// reads. autoSync_ gates the two reading steps, so loadImage raises it for the run and lowers it
// again if it was down. The background load runs the same path on reader_, with backgroundRead_
// marking it as running and readerMutex_ guarding the thread object.
void Program::setAutoSync(bool on) {
    QMutexLocker lock(&mutex_);
    autoSync_ = on;
}

bool Program::isAutoSync() const {
    QMutexLocker lock(&mutex_);
    return autoSync_;
}

// The result code of the read is not looked at: fewer than 4 bytes count as size 0, so to the
// callers a failed read looks like a controller without an image.
std::uint32_t Program::readSizeWord() {
    QByteArray bytes;
    ProgramLink::read(ProgramArea::kSizeWordRegister, 4, bytes);
    return bytes.size() >= 4 ? linkbytes::u32At(bytes.constData()) : 0;
}

bool Program::hasVarImage() {
    return readSizeWord() != 0;
}

int Program::loadFromPLC() {
    // Taken before the size word is read, so no other load can come between the size and the data
    // it describes. The mutex is not recursive: loadImage expects it held and must not call
    // loadFromPLC.
    std::lock_guard<std::mutex> transfer(imageTransfer_);
    return loadImage(readSizeWord());
}

int Program::loadFromPLC(std::uint32_t size) {
    std::lock_guard<std::mutex> transfer(imageTransfer_);
    return loadImage(size);
}

int Program::loadImage(std::uint32_t size) {
    bool wasAutoSync = false;
    {
        QMutexLocker lock(&mutex_);
        // The size comes from the controller: one past the image area is never allocated.
        if (size > ProgramArea::kMaxImageBytes) {
            LOG_ERROR("[Program::loadFromPLC] image size {} exceeds {}", size, ProgramArea::kMaxImageBytes);
            return ResultCode::Failed;
        }
        // Stored even when it is 0, which makes ensureVarsLoaded try again later. In that case the
        // records already in the store stay, as the clearing comes after the check.
        varImageSize_ = size;
        if (size == 0) {
            return ResultCode::Failed;
        }
        typeTable_.clear();
        m_varTypeString.clear();
        wasAutoSync = autoSync_;
        // With the flag down both reading steps would return Success without reading, and the
        // store just cleared would stay empty.
        autoSync_ = true;
    }
    int ret = readTypeTable();
    if (ret == ResultCode::Success) {
        ret = readVarImage();
    }
    if (!wasAutoSync) {
        setAutoSync(false);
    }
    return ret;
}

int Program::readTypeTable() {
    if (!isAutoSync()) {
        return ResultCode::Success;
    }
    QByteArray bytes;
    const int ret = ProgramLink::read(ProgramArea::kImageRegister, ProgramArea::kTypeTableBytes, bytes);
    if (ret != ResultCode::Success) {
        return ret;
    }
    QMutexLocker lock(&mutex_);
    for (int code = 0; code < ProgramArea::kTypeCodes; ++code) {
        typeTable_[code] = TypeEntry::read(bytes.constData() + code * TypeEntry::kBytes);
    }
    return ResultCode::Success;
}

int Program::readVarImage() {
    std::uint32_t size = 0;
    {
        QMutexLocker lock(&mutex_);
        if (!autoSync_) {
            return ResultCode::Success;
        }
        size = varImageSize_;
    }
    if (size > ProgramArea::kMaxImageBytes) {
        return ResultCode::Failed;
    }
    // The size counts the type table too: the records are what follows it.
    const std::uint32_t records =
        size > ProgramArea::kTypeTableBytes ? size - ProgramArea::kTypeTableBytes : 0;
    QByteArray bytes;
    // A size word no larger than the type table gives 0 records. One of kTypeTableBytes + 100
    // gives a read of 100 bytes.
    const int ret = ProgramLink::read(ProgramArea::kRecordsRegister, records, bytes);
    if (ret != ResultCode::Success) {
        return ret;
    }
    return parseVarImage(bytes);
}

// Walks the records in ascending type code, the order of the map, with pos running on from one
// type to the next. Every way out returns Success, even after a fault: records filed before it
// stay in the store, and varImageFault_ keeps the first reason only.
int Program::parseVarImage(const QByteArray& bytes) {
    QMutexLocker lock(&mutex_);
    const std::map<int, TypeEntry> table = typeTable_;
    varImageFault_.clear();
    // Whatever is read is kept as before; what does not add up is noted for the load-back.
    const auto fault = [this](const QString& why) {
        if (varImageFault_.isEmpty()) {
            varImageFault_ = why;
            LOG_ERROR("[Program::parseVarImage] {}", why);
        }
        return ResultCode::Success;
    };
    int pos = 0;
    for (const auto& type : table) {
        if (type.first < 0 || type.first >= ProgramArea::kTypeCodes) {
            continue;
        }
        const int start = pos;
        // Offsets in the type table count from the start of the image, pos from the first record,
        // hence the added kTypeTableBytes. A wrong offset is only noted, since the walk goes by
        // its own position.
        if (type.second.count > 0 &&
            static_cast<std::int64_t>(type.second.offset) != start + ProgramArea::kTypeTableBytes) {
            fault(QStringLiteral("type %1: its records start at %2, the type table says %3")
                      .arg(type.first)
                      .arg(start + ProgramArea::kTypeTableBytes)
                      .arg(type.second.offset));
        }
        for (std::uint32_t i = 0; i < type.second.count; ++i) {
            // The counts come from the controller: the walk ends where the bytes read end.
            if (pos + VarHeader::kBytes > bytes.size()) {
                return fault(
                    QStringLiteral("type %1: record %2 lies past the size word").arg(type.first).arg(i));
            }
            VarHeader header = VarHeader::fromBytes(bytes.constData() + pos);
            if (header.typeCode >= ProgramArea::kTypeCodes) {
                // How far such a record reaches is unknown: nothing after it is read.
                return fault(QStringLiteral("type %1: record %2 has type code %3")
                                 .arg(type.first)
                                 .arg(i)
                                 .arg(header.typeCode));
            }
            const int size = elementSize(header.typeCode);
            // The value's length follows from the layout, not from the record's own size field: 3
            // elements of code 5 at 12 bytes make 36.
            const int valueBytes = header.elementCount * size;
            if (pos + VarHeader::kBytes + valueBytes > bytes.size()) {
                return fault(
                    QStringLiteral("type %1: record %2 lies past the size word").arg(type.first).arg(i));
            }
            // The length is known from the header's own code, so the walk can go on, and the
            // record is filed under that code rather than the table's.
            if (header.typeCode != type.first) {
                fault(QStringLiteral("type %1: record %2 has type code %3")
                          .arg(type.first)
                          .arg(i)
                          .arg(header.typeCode));
            }
            header.elementSize = static_cast<std::uint16_t>(size);
            // Records without a name or elements, or with a name that fills all of kNameBytes, are
            // left out of the store, but pos still moves past them. A name that comes twice under
            // one code keeps the later record.
            if (!header.name.isEmpty() && header.elementCount > 0 &&
                header.name.size() < ProgramArea::kNameBytes) {
                VarRecord& record = m_varTypeString[header.typeCode][header.name];
                record.header = header;
                record.image = bytes.mid(pos + VarHeader::kBytes, valueBytes);
            }
            pos += VarHeader::kBytes + valueBytes;
        }
        // The table's size is compared with headers and values together, as pos moves over both.
        if (type.second.count > 0 && static_cast<std::int64_t>(pos - start) != type.second.size) {
            fault(QStringLiteral("type %1: its records hold %2 bytes, the type table says %3")
                      .arg(type.first)
                      .arg(pos - start)
                      .arg(type.second.size));
        }
    }
    // The checks in the loop keep pos from passing the end, so a difference here means bytes left
    // over after the last record.
    if (pos != bytes.size()) {
        fault(QStringLiteral("the records end at %1, the size word says %2")
                  .arg(pos + ProgramArea::kTypeTableBytes)
                  .arg(bytes.size() + ProgramArea::kTypeTableBytes));
    }
    return ResultCode::Success;
}

QString Program::varImageFault() const {
    QMutexLocker lock(&mutex_);
    return varImageFault_;
}

// True only when this call started a read. Otherwise done is never called, be it that variables
// are there or that a read is already running.
bool Program::ensureVarsLoaded(std::function<void(int result)> done) {
    bool empty = false;
    {
        QMutexLocker lock(&mutex_);
        empty = varImageSize_ == 0 || m_varTypeString.empty();
    }
    return empty && loadFromPLCInBackground(std::move(done));
}

bool Program::loadFromPLCInBackground(std::function<void(int result)> done) {
    // Asked first without the lock, which a thread joining the running read holds until it ends.
    if (backgroundRead_.load()) {
        return false;
    }
    std::lock_guard<std::mutex> lock(readerMutex_);
    // Two callers can both get past the first look at the flag; the exchange lets just one of them
    // start a thread.
    if (backgroundRead_.exchange(true)) {
        return false;
    }
    // Assigning to a std::thread that is still joinable ends the program, so even a finished one
    // is joined first.
    if (reader_.joinable()) {
        reader_.join();  // the last one has ended: its flag was down
    }
    reader_ = std::thread([this, done = std::move(done)] {
        int ret = ResultCode::Failed;
        // Nothing may leave the thread: the image stays as the read left it.
        try {
            ret = loadFromPLC();
        } catch (...) {
            LOG_ERROR("[Program::loadFromPLCInBackground] the read of the variable image failed");
        }
        // Lowered before done runs, so the flag covers the read alone. done still belongs to this
        // thread: a join waits for it too, and done must not join the thread it runs on.
        backgroundRead_ = false;
        if (done) {
            done(ret);
        }
    });
    return true;
}

// Holds readerMutex_ while it waits, so no new read can start in between. With nothing to join it
// returns at once.
void Program::joinBackgroundRead() {
    std::lock_guard<std::mutex> lock(readerMutex_);
    if (reader_.joinable()) {
        reader_.join();
    }
}

}  // namespace MurakRobot
