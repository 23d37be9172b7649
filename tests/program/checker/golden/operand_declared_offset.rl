#! declared operand Points
OffsetJ(Pa[2],0,0,n,0,0,f)
