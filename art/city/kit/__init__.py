"""The isometric kit that everything in a city is drawn with."""
