Func main()
Goto L5 ;
Label L5 ;
Endfunc
Func open()
Label L6 ;
Goto L6 ;
Goto L7 ;
Label L7 ;
