Func main()
Retry ;
Errorfunc
Retry ;
TryNext ;
Retry
TryNext ; x
Errorfunc
Endfunc
Func sub()
TryNext ;
Errorfunc x
Endfunc
