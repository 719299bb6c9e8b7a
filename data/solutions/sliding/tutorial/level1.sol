slide 3 4
