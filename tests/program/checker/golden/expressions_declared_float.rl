#! declared expressions Float
f * 2.5 + f
f + i
P1
