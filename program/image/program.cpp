/*
 * Keeps the pendant's variables in memory by type code and name, lays them out as one byte image
 * and exchanges that image, or single records of it, with the controller's registers. Records
 * enter through the store functions. RecaculateVarOffset then works out type offsets, record
 * distances and the image size, and the image builders and address lookups rely on those results,
 * so it has to run after records change and before an image is sent or a variable is addressed.
 * The ProgramLink functions carry the bytes: blocking transfers go in pieces on the caller's
 * thread, while posted words are handed to the link thread.
 */
#include "program/image/program.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QMutexLocker>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "app/core/log.h"
#include "program/image/programlink.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/msgqueue.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"

namespace MurakRobot {

namespace ProgramLink {
namespace {
// Null while no robot exists; read and write turn that into CmdNoLinkObject before they touch the
// link.
IGeneralEthernet* link() {
    Robot* robot = RobotLinkHolder::getInstance().getRobot();
    return robot != nullptr ? robot->link() : nullptr;
}
}  // namespace

// One pointer per thread, so a transfer reports only to the progress object set on its own thread,
// and two transfers on different threads do not mix their counts.
thread_local TransferProgress* tCurrentProgress = nullptr;

// How long a piece of a transfer waits at most for a state command to get through.
constexpr auto kGiveWayBound = std::chrono::milliseconds(1000);
// The link thread's turn at the link once it took the command from the queue.
constexpr auto kHandOver = std::chrono::milliseconds(2);

// A state command (stop, jog release, servo) posted while a transfer runs goes before the
// transfer's next piece: the piece waits until the link thread took it, the link is down, or the
// bound passed. The link's lock alone would hand itself back to the transfer's thread.
void giveWayToStateCommands() {
    // Only a transfer's own thread waits: the GUI thread never does.
    QCoreApplication* application = QCoreApplication::instance();
    // Without an application object there is no GUI thread to compare with, so that case returns
    // without waiting too.
    if (application == nullptr || QThread::currentThread() == application->thread()) {
        return;
    }
    Robot* robot = RobotLinkHolder::getInstance().getRobot();
    CmdMgr* mgr = robot != nullptr ? robot->cmdMgr() : nullptr;
    if (mgr == nullptr || !mgr->queue()) {
        return;
    }
    const auto isState = [](const stMsg& msg) { return CmdMgr::isStateGroup(msg.id); };
    // With no state command queued the function leaves here, so an undisturbed transfer does not
    // pay the hand-over pause before each piece.
    if (!mgr->queue()->any(isState)) {
        return;
    }
    const auto until = std::chrono::steady_clock::now() + kGiveWayBound;
    // Polls once per millisecond. The steady clock keeps the bound at one second even if the
    // system time is changed, and the linkUp test ends the wait when nobody would take the command
    // any more.
    while (mgr->queue()->any(isState) && mgr->linkUp() && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A command gone from the queue has only been taken, not yet sent. Going on at once could win
    // the link's lock before the link thread gets it, so the transfer sleeps a moment longer.
    std::this_thread::sleep_for(kHandOver);
}

// Gives -1 while no total is known, so a caller can tell that from 0 percent. The total is read
// once, so the zero test and the division see the same value. The done count is capped at it: 300
// of 400 gives 75, and 500 of 400 gives 100.
int TransferProgress::percent() const {
    const std::uint64_t total = total_;
    if (total == 0) {
        return -1;
    }
    return static_cast<int>(std::min<std::uint64_t>(done_, total) * 100 / total);
}

// Scopes nest: each remembers the pointer it replaces and its destructor puts it back. Create and
// destroy a scope on the same thread, and inner ones before outer ones, or the wrong pointer is
// restored. The progress object must outlive the scope.
ProgressScope::ProgressScope(TransferProgress* progress) : previous_(tCurrentProgress) {
    tCurrentProgress = progress;
}

ProgressScope::~ProgressScope() {
    tCurrentProgress = previous_;
}

TransferProgress* currentProgress() {
    return tCurrentProgress;
}

// Reads count bytes starting at register reg. The bytes gather in a local buffer and reach out
// only when every piece succeeded; after a failure out is empty and the failing piece's code is
// returned.
int read(std::uint32_t reg, std::uint32_t count, QByteArray& out) {
    out.clear();
    IGeneralEthernet* l = link();
    if (l == nullptr) {
        return ResultCode::CmdNoLinkObject;
    }
    // An empty read still makes one call, so the result code comes from the link instead of being
    // assumed; the loop below would not run at all for 0 bytes.
    if (count == 0) {
        std::string none;
        return l->ReadRegister(reg, count, none, ProgramArea::kArea);
    }
    QByteArray bytes;
    bytes.reserve(static_cast<int>(count));
    for (std::uint32_t done = 0; done < count;) {
        giveWayToStateCommands();
        const std::uint32_t piece = std::min(kPieceBytes, count - done);
        std::string part;
        // Addresses count 16-bit registers while done counts bytes, hence the halving: after 200
        // bytes the next piece starts at reg + 100. This holds only while kPieceBytes is even,
        // since an odd piece would make the next one start in the middle of a register.
        const int ret = l->ReadRegister(reg + done / 2, piece, part, ProgramArea::kArea);
        if (ret != ResultCode::Success) {
            return ret;
        }
        bytes.append(part.data(), static_cast<int>(part.size()));
        done += piece;
        if (tCurrentProgress != nullptr) {
            tCurrentProgress->add(piece);
        }
    }
    out = bytes;
    return ResultCode::Success;
}

// Splits the bytes as read does. The write is not atomic: when a later piece fails, the earlier
// ones are already in the controller, so callers order their writes with that in mind.
int write(std::uint32_t reg, const QByteArray& bytes) {
    IGeneralEthernet* l = link();
    if (l == nullptr) {
        return ResultCode::CmdNoLinkObject;
    }
    const auto count = static_cast<std::uint32_t>(bytes.size());
    if (count == 0) {
        return l->WriteRegister(reg, std::string(), ProgramArea::kArea);
    }
    for (std::uint32_t done = 0; done < count;) {
        giveWayToStateCommands();
        const std::uint32_t piece = std::min(kPieceBytes, count - done);
        const int ret = l->WriteRegister(reg + done / 2, std::string(bytes.constData() + done, piece),
                                         ProgramArea::kArea);
        if (ret != ResultCode::Success) {
            return ret;
        }
        done += piece;
        if (tCurrentProgress != nullptr) {
            tCurrentProgress->add(piece);
        }
    }
    return ResultCode::Success;
}

// Takes the blocking path through write, so off the GUI thread it may wait for a queued state
// command first; postWord is the variant that does not wait for the exchange.
int writeWord(std::uint32_t reg, std::uint16_t value) {
    QByteArray bytes(2, '\0');
    linkbytes::putU16At(bytes.data(), value);
    return write(reg, bytes);
}

namespace {
// Low byte first: 0x1234 becomes the bytes 0x34, 0x12.
std::string wordBytes(std::uint16_t value) {
    return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)};
}
}  // namespace

// Queues the write and returns without waiting for it. With no robot, done runs here on the
// caller's own thread before false is returned, so a caller must not hold a lock that done needs.
// The register and value are captured by copy because the errand runs after this call has
// returned.
bool postWord(std::uint32_t reg, std::uint16_t value, Done done) {
    Robot* robot = RobotLinkHolder::getInstance().getRobot();
    if (robot == nullptr) {
        if (done) {
            done(ResultCode::CmdNoLinkObject);
        }
        return false;
    }
    return robot->cmdMgr()->errands().post(
        [reg, value](IGeneralEthernet& net) {
            return net.WriteRegister(reg, wordBytes(value), ProgramArea::kArea);
        },
        std::move(done));
}

// Reading and writing happen within one errand, so the new value is derived from what the
// controller holds at that moment and not from a copy the pendant read earlier.
bool postToggleWord(std::uint32_t reg, std::function<void(int result, bool on)> done) {
    Robot* robot = RobotLinkHolder::getInstance().getRobot();
    if (robot == nullptr) {
        if (done) {
            done(ResultCode::CmdNoLinkObject, false);
        }
        return false;
    }
    // Shared by the two callbacks: the errand stores the value it chose and the completion hands
    // it on. It stays false if the read fails, and it is set before the write is tried, so done
    // must look at the result before trusting the value.
    auto written = std::make_shared<bool>(false);
    return robot->cmdMgr()->errands().post(
        [reg, written](IGeneralEthernet& net) {
            std::string word;
            const int read = net.ReadRegister(reg, 2, word, ProgramArea::kArea);
            if (read != ResultCode::Success) {
                return read;
            }
            // Only a word of exactly 1 counts as on: 1 turns to 0, while 0 turns to 1 and so does
            // any other value, such as 7.
            const bool on = linkbytes::u16At(word.data()) != 1;
            *written = on;
            return net.WriteRegister(reg, wordBytes(on ? 1 : 0), ProgramArea::kArea);
        },
        [written, done = std::move(done)](int result) {
            if (done) {
                done(result, *written);
            }
        });
}
}  // namespace ProgramLink

