Func main()
For i From 1 To 10 Step 1 Do
Endfor
For ;
Goto L1 ;
Goto ;
x = 1 ;
x = 1
= 1 ;
x y ;
Endfunc
