#! other
Func main()
MoveJ Here, Here, Here, Here ;
ArcL Here, Here, Here, Here, Here, Here ;
Endfunc
