#! operand Int
1.5
