Func
Endfunc
Func main
Endfunc
Func sub()
