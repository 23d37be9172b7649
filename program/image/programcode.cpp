// The code area: one block per thread slot (header, code text, zero byte) and the code digest.
#include <algorithm>

#include <QCoreApplication>
#include <QMutexLocker>

#include "app/core/log.h"
#include "program/image/program.h"
#include "program/image/programlink.h"
#include "robotlink/resultcode.h"

namespace MurakRobot {

namespace {
// Register offsets inside a code block. They are the byte offsets of CodeBlockHeader::toRecord
// halved, since a register holds two bytes: enable lies at byte 32, so word 16, type at 34, so 17,
// and run time at 36, so 18. Moving a field in the record means moving its word here too.
constexpr std::uint32_t kEnableWord = 16;
constexpr std::uint32_t kTypeWord = 17;
constexpr std::uint32_t kRunTimeWord = 18;

// The slot is cast to unsigned, so a negative one would give a register far outside the code area.
// Callers pass slots already checked to lie in 0 to kCodeSlots - 1.
std::uint32_t blockRegister(int slot) {
    return ProgramArea::kCodeBlockRegister + ProgramArea::kCodeBlockStride * static_cast<std::uint32_t>(slot);
}

// Lines of a text: every newline ends one, and a last line may go without.
int lineCount(const QByteArray& text) {
    // "a\nb\n" and "a\nb" both give 2: two newlines in the first, one newline plus an open last
    // line in the second. An empty text gives 0.
    const int newlines = text.count('\n');
    return newlines + (!text.isEmpty() && !text.endsWith('\n') ? 1 : 0);
}

// A module without text has the range of no lines at the place it would start: its last line is
// the one before its first (in 16 bits, so a first module of no lines ends at 65535).
bool isEmptyRange(std::uint16_t firstLine, std::uint16_t lastLine) {
    return static_cast<std::uint16_t>(lastLine + 1) == firstLine;
}

// Whether the entry's lines lie within a text of that many lines.
bool rangeHolds(std::uint16_t firstLine, std::uint16_t lastLine, int lines) {
    // The empty range has to be tried first, because its last line is below its first, or 65535,
    // and the ordinary test would refuse it. It may start right behind the text: with 3 lines,
    // first 3 and last 2 holds, while first 3 and last 3 does not.
    if (isEmptyRange(firstLine, lastLine)) {
        return firstLine <= lines;
    }
    return firstLine <= lastLine && lastLine < lines;
}

// What the operator reads of a damaged block: what is damaged and what to do, in their language.
QString threadDamaged(const QString& thread) {
    return QCoreApplication::translate("Program", "thread %1 is damaged; download the project again")
        .arg(thread);
}
}  // namespace

void Program::clearCode() {
    QMutexLocker lock(&mutex_);
    codeText_.clear();
    codeInfo_.clear();
}

// Stores one thread's text and header in memory only; SyncCodeToPLC carries them to the
// controller. The limits are checked before anything is stored, so a refused call leaves the
// slot's former entry in place.
int Program::setCodeEntry(const QString& name, int slot, std::uint16_t type, std::uint16_t runTime,
                          std::uint16_t enable, const std::vector<ModuleEntry>& modules,
                          const QByteArray& text) {
    // A block that does not fit its registers would overwrite the next thread's block.
    if (slot < 0 || slot >= ProgramArea::kCodeSlots) {
        LOG_ERROR("[Program::setCodeEntry] thread {} slot {} is not 0 to {}", name, slot,
                  ProgramArea::kCodeSlots - 1);
        return ResultCode::Failed;
    }
    if (text.size() > ProgramArea::kMaxCodeTextBytes) {
        LOG_ERROR("[Program::setCodeEntry] thread {} code text of {} bytes exceeds {}", name, text.size(),
                  ProgramArea::kMaxCodeTextBytes);
        return ResultCode::Failed;
    }
    if (modules.size() > static_cast<std::size_t>(ProgramArea::kMaxModules)) {
        LOG_ERROR("[Program::setCodeEntry] thread {} has {} modules, more than {}", name, modules.size(),
                  ProgramArea::kMaxModules);
        return ResultCode::Failed;
    }
    CodeBlockHeader header;
    header.name = name.toUtf8();
    // The zero byte that buildCodeBlocks adds behind the text is not counted, and loadCodeFromPLC
    // relies on that when it derives the text's length from this field.
    header.blockSize = ProgramArea::kCodeHeaderBytes + text.size();
    header.enable = enable;
    header.type = type;
    header.runTime = runTime;
    // Newlines only, the same measure loadCodeFromPLC holds the text against. For "a\nb" this is
    // 1, where the helper lineCount gives 2.
    header.lineCount = static_cast<std::uint16_t>(text.count('\n'));
    // The module limit checked above keeps the index inside the fixed array. Entries past the
    // given modules keep their empty name, which readers take as unused.
    for (std::size_t i = 0; i < modules.size(); ++i) {
        header.modules[i] = modules[i];
    }
    // Text and header change under one lock, so a reader that pairs the two maps by slot does not
    // meet a new text with an old header.
    QMutexLocker lock(&mutex_);
    codeText_[slot] = text;
    codeInfo_[slot] = header;
    return ResultCode::Success;
}

std::vector<QByteArray> Program::buildCodeBlocks() const {
    QMutexLocker lock(&mutex_);
    std::vector<QByteArray> blocks;
    for (const auto& info : codeInfo_) {
        const auto text = codeText_.find(info.first);
        // A header without its text makes no block, and isCodeSynced likewise leaves it out of the
        // digest.
        if (text == codeText_.end()) {
            continue;
        }
        QByteArray block;
        toBytes(info.second.toRecord(), block);
        block.append(text->second);
        // The closing zero goes out with the block but lies beyond blockSize, so a later load
        // reads the text without it.
        block.append('\0');
        blocks.push_back(block);
    }
    // Filling up with all-zero headers overwrites what an earlier, larger program left in the
    // remaining blocks. Such a header has no name and block size 0, which loadCodeFromPLC takes
    // for a slot never written.
    while (blocks.size() < static_cast<std::size_t>(ProgramArea::kCodeSlots)) {
        blocks.emplace_back(ProgramArea::kCodeHeaderBytes, '\0');
    }
    return blocks;
}

// Joins the texts in slot order and compares their digest with the controller's. Names, run
// settings and module ranges are not part of it, so a change to those alone leaves the digest the
// same. As a side effect md5Code_ is set to the digest of the texts held now.
bool Program::isCodeSynced() {
    QByteArray joined;
    {
        QMutexLocker lock(&mutex_);
        for (const auto& info : codeInfo_) {
            const auto text = codeText_.find(info.first);
            if (text != codeText_.end()) {
                joined.append(text->second);
            }
        }
        md5Code_ = md5Hex(joined);
    }
    return checkMD5(ProgramArea::kCodeDigestRegister, md5Hex(joined));
}

// Does nothing when the digests already agree. Otherwise the order is fixed: blank the
// controller's digest, write the blocks, write the new digest.
int Program::SyncCodeToPLC() {
    const std::vector<QByteArray> blocks = buildCodeBlocks();
    if (isCodeSynced()) {
        return ResultCode::Success;
    }
    // Taken with the blocks: the digest written last is the one of the texts written.
    const QString digest = codeDigest();
    // The old digest goes first: blocks written under it would make a mix of two programs look
    // like the old one, and a download that stops part way must leave the code unsynchronised.
    const QByteArray blank(static_cast<int>(ProgramArea::kDigestBytes), ' ');
    const int voided = ProgramLink::write(ProgramArea::kCodeDigestRegister, blank);
    if (voided != ResultCode::Success) {
        LOG_ERROR("[Program::SyncCodeToPLC] voiding the code digest failed, ret = {}", voided);
        return voided;
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const int ret = ProgramLink::write(blockRegister(static_cast<int>(i)), blocks[i]);
        // Stopping here leaves the blank digest in the controller, so the half-written area does
        // not pass for a complete program and the next call writes the blocks again.
        if (ret != ResultCode::Success) {
            return ret;
        }
    }
    LOG_DEBUG("[Program::SyncCodeToPLC] md5Code_ = {};md5Code_,size = {}", digest, digest.size());
    // Reached only after every block was written, so a digest in this register vouches for the
    // whole area.
    return ProgramLink::write(ProgramArea::kCodeDigestRegister, digest.toLatin1());
}

// Passes changed run settings to the controller without sending the code blocks again. Both the
// held digest and the controller's are blanked first; then the single words are written into the
// block headers. The map's key is the thread's slot. The headers held in codeInfo_ are not changed
// here.
int Program::chearMD5Code(const std::map<int, ThreadSyncInfo>& threads) {
    const QString blank(static_cast<int>(ProgramArea::kDigestBytes), QLatin1Char(' '));
    {
        QMutexLocker lock(&mutex_);
        md5Code_ = blank;
    }
    ProgramLink::write(ProgramArea::kCodeDigestRegister, blank.toLatin1());
    LOG_INFO("[Program::chearMD5Var] md5Code_ = {}", blank);
    // Each pair ties a register offset to the ThreadSyncInfo field that belongs there, so the loop
    // below serves all three settings.
    const std::pair<std::uint32_t, std::uint16_t ThreadSyncInfo::*> words[] = {
        {kEnableWord, &ThreadSyncInfo::enable},
        {kRunTimeWord, &ThreadSyncInfo::runTime},
        {kTypeWord, &ThreadSyncInfo::type},
    };
    // The word is the outer loop: the enable words of all threads go out before the first run
    // time, and the run times before the first type. A failed write ends the call with the words
    // before it already changed in the controller.
    for (const auto& word : words) {
        for (const auto& thread : threads) {
            // A slot outside the area would address registers that belong to no code block, so it
            // is passed over and the other threads are still written.
            if (thread.first < 0 || thread.first >= ProgramArea::kCodeSlots) {
                continue;
            }
            const int ret =
                ProgramLink::writeWord(blockRegister(thread.first) + word.first, thread.second.*word.second);
            if (ret != ResultCode::Success) {
                return ret;
            }
        }
    }
    return ResultCode::Success;
}

// Works in three steps: read the headers, check their sizes, then read and check the texts.
// Results collect in local maps and replace the held ones only at the end, so a failure on the way
// changes nothing in memory. The mutex is not held during the reads.
int Program::loadCodeFromPLC(QString* fault) {
    // Cleared at the start, so text found here after a failed call means damaged contents, while a
    // failed register read leaves it empty. The caller may pass null.
    if (fault != nullptr) {
        fault->clear();
    }
    // The headers first, then only the text each one announces: a slot's unused registers are
    // never read.
    std::vector<QByteArray> heads(ProgramArea::kCodeSlots);
    for (int i = 0; i < ProgramArea::kCodeSlots; ++i) {
        const int ret = ProgramLink::read(blockRegister(i), ProgramArea::kCodeHeaderBytes,
                                          heads[static_cast<std::size_t>(i)]);
        if (ret != ResultCode::Success) {
            return ret;
        }
    }
    std::map<int, QByteArray> texts;
    std::map<int, CodeBlockHeader> headers;
    // The headers come from the controller: one that lies about its text refuses the whole area,
    // and the blocks held before stay.
    // The log keeps the numbers; the operator reads what is damaged and what to do.
    const auto refuse = [fault](int code, const QString& why, const QString& shown) {
        LOG_ERROR("[Program::loadCodeFromPLC] {}", why);
        if (fault != nullptr) {
            *fault = shown;
        }
        return code;
    };
    std::vector<CodeBlockHeader> parsed(ProgramArea::kCodeSlots);
    for (int i = 0; i < ProgramArea::kCodeSlots; ++i) {
        const QByteArray& head = heads[static_cast<std::size_t>(i)];
        // fromBytes reads at fixed offsets throughout the header and does not check the length, so
        // a shorter reply must not reach it. The second pass skips the same slots.
        if (head.size() < ProgramArea::kCodeHeaderBytes) {
            continue;
        }
        const CodeBlockHeader header = CodeBlockHeader::fromBytes(head.constData());
        parsed[static_cast<std::size_t>(i)] = header;
        if (header.name.isEmpty() && header.blockSize == 0) {
            continue;  // a slot never written
        }
        const QString thread = QString::fromUtf8(header.name);
        // The text ends with its zero byte inside the block.
        if (header.blockSize < ProgramArea::kCodeHeaderBytes ||
            header.blockSize > ProgramArea::kCodeHeaderBytes + ProgramArea::kMaxCodeTextBytes) {
            return refuse(ResultCode::LoadThreadHeaderUnreadable,
                          QStringLiteral("thread %1 (slot %2): block size %3 lies outside its block")
                              .arg(thread)
                              .arg(i)
                              .arg(header.blockSize),
                          threadDamaged(thread));
        }
        // The text sizes are announced in this first pass, before any text is read, so the
        // expected amount is known up front. There may be no progress object.
        if (ProgramLink::TransferProgress* progress = ProgramLink::currentProgress()) {
            progress->expect(static_cast<std::uint64_t>(header.blockSize - ProgramArea::kCodeHeaderBytes));
        }
    }
    for (int i = 0; i < ProgramArea::kCodeSlots; ++i) {
        if (heads[static_cast<std::size_t>(i)].size() < ProgramArea::kCodeHeaderBytes) {
            continue;
        }
        const CodeBlockHeader& header = parsed[static_cast<std::size_t>(i)];
        if (header.name.isEmpty() && header.blockSize == 0) {
            continue;
        }
        const QString thread = QString::fromUtf8(header.name);
        QByteArray text;
        // The first pass refused sizes below the header or above the text limit, so this is not
        // negative and the read stays inside the slot's own block.
        const int textBytes = header.blockSize - ProgramArea::kCodeHeaderBytes;
        if (textBytes > 0) {
            // The text starts right behind the header. The header's length is halved because the
            // address counts registers of two bytes while the length to read is given in bytes.
            const int ret = ProgramLink::read(blockRegister(i) + ProgramArea::kCodeHeaderBytes / 2,
                                              static_cast<std::uint32_t>(textBytes), text);
            if (ret != ResultCode::Success) {
                return ret;
            }
        }
        // The text holds no zero byte: one inside it is the end of a shorter text.
        if (text.contains('\0')) {
            return refuse(ResultCode::LoadThreadHeaderUnreadable,
                          QStringLiteral("thread %1 (slot %2): block size %3 reaches past its text")
                              .arg(thread)
                              .arg(i)
                              .arg(header.blockSize),
                          threadDamaged(thread));
        }
        // A named module shows that a thread exists even when it has no code. With line count 0,
        // no text and one module from 0 to 65535 the slot is kept; without a named module it is
        // left out of the maps.
        const bool namesModules = std::any_of(header.modules.begin(), header.modules.end(),
                                              [](const ModuleEntry& entry) { return !entry.name.isEmpty(); });
        // A thread without text: nothing to load, unless it is a thread of empty modules.
        if (header.lineCount == 0 && !(text.isEmpty() && namesModules)) {
            continue;
        }
        // Only too few newlines are refused. A header that counts 3 lines over a text with 2
        // newlines fails, while one with 4 newlines passes.
        if (text.count('\n') < header.lineCount) {
            return refuse(ResultCode::LoadThreadHeaderUnreadable,
                          QStringLiteral("thread %1 (slot %2): %3 lines counted, its text holds %4")
                              .arg(thread)
                              .arg(i)
                              .arg(header.lineCount)
                              .arg(text.count('\n')),
                          threadDamaged(thread));
        }
        for (const ModuleEntry& entry : header.modules) {
            // Unused entries have no name and are skipped. In a text of 4 lines a module from 2 to
            // 3 holds, and one from 2 to 4 refuses the whole load.
            if (!entry.name.isEmpty() && !rangeHolds(entry.firstLine, entry.lastLine, lineCount(text))) {
                return refuse(ResultCode::LoadModuleUnreadable,
                              QStringLiteral("module %1 of thread %2: lines %3 to %4 lie past the block")
                                  .arg(entry.name, thread)
                                  .arg(entry.firstLine)
                                  .arg(entry.lastLine),
                              QCoreApplication::translate(
                                  "Program", "module %1 of thread %2 is damaged; download the project again")
                                  .arg(entry.name, thread));
            }
        }
        texts[i] = text;
        headers[i] = header;
    }
    // Only here, with every slot checked, is the lock taken. Both maps are replaced whole, so
    // threads held before that the controller does not have are gone afterwards.
    QMutexLocker lock(&mutex_);
    codeText_ = std::move(texts);
    codeInfo_ = std::move(headers);
    return ResultCode::Success;
}

// Names come in slot order, without those of unnamed blocks. The result is true even when the list
// stays empty.
bool Program::getThreadNames(QStringList& names) const {
    names.clear();
    QMutexLocker lock(&mutex_);
    for (const auto& info : codeInfo_) {
        if (!info.second.name.isEmpty()) {
            names.append(QString::fromUtf8(info.second.name));
        }
    }
    return true;
}

// False means the slot holds no entry. A slot whose header has an empty name still gives true.
bool Program::getThreadName(int slot, QString& name) const {
    name.clear();
    QMutexLocker lock(&mutex_);
    const auto found = codeInfo_.find(slot);
    if (found == codeInfo_.end()) {
        return false;
    }
    name = QString::fromUtf8(found->second.name);
    return true;
}

// Names are compared as UTF-8 bytes, the form the header keeps. If two slots share a name, the
// lower slot answers. When nothing matches, the three outputs keep the caller's values.
bool Program::getThreadInfo(const QString& thread, std::uint16_t& type, std::uint16_t& runTime,
                            std::uint16_t& enable) const {
    const QByteArray wanted = thread.toUtf8();
    QMutexLocker lock(&mutex_);
    for (const auto& info : codeInfo_) {
        if (info.second.name == wanted) {
            type = info.second.type;
            runTime = info.second.runTime;
            enable = info.second.enable;
            return true;
        }
    }
    return false;
}

// True with an empty list means the thread exists but has no named module; false means there is no
// such thread.
bool Program::getModuleNames(const QString& thread, QStringList& names) const {
    names.clear();
    const QByteArray wanted = thread.toUtf8();
    QMutexLocker lock(&mutex_);
    for (const auto& info : codeInfo_) {
        if (info.second.name == wanted) {
            for (const ModuleEntry& entry : info.second.modules) {
                if (!entry.name.isEmpty()) {
                    names.append(entry.name);
                }
            }
            return true;
        }
    }
    return false;
}

// Gives the slot as well, so getModuleCode can fetch the text that belongs to the entry. A thread
// of the right name without the module does not end the search; later slots are still looked at.
// On false the outputs are untouched.
bool Program::findModule(const QString& thread, const QString& module, int& slot, int& firstLine,
                         int& lastLine) const {
    const QByteArray wanted = thread.toUtf8();
    QMutexLocker lock(&mutex_);
    for (const auto& info : codeInfo_) {
        if (info.second.name != wanted) {
            continue;
        }
        for (const ModuleEntry& entry : info.second.modules) {
            if (entry.name == module) {
                slot = info.first;
                firstLine = entry.firstLine;
                lastLine = entry.lastLine;
                return true;
            }
        }
    }
    return false;
}

// Cuts a module's lines, first to last inclusive, out of its thread's text. findModule takes
// mutex_ itself, so this method locks only after it has returned. On false the caller's text is
// left as it was.
bool Program::getModuleCode(const QString& thread, const QString& module, QByteArray& text) const {
    int slot = 0;
    int first = 0;
    int last = 0;
    if (!findModule(thread, module, slot, first, last)) {
        return false;
    }
    QByteArray code;
    {
        QMutexLocker lock(&mutex_);
        const auto found = codeText_.find(slot);
        if (found != codeText_.end()) {
            code = found->second;
        }
    }
    // The entry may come from the controller: its lines must lie within the text.
    const auto firstLine = static_cast<std::uint16_t>(first);
    const auto lastLine = static_cast<std::uint16_t>(last);
    if (!rangeHolds(firstLine, lastLine, lineCount(code))) {
        return false;
    }
    // An empty module is a success with empty text, which callers can tell from the false of an
    // unknown or unreadable one.
    if (isEmptyRange(firstLine, lastLine)) {
        text.clear();
        return true;
    }
    // The range check ensures that the text has more than `first` lines, so each search finds its
    // newline. Without that, indexOf would give -1 and begin would fall back to 0.
    int begin = 0;
    for (int line = 0; line < first; ++line) {
        begin = code.indexOf('\n', begin) + 1;
    }
    int end = begin;
    for (int line = first; line <= last && end < code.size(); ++line) {
        const int newline = code.indexOf('\n', end);
        end = newline < 0 ? code.size() : newline + 1;
    }
    text = code.mid(begin, end - begin);
    return true;
}

}  // namespace MurakRobot
