slide 2 4
ccw 3 6
