#pragma once

// How every area accessor reads and writes its variable; included by the area sources only.

#include <cstring>
#include <string>

#include "robotlink/areatypes.h"
#include "robotlink/cmdmgr.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"

namespace MurakRobot {
namespace Area {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the image holds little-endian values, copied as they are");

// The variable's value as the status image holds it now; zeros before the first reload.
template <int Row>
Var<Row> readVariable(Robot* robot) {
    using V = Variable<Row>;
    constexpr const RegisterRow& row = V::row;
    Var<Row> out{};
    CmdMgr* mgr = robot ? robot->cmdMgr() : nullptr;
    if (!mgr) {
        return out;
    }
    if constexpr (V::isText) {
        char field[row.size];
        mgr->readImage(row.offset, row.size, field);
        out.assign(field, strnlen(field, row.size));
    } else if constexpr (row.isArray()) {
        out.resize(row.count);
        mgr->readImage(row.offset, row.size, out.data());
    } else {
        mgr->readImage(row.offset, row.size, &out);
    }
    return out;
}

// Queues one command that sets the variable; an array longer than the variable is refused.
template <int Row>
int writeVariable(Robot* robot, const Var<Row>& value) {
    using V = Variable<Row>;
    constexpr const RegisterRow& row = V::row;
    static_assert(row.group != 0, "status values are never written");
    if constexpr (row.isArray() && !V::isText) {
        if (value.size() > static_cast<std::size_t>(row.count)) {
            return ResultCode::CmdValueTooLong;
        }
    }
    CmdMgr* mgr = robot ? robot->cmdMgr() : nullptr;
    if (!mgr) {
        return ResultCode::Failed;
    }
    return mgr->setVariable(std::string(row.name), value, row.group);
}

}  // namespace Area
}  // namespace MurakRobot

#define MURAK_DEFINE_GETTER(Class, Suffix, name)                              \
    ::MurakRobot::Area::Var<MURAK_ROW(name)> Class::get##Suffix() const {     \
        return ::MurakRobot::Area::readVariable<MURAK_ROW(name)>(robot_);     \
    }
#define MURAK_DEFINE_ACCESSORS(Class, Suffix, name)                                          \
    int Class::set##Suffix(const ::MurakRobot::Area::Var<MURAK_ROW(name)>& value) {          \
        return ::MurakRobot::Area::writeVariable<MURAK_ROW(name)>(robot_, value);            \
    }                                                                                        \
    MURAK_DEFINE_GETTER(Class, Suffix, name)
