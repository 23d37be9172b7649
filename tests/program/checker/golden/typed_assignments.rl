#! declared
Func main()
i = 1 ;
i = n * 2 + A[2,3] ;
f = f / 2.0 + i ;
i = 1.5 ;
i = f ;
f = b ;
b = X0 ;
b = true ;
P1 = P2 ;
P1 = i ;
Pa[2] = P1 ;
Pa = P1 ;
A = 1 ;
s = s ;
V100 = V100 ;
Here = P1 ;
x = 1 ;
i = n > 1 ;
For i From 1 To n Step 1 Do
Endfor
For f From 1 To 10 Step 1 Do
Endfor
For i From 1 To f Step 1 Do
Endfor
GetValue HD, 1000, Int, n ;
GetValue HD, 1000, Float, n ;
GetValue HD, 1000, Points, Pa ;
GetValue HD, i, Int, n ;
SetValue M, 1000, Bool, b ;
GetCurCPos P1 ;
GetCurJPos i ;
ClockStop 1, n ;
ClockStop 1, f ;
f = P1.X_J1 ;
i = P1.Cf1 ;
i = P1.X_J1 ;
i = P1.Nope ;
P1.X_J1 = 1.5 ;
P1.Nope = 1.5 ;
Endfunc
