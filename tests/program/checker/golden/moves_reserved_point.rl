Func main()
MoveJ Here, Here, Here, Here ;
MoveL Here, Here, Here, Here ;
MoveC Here, Here, Here, Here, Here ;
Jump Here, Here, Here, Here, Here ;
JumpL Here, Here, Here, Here, Here ;
JumpJ Here, Here, Here, Here, Here ;
MoveJ Here V100
MoveJ Here,
MoveJ ;
MoveJ P1, Here, Here, Here ;
Jump Here, Here, Here, Here ;
Jump Here, Here, Here, Here,
MoveJ Here, Here, Here, Here
MoveJ Here, Here,
MoveJ Here, Here, Here,
MoveL Here, Here, Here, Here, Singular 2 ;
MoveL Here, Here, Here, Here, Singular 4 ;
MoveL Here, Here, Here, Here, User Here, Singular 0, Till 1 == 1 ;
MoveL Here, Here, Here, Here, Till 1 == 1, Find 2 == 2 ;
MoveL Here, Here, Here, Here, Sense 1 == ;
MoveL Here, Here, Here, Here, ProcessOut Here ;
MoveL Here, Here, Here, Here, Here ;
MoveL Here, Here, Here, Here, PO1 ;
MoveL Here, Here, Here, Here, ;
MoveL Here, Here, Here, Here, User ;
MoveJ OffsetC(Here,0,0,10,0,0,0), Here, Here, Here ;
MoveJ OffsetJ(Here,1.5,0,10,0,0,-2), Here, Here, Here ;
MoveJ OffsetC(Here,0,0,10,0,0), Here, Here, Here ;
MoveJ OffsetC(OffsetC(Here,0,0,0,0,0,0),0,0,10,0,0,0), Here, Here, Here ;
MoveJ Pallet(1,1), Here, Here, Here ;
MoveJ Pallet(21,1), Here, Here, Here ;
MoveJ Pallet(1,0), Here, Here, Here ;
MoveJ OffsetC(Pallet(1,2),0,0,10,0,0,0), Here, Here, Here ;
MoveJ OffsetC(Here,0,0,x,0,0,0), Here, Here, Here ;
Endfunc
