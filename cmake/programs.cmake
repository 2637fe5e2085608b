# The game and its tools.
