#! operand Points
Here
