// The I/O pages' words in the controller's variable image: value, remark, function number and
// simulation switch of DO, DI, TPDI and Bool variables. The type code is checked before any
// register access; then the record is located and exactly one register access follows.
#include <QMutexLocker>

#include "app/core/log.h"
#include "program/image/program.h"
#include "program/image/programlink.h"
#include "robotlink/resultcode.h"

namespace MurakRobot {

namespace {
// The image's type codes of the variables these words belong to.
constexpr int kBoolType = 2;
constexpr int kDOType = 11;
constexpr int kDIType = 12;
constexpr int kTPDIType = 14;

// Registers after the record's first one.
constexpr std::uint32_t kValueWord = 28;
// The remark's 20 bytes fill ten registers, 29 to 38, directly before the function word at 39. A
// longer remark would run into that word.
constexpr std::uint32_t kRemark = 29;
constexpr std::uint32_t kFunctionWord = 39;
constexpr std::uint32_t kSimulationWord = 40;
constexpr int kRemarkBytes = 20;

bool isValueType(int type) {
    return type == kBoolType || type == kDOType || type == kDIType || type == kTPDIType;
}
}  // namespace

// Adds the word's offset to the record's start. reg is set even when the lookup fails, so callers
// must look at the result before they use it.
int Program::ioRegister(int type, const QByteArray& name, std::uint32_t offset, std::uint32_t& reg) const {
    std::uint32_t first = 0;
    const int ret = getVarStartAddr(type, name, first);
    reg = first + offset;
    return ret;
}

// `on` starts as false and stays so on every failure, so the returned code is what tells an off
// value from one that could not be read.
int Program::GetIOValue(int type, const QByteArray& name, bool& on) {
    on = false;
    if (!isValueType(type)) {
        LOG_ERROR("[Program::GetIOValue] varType is not DI,DO,TPDI,BOOL; type = {}", type);
        return ResultCode::Failed;
    }
    std::uint32_t reg = 0;
    int ret = ioRegister(type, name, kValueWord, reg);
    if (ret != ResultCode::Success) {
        return ret;
    }
    QByteArray word;
    ret = ProgramLink::read(reg, 2, word);
    // Only the value 1 counts as on; any other word, such as 2, reads as off, and so does a reply
    // that is not exactly two bytes long.
    on = ret == ResultCode::Success && word.size() == 2 && linkbytes::u16At(word.constData()) == 1;
    return ret;
}

int Program::SetIOValue(int type, const QByteArray& name, bool on) {
    if (!isValueType(type)) {
        LOG_ERROR("[Program::GetIOValue] varType is not DI,DO,TPDI,BOOL; type = {}", type);
        return ResultCode::Failed;
    }
    {
        // The lock covers just the name lookup and is released before the record is located and
        // the register written.
        QMutexLocker lock(&mutex_);
        const auto found = m_varTypeString.find(type);
        if (found == m_varTypeString.end()) {
            LOG_ERROR("[Program::SetIOValue] not find type in m_varTypeString");
            return ResultCode::Failed;
        }
        if (found->second.count(name) == 0) {
            LOG_ERROR("[Program::SetIOValue] not find var={} in m_varTypeString", name);
            return ResultCode::Failed;
        }
    }
    std::uint32_t reg = 0;
    const int ret = ioRegister(type, name, kValueWord, reg);
    if (ret != ResultCode::Success) {
        return ret;
    }
    return ProgramLink::writeWord(reg, on ? 1 : 0);
}

namespace {
// The checks SetIOValue makes before its register access; the value word's register in reg.
int valueWordOf(const Program& program, int type, const QByteArray& name, std::uint32_t& reg) {
    if (!isValueType(type)) {
        LOG_ERROR("[Program::GetIOValue] varType is not DI,DO,TPDI,BOOL; type = {}", type);
        return ResultCode::Failed;
    }
    if (!program.knows(type, name)) {
        return ResultCode::Failed;
    }
    std::uint32_t first = 0;
    const int ret = program.getVarStartAddr(type, name, first);
    reg = first + kValueWord;
    return ret;
}
}  // namespace

// A failed check calls done at once, before this method returns, and gives false. After that the
// callback belongs to postWord, whose answer is returned. done may be empty on the failing path.
bool Program::postIOValue(int type, const QByteArray& name, bool on, std::function<void(int result)> done) {
    std::uint32_t reg = 0;
    const int checked = valueWordOf(*this, type, name, reg);
    if (checked != ResultCode::Success) {
        if (done) {
            done(checked);
        }
        return false;
    }
    return ProgramLink::postWord(reg, on ? 1 : 0, std::move(done));
}

// Follows the same path as postIOValue, but the caller names no target state. When a check fails,
// done receives false for the state, which then says nothing about the real value.
bool Program::postIOToggle(int type, const QByteArray& name, std::function<void(int result, bool on)> done) {
    std::uint32_t reg = 0;
    const int checked = valueWordOf(*this, type, name, reg);
    if (checked != ResultCode::Success) {
        if (done) {
            done(checked, false);
        }
        return false;
    }
    return ProgramLink::postToggleWord(reg, std::move(done));
}

// Tells whether the variable is listed under exactly this type; the same name under another type
// does not count. It takes mutex_ itself.
bool Program::knows(int type, const QByteArray& name) const {
    QMutexLocker lock(&mutex_);
    const auto found = m_varTypeString.find(type);
    if (found == m_varTypeString.end()) {
        LOG_ERROR("[Program::SetIOValue] not find type in m_varTypeString");
        return false;
    }
    if (found->second.count(name) == 0) {
        LOG_ERROR("[Program::SetIOValue] not find var={} in m_varTypeString", name);
        return false;
    }
    return true;
}

// Only DO and DI pass here; TPDI and Bool variables, which GetIOValue accepts, are refused before
// any register is touched.
int Program::setIOFunc(int type, const QByteArray& name, std::uint16_t function) {
    if (type != kDOType && type != kDIType) {
        LOG_ERROR("[Program::GetIOValue] varType is not DI,DO; type = {}", type);
        return ResultCode::Failed;
    }
    std::uint32_t reg = 0;
    const int ret = ioRegister(type, name, kFunctionWord, reg);
    if (ret != ResultCode::Success) {
        return ret;
    }
    return ProgramLink::writeWord(reg, function);
}

int Program::setIORemark(int type, const QByteArray& name, const QString& text) {
    if (type != kDOType && type != kDIType && type != kTPDIType) {
        LOG_ERROR("[Program::GetIOValue] varType is not DI,DO,TPDI; type = {}", type);
        return ResultCode::Failed;
    }
    std::uint32_t reg = 0;
    const int ret = ioRegister(type, name, kRemark, reg);
    if (ret != ResultCode::Success) {
        return ret;
    }
    // The cut falls between characters, so it may give less than 20 bytes: seven characters of
    // three bytes make 21 and are cut to 18.
    QByteArray remark = cutUtf8(text.toUtf8(), kRemarkBytes);
    // The zero ends a short remark, so what an older, longer one left behind it is not read as
    // part of the text. A remark of 5 bytes is sent as 6; one of exactly 20 fills the field and
    // goes without a zero.
    if (remark.size() < kRemarkBytes) {
        remark.append('\0');
    }
    return ProgramLink::write(reg, remark);
}

// Writes the simulation switch, 1 or 0, and leaves the value word alone. Only DI is accepted.
int Program::setDISim(int type, const QByteArray& name, bool on) {
    if (type != kDIType) {
        LOG_ERROR("[Program::GetIOValue] varType is not DI; type = {}", type);
        return ResultCode::Failed;
    }
    std::uint32_t reg = 0;
    const int ret = ioRegister(type, name, kSimulationWord, reg);
    if (ret != ResultCode::Success) {
        return ret;
    }
    return ProgramLink::writeWord(reg, on ? 1 : 0);
}

}  // namespace MurakRobot
