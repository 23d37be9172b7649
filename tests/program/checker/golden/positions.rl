Func main()
GetCurCPos Here ;
GetCurJPos Here ;
GetCurCPos ;
GetCurCPos P1 ;
GetCurJPos Here
Endfunc
