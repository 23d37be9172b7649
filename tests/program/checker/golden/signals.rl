Func main()
SetDO Here, true ;
SetDO Here, false, ConstTime 100 ;
SetDO Here, 1 ;
SetDO Here true ;
SetDO Here, true
SetDO Here, true, ConstTime -5 ;
SetDO Here, true, Const 100 ;
SetDO Here, true ConstTime 100 ;
SetDO Here, true, ConstTime 100
SetDO Here,
SetDO ;
SetDO 5, true ;
SetGOut ;
SetGOut G1, 255 ;
SetGOut Here, 255 ;
SetGOut Here, 256 ;
SetGOut Here, abc ;
SetGOut Here, <EXP> ;
SetGOut Here, 1.5 ;
SetGOut Here 255 ;
SetGOut Here, 255 ,
Endfunc
