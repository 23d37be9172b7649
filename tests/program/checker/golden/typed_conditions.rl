#! declared
Func main()
If i == 1 and f > 1.5 Then
Endif
If b Then
Endif
If X0 == Y0 or b != X1 Then
Endif
If A[1,2] == n Then
Endif
If i Then
Endif
If i == b Then
Endif
If b == i Then
Endif
If s == 1 Then
Endif
If P1 == 1 Then
Endif
If b > X0 Then
Endif
If A == 3 Then
Endif
If A[4,1] == 3 Then
Endif
If A[1] == 3 Then
Endif
If A[x,1] == 3 Then
Endif
If V100.VL > 1 Then
Endif
If V100.wrong > 1 Then
Endif
While n < 10 Do
    n = n + 1 ;
Endwhile
WaitCondition X0 == b, TimeMax 500 ;
WaitCondition X0 == i ;
WaitCondition X0 == X1, TimeMax n ;
WaitCondition X0 == X1, TimeMax f ;
Endfunc