namespace {
// Spaces over the full width of the digest field, so writing it leaves no part of an older digest
// behind. It cannot equal a real digest, because md5Hex yields only hex digits.
const QString kBlankDigest(static_cast<int>(ProgramArea::kDigestBytes), QLatin1Char(' '));
}  // namespace

// Gives each code below kTypeCodes an entry of its own from the start, so a type without variables
// is present in the table as well.
Program::Program() {
    for (int code = 0; code < ProgramArea::kTypeCodes; ++code) {
        typeTable_[code] = TypeEntry{};
    }
}

// The reader thread has to end before the members go: it works on them, and destroying a
// std::thread that is still joinable terminates the process.
Program::~Program() {
    joinBackgroundRead();
}

// Replaces an existing record of the same type and name unconditionally, live values included;
// setVarRecord is the one that may keep it. Offsets and distances are not touched here, so they
// are stale until RecaculateVarOffset runs.
int Program::storeRecord(const VarHeader& header, const QByteArray& image, bool hasElements) {
    if (header.name.isEmpty() || !hasElements) {
        return ResultCode::Failed;
    }
    // The header's name field keeps a zero byte: a longer name could not be found again.
    if (header.name.size() >= ProgramArea::kNameBytes) {
        LOG_ERROR("[Program::storeVar] name {} longer than {} bytes", header.name,
                  ProgramArea::kNameBytes - 1);
        return ResultCode::Failed;
    }
    QMutexLocker lock(&mutex_);
    VarRecord& record = m_varTypeString[header.typeCode][header.name];
    record.header = header;
    record.image = image;
    return ResultCode::Success;
}

