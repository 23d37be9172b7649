#! expressions Int
1 + 2
1 +
+ 1
1.5
1 == 1
1 2
<EXP>
x + 1
