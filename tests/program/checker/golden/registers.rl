Func main()
GetValue HD, 1000, Int, n ;
GetValue ;
GetValue D, 1000, Int, n ;
GetValue HD 1000, Int, n ;
GetValue HD, 3000, Int, n ;
GetValue HD, 999, Int, n ;
GetValue HD, , Int, n ;
GetValue HD, 1000 Int, n ;
GetValue HD, 1000, Bool, n ;
GetValue M, 1000, Int, n ;
GetValue HD, 1000, Int n ;
SetValue HD, 2999, Float, Here ;
SetValue M, 1000, Bool, Here ;
SetValue M, 1000, Bool, Here
SetValue HD, 1000, Points, Here ; ;
Endfunc
