MoveJ P1, V100, Z10, T0 ;
// a note
# a hash comment
Func main()
Endfunc
x = 1 ;
