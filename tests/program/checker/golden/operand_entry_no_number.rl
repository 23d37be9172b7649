#! operand Int noNumber
5
