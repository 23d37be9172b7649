Func main()
Elseif 1 == 1 Then
If 1 == 1 Then
Elseif 1 == 1 Then
Endif
Endfunc
