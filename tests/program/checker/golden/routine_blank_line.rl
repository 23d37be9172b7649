Func main()

Endfunc
