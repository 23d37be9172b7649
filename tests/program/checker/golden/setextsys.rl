Func main()
SetExtSys 1, true ;
SetExtSys 2, false ;
SetExtSys 3, true ;
SetExtSys 1 true ;
SetExtSys 1; true ;
SetExtSys 1, on ;
SetExtSys 1, true ,
Endfunc
