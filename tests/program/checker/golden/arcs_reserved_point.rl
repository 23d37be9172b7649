Func main()
ArcLStart Here, Here, Here, Here, Here, Here ;
ArcL Here, Here, Here, Here, Here, Here ;
ArcLEnd Here, Here, Here, Here, Here, Here, Weave Here ;
ArcCStart Here, Here, Here, Here, Here, Here, Here ;
ArcC Here, Here, Here, Here, Here, Here, Here, Weave Here ;
ArcCEnd Here, Here, Here, Here, Here, Here, Here ;
ArcLStart Here, Here, Here, Here, Here, Here, Weave Here ;
ArcL Here, Here, Here, Here, Here, Here, Wave Here ;
ArcL Here, Here, Here, Here, Here, Here, Weave ;
ArcL Here, Here, Here, Here, Here, Here,
ArcL Here, Here, Here, Here, Here
ArcL Here, Here, Here, Here,
ArcL ;
ArcC Here, Here, Here, Here, Here, Here ;
Endfunc
