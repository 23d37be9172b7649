#! declared
Func main()
SetDO Y0, true ;
SetDO Y1, false, ConstTime n ;
SetDO Y9, true ;
SetDO X0, true ;
SetDO b, true ;
SetGOut G1, 255 ;
SetGOut Gi1, 255 ;
WaitTime n ;
WaitTime f ;
Velset i ;
Print s ;
Print P1 ;
Print b ;
Error s ;
SOpenServer i, 5000, 100 ;
SSend 1, s ;
SRcv 1, s ;
SRcv 1, i ;
AskQuestion i, s, s, s, s, s, s ;
AskQuestion f, s, s, s, s, s, s ;
Endfunc