int Program::storeVar(const VarHeader& header, const QList<QByteArray>& elements) {
    QByteArray image;
    joinElementImages(std::vector<QByteArray>(elements.begin(), elements.end()), image);
    return storeRecord(header, image, !elements.isEmpty());
}

// Appends behind whatever out already holds, so a caller wanting only the joined images passes an
// empty array.
void joinElementImages(const std::vector<QByteArray>& images, QByteArray& out) {
    for (const QByteArray& image : images) {
        out.append(image);
    }
}

// Success does not tell whether the record was stored, replaced or kept. A kept record retains
// both its old header and its old image, so the two still belong together.
int Program::setVarRecord(const VarHeader& header, const std::vector<QByteArray>& images) {
    if (header.name.isEmpty() || header.name.at(0) == '\0' || images.empty()) {
        return ResultCode::Failed;
    }
    if (header.name.size() >= ProgramArea::kNameBytes) {
        LOG_ERROR("[Program::setVarRecord] name {} longer than {} bytes", header.name,
                  ProgramArea::kNameBytes - 1);
        return ResultCode::Failed;
    }
    QByteArray image;
    joinElementImages(images, image);
    QMutexLocker lock(&mutex_);
    VarMap& records = m_varTypeString[header.typeCode];
    const auto found = records.find(header.name);
    if (found == records.end()) {
        records.emplace(header.name, VarRecord{header, image});
    } else if (isVarSizeChanged(header, found->second.header.recordSize)) {
        found->second.header = header;
        found->second.image = image;
    }
    return ResultCode::Success;
}

// Drops the table entry together with the records. Failed also means that the type had no records
// in the store, and its table entry is gone in that case too.
int Program::clearVarType(int type) {
    QMutexLocker lock(&mutex_);
    if (typeTable_.empty()) {
        return ResultCode::Failed;
    }
    typeTable_.erase(type);
    return m_varTypeString.erase(type) == 0 ? ResultCode::Failed : ResultCode::Success;
}

// Unknown types and unknown names are no error: the result is true in either case, since the names
// are absent afterwards.
bool Program::removeVars(int type, const NameSet& names) {
    QMutexLocker lock(&mutex_);
    const auto found = m_varTypeString.find(type);
    if (found == m_varTypeString.end()) {
        return true;
    }
    // The type stays in the store when its last record goes, so that its entry counts 0.
    for (const QByteArray& name : names) {
        if (!name.isEmpty()) {
            found->second.erase(name);
        }
    }
    return true;
}

