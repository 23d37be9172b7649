Func main()
SetPallet 1, Here, Here, Here, 10, 10 ;
SetPallet 20, Here, Here, Here, Here, 100000, 1 ;
SetPallet 21, Here, Here, Here, 10, 10 ;
SetPallet 1, Here, Here, Here, 0, 10 ;
SetPallet 1, Here, Here, Here, 10, 100001 ;
SetPallet ;
SetPallet 1 Here ;
SetPallet 1, P1, Here, Here, 10, 10 ;
SetPallet 1, Here, Here, Here, 10 10 ;
SetPallet 1, Here, Here, Here, 10, 10
SetPallet 1, Here, Here, Here, , 10 ;
SetPallet 1, OffsetC(Here,0,0,1,0,0,0), Pallet(1,1), Here, 10, 10 ;
SetPallet 1, Here, Here, Here, 10, 10, 3 ;
SetPallet 1, Here, Here, Here, P4, 10, 10
Endfunc
