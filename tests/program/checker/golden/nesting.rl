Func main()
If 1 == 1 Then
While 1 == 1 Do
If 1 == 1 Then
If 1 == 1 Then
Endif
Endif
Endwhile
Endif
Endfunc