NameSet Program::getVarNames(int type) const {
    QMutexLocker lock(&mutex_);
    NameSet names;
    const auto found = m_varTypeString.find(type);
    if (found != m_varTypeString.end()) {
        for (const auto& entry : found->second) {
            names.insert(entry.first);
        }
    }
    return names;
}

// The names in first that second lacks, so the order of the arguments matters: {a, b, c} against
// {b} gives {a, c}, while the reverse gives nothing.
NameSet Program::diffVarNames(const NameSet& first, const NameSet& second) {
    NameSet out;
    for (const QByteArray& name : first) {
        if (second.count(name) == 0) {
            out.insert(name);
        }
    }
    return out;
}

// Returns a copy, so the caller can walk it without the lock; later changes to the store do not
// show in it.
VarMap Program::getVarMap(int type) const {
    QMutexLocker lock(&mutex_);
    const auto found = m_varTypeString.find(type);
    return found != m_varTypeString.end() ? found->second : VarMap();
}

// Without indices the whole value image is returned, with exactly three a single element, and any
// other number is refused. The header is filled in as soon as the record is found, so it may be
// set even though the call then fails.
int Program::getVar(int type, const QByteArray& name, const std::vector<int>& indices, VarHeader& header,
                    QByteArray& image) const {
    QMutexLocker lock(&mutex_);
    const auto found = m_varTypeString.find(type);
    if (found == m_varTypeString.end()) {
        return ResultCode::Failed;
    }
    const auto record = found->second.find(name);
    if (record == found->second.end()) {
        return ResultCode::Failed;
    }
    header = record->second.header;
    if (indices.empty()) {
        image = record->second.image;
        return ResultCode::Success;
    }
    if (indices.size() != 3) {
        return ResultCode::Failed;
    }
    std::int64_t element = 0;
    // Indices count from 1, and a 0 in any of them selects the first element. The first index runs
    // fastest: with dim[1] = 3 and dim[2] = 4, the indices {2, 3, 1} give ((1 - 1) * 3 + 2) * 4 +
    // 1 = 9. The 64-bit arithmetic keeps large indices from overflowing an int before the range
    // check.
    if (indices[0] != 0 && indices[1] != 0 && indices[2] != 0) {
        element =
            ((static_cast<std::int64_t>(indices[2]) - 1) * header.dim[1] + (indices[1] - 1)) * header.dim[2] +
            (indices[0] - 1);
    }
    const std::int64_t size = header.elementSize;
    // An index past the stored image is refused rather than read beyond it.
    if (size == 0 || element < 0 || (element + 1) * size > record->second.image.size()) {
        return ResultCode::Failed;
    }
    image = record->second.image.mid(static_cast<int>(element * size), static_cast<int>(size));
    return ResultCode::Success;
}

// In effect answers whether setVarRecord should replace a stored record. For the five listed codes
// equal record sizes give false and the live value survives; for other codes the answer is true
// even when the sizes match.
bool Program::isVarSizeChanged(const VarHeader& header, int size) {
    switch (header.typeCode) {
        case 0:
        case 1:
        case 2:
        case 11:
        case 12:
            return size != header.recordSize;
        default:
            return true;
    }
}

int Program::setTypeEntry(int type, const TypeEntry& entry) {
    QMutexLocker lock(&mutex_);
    typeTable_[type] = entry;
    return ResultCode::Success;
}

int Program::updateTypeEntry(int type, std::uint32_t count, std::uint32_t offset, std::uint32_t size) {
    QMutexLocker lock(&mutex_);
    const auto found = typeTable_.find(type);
    if (found == typeTable_.end()) {
        typeTable_[type] = TypeEntry{count, 0, size};
    } else {
        found->second = TypeEntry{count, offset, size};
    }
    return ResultCode::Success;
}

// An unknown type yields an empty entry, which looks the same as the entry of a type that has no
// variables.
TypeEntry Program::typeEntry(int type) const {
    QMutexLocker lock(&mutex_);
    const auto found = typeTable_.find(type);
    return found != typeTable_.end() ? found->second : TypeEntry{};
}

