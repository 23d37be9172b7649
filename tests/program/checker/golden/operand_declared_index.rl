#! declared operand Points
Pa[4]
