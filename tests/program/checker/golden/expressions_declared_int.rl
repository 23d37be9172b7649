#! declared expressions Int
i + n * A[3,4]
i + f
b + 1
A + 1
i + 1.5
x + 1
