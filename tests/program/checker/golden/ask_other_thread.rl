#! other
Func main()
AskQuestion Here, "a", "b", "c", "d", "e", "f" ;
Endfunc
