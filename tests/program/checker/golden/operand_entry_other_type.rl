#! operand Speed
5