// Works in two passes: the first sums up count and size per type, the second walks the records in
// image order to set offsets and distances. If the type table takes T bytes, type 0 has records of
// 50 and 54 bytes and type 2 one of 60, the types start at T and T + 104 and the image needs T +
// 164 bytes.
bool Program::RecaculateVarOffset() {
    QMutexLocker lock(&mutex_);
    for (const auto& type : m_varTypeString) {
        std::uint64_t size = 0;
        for (const auto& record : type.second) {
            size += static_cast<std::uint64_t>(record.second.size());
        }
        TypeEntry& entry = typeTable_[type.first];
        entry.count = static_cast<std::uint32_t>(type.second.size());
        entry.size = static_cast<std::uint32_t>(size);
    }
    // Offsets count from the start of the image, and the records follow directly after the type
    // table.
    std::uint64_t offset = ProgramArea::kTypeTableBytes;
    for (auto& type : m_varTypeString) {
        VarRecord* previous = nullptr;
        for (auto& named : type.second) {
            VarRecord& record = named.second;
            record.header.previousDistance = 0;
            record.header.nextDistance = 0;
            if (previous == nullptr) {
                typeTable_[type.first].offset = static_cast<std::uint32_t>(offset);
            } else {
                // Both distances between two neighbours are the size of the earlier one: a 50-byte
                // record followed by another gives 50 as its next and as the other's previous
                // distance. The first record's previous and the last one's next distance stay 0,
                // which marks the ends of the type's chain.
                previous->header.nextDistance = previous->size();
                record.header.previousDistance = previous->size();
            }
            offset += static_cast<std::uint64_t>(record.size());
            previous = &record;
        }
    }
    requiredImageBytes_ = offset;
    if (offset > ProgramArea::kMaxImageBytes) {
        LOG_ERROR("[Program::RecaculateVarOffset] sum_offset = {}", offset);
        // The size is capped, but the table entries and distances already describe the layout that
        // is too large. Callers have to heed the false result before sending the image.
        varImageSize_ = ProgramArea::kMaxImageBytes;
        return false;
    }
    varImageSize_ = static_cast<std::uint32_t>(offset);
    return true;
}

std::uint64_t Program::requiredImageBytes() const {
    QMutexLocker lock(&mutex_);
    return requiredImageBytes_;
}

// Appends to out, so the table is addressed from start and not from the beginning of the array.
// The table and headers are written as they stand, which is why RecaculateVarOffset must have run
// since the last change.
void Program::buildVarImage(QByteArray& out) const {
    QMutexLocker lock(&mutex_);
    const int start = out.size();
    out.append(QByteArray(ProgramArea::kTypeTableBytes, '\0'));
    for (const auto& entry : typeTable_) {
        // An entry sits at its type code times the entry size; a code outside the table would land
        // before it or among the records, so it is left out.
        if (entry.first >= 0 && entry.first < ProgramArea::kTypeCodes) {
            entry.second.write(out.data() + start + entry.first * TypeEntry::kBytes);
        }
    }
    appendRecords(out);
}

void Program::buildVarRecords(QByteArray& out) const {
    QMutexLocker lock(&mutex_);
    appendRecords(out);
}

// Has to walk types and names in the same order as RecaculateVarOffset and getVarStartAddr, header
// before value. All three follow the sorted maps; a different order here would make every computed
// address point at the wrong record.
void Program::appendRecords(QByteArray& out) const {
    for (const auto& type : m_varTypeString) {
        for (const auto& record : type.second) {
            out.append(record.second.header.toBytes());
            out.append(record.second.image);
        }
    }
}

std::uint32_t Program::varImageSize() const {
    QMutexLocker lock(&mutex_);
    return varImageSize_;
}

int Program::syncVarToPLC() {
    // Taken before mutex_, which is held only briefly inside. Keep this order elsewhere, since
    // taking the two the other way round could deadlock.
    std::lock_guard<std::mutex> transfer(imageTransfer_);
    QByteArray image;
    buildVarImage(image);
    QByteArray size(4, '\0');
    QByteArray digest;
    {
        // Size and digest are copied out under the lock so that it is free again during the slow
        // writes below.
        QMutexLocker lock(&mutex_);
        linkbytes::putU32At(size.data(), varImageSize_);
        digest = md5Var_.toLatin1();
    }
    // The digest goes last: a failure before it leaves the controller's old digest.
    int ret = ProgramLink::write(ProgramArea::kImageRegister, image);
    if (ret == ResultCode::Success) {
        ret = ProgramLink::write(ProgramArea::kSizeWordRegister, size);
    }
    if (ret == ResultCode::Success) {
        ret = ProgramLink::write(ProgramArea::kVarDigestRegister, digest);
    }
    return ret;
}

