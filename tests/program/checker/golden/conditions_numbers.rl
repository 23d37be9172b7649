Func main()
If 1 == 1 Then
Elseif 2 > 1 and 3 < 4 Then
Else
Endif
While 1 + 2 >= 3 or 1 != 2 Do
Endwhile
If == 1 Then
Endif
If 1 2 Then
Endif
If 1 == 2 == 3 Then
Endif
If <EXP> Then
Endif
If 1 == 1 and Then
Endif
If 1 == 1 Endif
If undeclared Then
Endif
If 1 + == 2 Then
Endif
If 1 == 1 or or 2 == 2 Then
Endif
While 1 == 1 Then
Endwhile
Endfunc
