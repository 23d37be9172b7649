Func main()
Print "hello" ;
Print 5 ;
Print ;
Print "hello"
Error "stopped" ;
Error 5 ;
Error ;
Velset 50 ;
Velset 0.01 ;
Velset 100 ;
Velset 0 ;
Velset 100.5 ;
Velset 50
Velset ;
ClockStart 1 ;
ClockReset 10 ;
ClockStart 11 ;
ClockStart 0 ;
ClockStart ;
ClockStart 1
ClockStop 1, c ;
ClockStop 11, c ;
ClockStop 1 c ;
ClockStop 1, ;
AskQuestion Here, "a", "b", "c", "d", "e", "f" ;
AskQuestion Here, "a", "b", "c", "d", "e", "f", TimeMax 100 ;
AskQuestion Here, "a", "b", "c", "d", "e" ;
AskQuestion Here, "a", "b", "c", "d", "e", 5 ;
AskQuestion Here, "a", "b", "c", "d", "e", "f", Time 100 ;
AskQuestion Here, "a", "b", "c", "d", "e", "f", TimeMax 100
AskQuestion ;
AskQuestion 5, "a", "b", "c", "d", "e", "f" ;
Endfunc
