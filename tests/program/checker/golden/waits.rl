Func main()
WaitTime 100 ;
WaitTime 100
WaitTime ;
WaitTime x ;
WaitTime 1.5 ;
WaitCondition 1 == 1 ;
WaitCondition 1 == 1, TimeMax 500 ;
WaitCondition 1 == 1, TimeMax -5 ;
WaitCondition 1 == 1, TimeMax 500
WaitCondition 1 == 1, TimeMax 500 ; ;
WaitCondition 1 == 1
WaitCondition , TimeMax 5 ;
Endfunc
