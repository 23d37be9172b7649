#! declared conditions
b
i
i >= n
X0 != b
f == b
