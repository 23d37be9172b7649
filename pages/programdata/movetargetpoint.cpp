/*
 * Converts a point's texts into typed fields, lays them out with the way and arch values as one
 * binary record and hands that to the link in a single write. The constructor accepts bad or
 * missing texts as 0, so a caller has to ask isComplete before it sends anything. The element
 * order is spelled out in kindOf, in the constructor and in bytes(), which have to change
 * together.
 */
#include "pages/programdata/movetargetpoint.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <string>

#include "robotlink/basehighinfo.h"
#include "robotlink/igeneralethernet.h"
#include "robotlink/resultcode.h"
#include "robotlink/robot.h"
#include "robotlink/robotlinkholder.h"

namespace {

// Element kinds in record order: six floats, three signed, four unsigned words, five floats.
enum class Kind { Float, Int16, UInt16 };

// The index counts the point's texts, not the record's fields: moveWay lies between texts 12 and
// 13 in the record and has no index here.
Kind kindOf(int element) {
    if (element >= 6 && element <= 8) {
        return Kind::Int16;
    }
    if (element >= 9 && element <= 12) {
        return Kind::UInt16;
    }
    return Kind::Float;
}

// A text must parse and also fit its type: "40000" passes as UInt16 but fails as Int16, which ends
// at 32767. An empty text fails for all three kinds.
bool converts(const QString& text, Kind kind) {
    bool ok = false;
    switch (kind) {
        case Kind::Float:
            text.toFloat(&ok);
            break;
        case Kind::Int16:
            text.toShort(&ok);
            break;
        case Kind::UInt16:
            text.toUShort(&ok);
            break;
    }
    return ok;
}

template <typename T>
void put(QByteArray& bytes, int offset, T value) {
    qToLittleEndian(value, bytes.data() + offset);
}

// The bits pass through an integer of the same size, so the byte order is set without converting
// the value: 1.0 is 0x3F800000 and is stored as 00 00 80 3F.
void putFloat(QByteArray& bytes, int offset, float value) {
    std::uint32_t word = 0;
    std::memcpy(&word, &value, sizeof(word));
    put<std::uint32_t>(bytes, offset, word);
}

}  // namespace

MoveTargetPoint::MoveTargetPoint(const QStringList& values, const std::int16_t& way, const float& arch1,
                                 const float& arch2, const float& limit)
    : moveWay(way), archS(arch1), archE(arch2), limZ(limit) {
    float* const leading[] = {&X_J1, &Y_J2, &Z_J3, &RZ_J4, &RY_J5, &RX_J6};
    std::int16_t* const configs[] = {&Cf1, &Cf4, &Cf6};
    std::uint16_t* const frames[] = {&Hand, &Coord, &User, &Tool};
    float* const axes[] = {&Ext_J1, &Ext_J2, &Ext_J3, &Ext_J4, &Ext_J5};
    // Texts past the 18th are ignored, and fields left without a text keep their initial 0.
    const int count = std::min(static_cast<int>(values.size()), kPointTexts);
    for (int i = 0; i < count; ++i) {
        const QString& text = values.at(i);
        if (i < 6) {
            *leading[i] = text.toFloat();
        } else if (i < 9) {
            *configs[i - 6] = text.toShort();
        } else if (i < 13) {
            *frames[i - 9] = text.toUShort();
        } else {
            *axes[i - 13] = text.toFloat();
        }
    }
}

bool MoveTargetPoint::isComplete(const QStringList& values) {
    if (values.size() != kPointTexts) {
        return false;
    }
    for (int i = 0; i < kPointTexts; ++i) {
        if (!converts(values.at(i), kindOf(i))) {
            return false;
        }
    }
    return true;
}

QByteArray MoveTargetPoint::bytes() const {
    // The groups end at offsets 24, 30, 38, 40 and 72, so the fields fill the array exactly. A new
    // field needs a larger kBytes, or put would write past the end.
    QByteArray out(kBytes, '\0');
    int offset = 0;
    for (float value : {X_J1, Y_J2, Z_J3, RZ_J4, RY_J5, RX_J6}) {
        putFloat(out, offset, value);
        offset += 4;
    }
    for (std::int16_t value : {Cf1, Cf4, Cf6}) {
        put<std::int16_t>(out, offset, value);
        offset += 2;
    }
    for (std::uint16_t value : {Hand, Coord, User, Tool}) {
        put<std::uint16_t>(out, offset, value);
        offset += 2;
    }
    put<std::int16_t>(out, offset, moveWay);
    offset += 2;
    for (float value : {Ext_J1, Ext_J2, Ext_J3, Ext_J4, Ext_J5, archS, archE, limZ}) {
        putFloat(out, offset, value);
        offset += 4;
    }
    return out;
}

int MoveTargetPoint::writeToController(std::uint16_t address, std::uint32_t area) const {
    MurakRobot::Robot* robot = MurakRobot::RobotLinkHolder::getInstance().getRobot();
    if (robot == nullptr) {
        return ResultCode::LinkNotConnected;
    }
    if (robot->baseHighInfo()->getRobMoving() != 0) {
        return ResultCode::Failed;
    }
    MurakRobot::IGeneralEthernet* link = robot->link();
    if (link == nullptr) {
        return ResultCode::LinkNotConnected;
    }
    // The size is passed along because the record holds zero bytes, and a string made from the
    // pointer alone would end at the first one.
    const QByteArray record = bytes();
    return link->WriteRegister(
        address, std::string(record.constData(), static_cast<std::size_t>(record.size())), area);
}
