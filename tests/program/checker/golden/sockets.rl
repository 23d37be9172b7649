Func main()
SClose 1 ;
SClose 20 ;
SClose -1 ;
SClose ;
SClose 1
SOpenServer 1, 8080, 100 ;
SOpenServer 1, 70000, 100 ;
SOpenServer 1, 8080, 65536 ;
SOpenServer 1 8080, 100 ;
SOpenServer 1, 8080 100 ;
SOpenServer 1, 8080, 100
SOpenServer 1, , 100 ;
SOpenClient 1, 192.168.1.2, 8080, 100 ;
SOpenClient 1, 192.168.1.255, 8080, 100 ;
SOpenClient 1, 192.168.1, 8080, 100 ;
SOpenClient 1, ;
SOpenClient 1, 192.168.1.2 8080, 100 ;
SOpenClient 1, 192.168.1.2, 8080, 70000 ;
SSend 1, "abc" ;
SSend 1, 5 ;
SSend 1 "abc" ;
SSend 1, "abc"
SRcv 1, "abc" ;
SRcv 25, "abc" ;
SSend ;
Endfunc
