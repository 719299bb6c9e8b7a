slide 4 3
