#! declared
Func main()
MoveJ P1, V100, Z10, Tool0 ;
MoveL Pa[3], V100, Z10, Tool0, User User0, Singular 2, Till X0 == b ;
MoveC P2, P3, V100, Z10, Tool0 ;
Jump P1, V100, Z10, Tool0, Arch1 ;
MoveL OffsetC(P1,0,0,i,0,0,f), V100, Z10, Tool0 ;
MoveL OffsetC(i,0,0,0,0,0,0), V100, Z10, Tool0 ;
MoveL OffsetC(P1,0,0,s,0,0,0), V100, Z10, Tool0 ;
MoveJ i, V100, Z10, Tool0 ;
MoveJ Pa, V100, Z10, Tool0 ;
MoveJ P1, Z10, Z10, Tool0 ;
MoveJ P1, V100, V100, Tool0 ;
MoveJ P1, V100, Z10, User0 ;
Jump P1, V100, Z10, Tool0, Z10 ;
MoveL P1, V100, Z10, Tool0, User Tool0 ;
MoveL P1, V100, Z10, Tool0, Till X0 == i ;
ArcL P1, V100, Z10, Tool0, seam1, weld1, Weave weave1 ;
ArcCEnd P2, P3, V100, Z10, Tool0, seam1, weld1 ;
ArcL P1, V100, Z10, Tool0, weld1, weld1 ;
ArcL P1, V100, Z10, Tool0, seam1, seam1 ;
ArcL P1, V100, Z10, Tool0, seam1, weld1, Weave seam1 ;
SetPallet 1, P1, P2, P3, n, 10 ;
SetPallet i, P1, P2, i, 10, 10 ;
MoveJ Pallet(i,5), V100, Z10, Tool0 ;
MoveJ Pallet(f,5), V100, Z10, Tool0 ;
Endfunc
