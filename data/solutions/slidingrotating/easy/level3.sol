cw 5 6
cw 5 6
cw 6 6
cw 6 6
