#! operand Points
Here Here
