Func main()
Call sub() ;
Endfunc
Call sub() ;
