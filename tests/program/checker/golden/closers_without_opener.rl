Func main()
Endif
Endwhile
Endfor
Else
Endfunc
Endfunc
