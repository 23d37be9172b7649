#pragma once

#include <QString>

// The typing of an operand text of the robot language, which the program model provides; the
// catalogue asks it without depending on the program model.
class OperandTyping {
public:
    virtual ~OperandTyping() = default;
    // The type name of the operand's base variable; baseName receives that variable's name, with
    // its index when keepIndex is set.
    virtual QString getBasePointName(const QString& text, QString& baseName, bool keepIndex) = 0;
};