// Finds the record by adding up the sizes of those before it in its type. With a type offset of
// 400 bytes and records of 50 and 54 bytes in front, the address is kImageRegister + (104 + 400) /
// 2, which is 252 registers into the image. It takes mutex_, which is not recursive, so it must
// not be called with the lock held.
int Program::getVarStartAddr(int type, const QByteArray& name, std::uint32_t& reg) const {
    QMutexLocker lock(&mutex_);
    const auto found = m_varTypeString.find(type);
    if (found == m_varTypeString.end()) {
        LOG_ERROR("[Program::GetIOValue] not find type = {} in m_varTypeString", type);
        return ResultCode::Failed;
    }
    std::uint64_t before = 0;
    for (const auto& record : found->second) {
        if (record.first == name) {
            const auto entry = typeTable_.find(type);
            const std::uint64_t offset = entry != typeTable_.end() ? entry->second.offset : 0;
            reg = static_cast<std::uint32_t>(ProgramArea::kImageRegister + (before + offset) / 2);
            LOG_DEBUG("[Program::getVarStartAddr] type = {},name = {}; getVar StartAddr = {};", type, name,
                      reg);
            return ResultCode::Success;
        }
        before += static_cast<std::uint64_t>(record.second.size());
    }
    LOG_ERROR("[Program::GetIOValue] not find var={} in m_varTypeString", name);
    return ResultCode::Failed;
}

// The address comes from the pendant's own layout, which may differ from the image in the
// controller. Comparing the name found there keeps the callers from reading or overwriting some
// other variable's record.
int Program::readRecordHeader(int type, const QByteArray& name, std::uint32_t& reg, QByteArray& header,
                              const char* caller) const {
    int ret = getVarStartAddr(type, name, reg);
    if (ret != ResultCode::Success) {
        return ret;
    }
    ret = ProgramLink::read(reg, VarHeader::kBytes, header);
    if (ret != ResultCode::Success) {
        return ret;
    }
    if (fieldName(header.constData(), ProgramArea::kNameBytes) != name) {
        LOG_ERROR("[Program::{}] controller record at {} is not {}", caller, reg, name);
        return ResultCode::Failed;
    }
    return ResultCode::Success;
}

// Writes the controller's own header back unchanged in front of the new value. The image must be
// as long as the record's value part, because a longer one would run on into the next record.
int Program::writeVarToPLC(int type, const QByteArray& name, const QByteArray& image) {
    std::uint32_t reg = 0;
    QByteArray header;
    const int ret = readRecordHeader(type, name, reg, header, "writeVarToPLC");
    return ret != ResultCode::Success ? ret : ProgramLink::write(reg, header + image);
}

int Program::writeVarElementsToPLC(int type, const QByteArray& name,
                                   const std::map<int, QByteArray>& elements) {
    std::uint32_t reg = 0;
    QByteArray bytes;
    const int ret = readRecordHeader(type, name, reg, bytes, "writeVarElementsToPLC");
    if (ret != ResultCode::Success) {
        return ret;
    }
    const VarHeader header = VarHeader::fromBytes(bytes.constData());
    const int size = elementSize(type);
    // Every element image of the program area fills whole registers.
    if (size <= 0 || size % 2 != 0 || header.elementSize != size) {
        LOG_ERROR("[Program::writeVarElementsToPLC] {}: elements of {} bytes, the controller's of {}", name,
                  size, header.elementSize);
        return ResultCode::Failed;
    }
    // Every element is checked before the first one is written, so one bad entry does not leave
    // the variable half changed. A link failure in the loop further down can still leave the
    // earlier elements written.
    for (const auto& element : elements) {
        if (element.first < 0 || element.first >= header.elementCount || element.second.size() != size) {
            LOG_ERROR("[Program::writeVarElementsToPLC] {}: element {} of {} refused", name, element.first,
                      header.elementCount);
            return ResultCode::Failed;
        }
    }
    const std::uint32_t first = reg + VarHeader::kBytes / 2;
    for (const auto& element : elements) {
        // Positions count from 0 and sizes are in bytes, so element 3 of an 8-byte type starts 3 *
        // 8 / 2 = 12 registers after the record's header.
        const int written =
            ProgramLink::write(first + static_cast<std::uint32_t>(element.first * size / 2), element.second);
        if (written != ResultCode::Success) {
            return written;
        }
    }
    return ResultCode::Success;
}

