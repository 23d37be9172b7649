#! conditions
1 == 1
1 == 1 and 2 > 1
and
== 1
Here == 1
1 ==
