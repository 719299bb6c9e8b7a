slide 2 4
ccw 4 3
ccw 7 4