int Program::readVarFromPLC(int type, const QByteArray& name, VarHeader& header, QByteArray& image) {
    std::uint32_t reg = 0;
    QByteArray bytes;
    int ret = readRecordHeader(type, name, reg, bytes, "readVarFromPLC");
    if (ret != ResultCode::Success) {
        return ret;
    }
    header = VarHeader::fromBytes(bytes.constData());
    // The counts come from the controller: a value image reaching past the image area is refused.
    const std::uint64_t valueBytes = static_cast<std::uint64_t>(header.elementCount) * header.elementSize;
    const std::uint64_t valueRegister = reg + VarHeader::kBytes / 2;
    // Rounds an odd byte count up to whole registers, so 5 bytes occupy 3. The product above is
    // formed in 64 bits, so that large counts cannot wrap to a small value and slip past this
    // limit.
    if (valueRegister + (valueBytes + 1) / 2 > ProgramArea::kCodeDigestRegister) {
        LOG_ERROR("[Program::readVarFromPLC] value image of {} bytes at {} leaves the image area", valueBytes,
                  valueRegister);
        return ResultCode::Failed;
    }
    ret = ProgramLink::read(static_cast<std::uint32_t>(valueRegister), static_cast<std::uint32_t>(valueBytes),
                            image);
    if (ret != ResultCode::Success) {
        return ret;
    }
    // The lock is taken only after the exchange, so the record is looked up again, as another
    // thread may have removed it meanwhile. Only the stored value is refreshed, not its header.
    // Failed here still leaves header and image filled with what was read, and with autoSync_ set
    // the store is left alone.
    QMutexLocker lock(&mutex_);
    if (!autoSync_) {
        const auto found = m_varTypeString.find(type);
        if (found == m_varTypeString.end() || found->second.count(name) == 0) {
            return ResultCode::Failed;
        }
        found->second[name].image = image;
    }
    return ResultCode::Success;
}

QString Program::md5Hex(const QByteArray& bytes) {
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// The read's result code is not needed: a failed read leaves the array empty, which counts as a
// mismatch. False therefore means either a different digest or an unreachable controller.
bool Program::checkMD5(std::uint32_t reg, const QString& expected) {
    QByteArray read;
    ProgramLink::read(reg, ProgramArea::kDigestBytes, read);
    LOG_DEBUG("[Program::checkMD5] md5 = {}; t_md5Code = {}", expected, read);
    return !read.isEmpty() && read == expected.toLatin1();
}

// Remembers the digest of text in either case, and syncVarToPLC sends that one later. The result
// is the comparison made before any write, so a call that has just written the new digest still
// returns false.
bool Program::syncVarMD5(const QByteArray& text, bool write) {
    const QString digest = md5Hex(text);
    {
        QMutexLocker lock(&mutex_);
        md5Var_ = digest;
    }
    const bool equal = checkMD5(ProgramArea::kVarDigestRegister, digest);
    if (!equal && write) {
        ProgramLink::write(ProgramArea::kVarDigestRegister, digest.toLatin1());
    }
    return equal;
}

// Blanks the pendant's digest and the controller's, so the next comparison with a real digest
// finds a difference.
void Program::chearMD5Var() {
    {
        QMutexLocker lock(&mutex_);
        md5Var_ = kBlankDigest;
    }
    ProgramLink::write(ProgramArea::kVarDigestRegister, kBlankDigest.toLatin1());
    LOG_INFO("[Program::chearMD5Var] md5Var_ = {}", kBlankDigest);
}

QString Program::varDigest() const {
    QMutexLocker lock(&mutex_);
    return md5Var_;
}

QString Program::codeDigest() const {
    QMutexLocker lock(&mutex_);
    return md5Code_;
}

// Counts table entries, including those the constructor made for types without variables, so it is
// not the number of types in use.
int Program::typeCount() const {
    QMutexLocker lock(&mutex_);
    return static_cast<int>(typeTable_.size());
}

int Program::recordCount() const {
    QMutexLocker lock(&mutex_);
    int count = 0;
    for (const auto& type : m_varTypeString) {
        count += static_cast<int>(type.second.size());
    }
    return count;
}

}  // namespace MurakRobot
