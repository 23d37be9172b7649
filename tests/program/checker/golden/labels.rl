Func main()
Label L1 ;
Goto L1 ;
Goto L2 ;
Label L1 ;
Label 1abc ;
Label ;
Label L3
Endfunc
Func sub()
Goto L1 ;
Endfunc
