#pragma once

#include <QByteArray>
#include <QStringList>
#include <cstdint>

// The target of a move to a stored point: the 18 elements of a Points value and the move
// dialog's way and arch values, as the 72-byte little-endian record the controller reads at the
// register address it publishes. A text that does not convert gives 0 in its field.
class MoveTargetPoint {
public:
    static constexpr int kBytes = 72;
    static constexpr int kPointTexts = 18;

    MoveTargetPoint(const QStringList& values, const std::int16_t& moveWay, const float& archS,
                    const float& archE, const float& limZ);

    // 50002 while the robot moves (nothing written); otherwise the link's register write result.
    int writeToController(std::uint16_t address, std::uint32_t area) const;
    // The record, field by field, in the controller's byte order.
    QByteArray bytes() const;
    // Whether the texts are exactly one point whose every element converts into its field.
    static bool isComplete(const QStringList& values);

    float X_J1 = 0, Y_J2 = 0, Z_J3 = 0, RZ_J4 = 0, RY_J5 = 0, RX_J6 = 0;
    std::int16_t Cf1 = 0, Cf4 = 0, Cf6 = 0;
    std::uint16_t Hand = 0, Coord = 0, User = 0, Tool = 0;
    std::int16_t moveWay = 0;
    float Ext_J1 = 0, Ext_J2 = 0, Ext_J3 = 0, Ext_J4 = 0, Ext_J5 = 0;
    float archS = 0, archE = 0, limZ = 0;
};
