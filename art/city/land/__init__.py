"""The backdrop: everything that is the same on every turn."""

from shapely.geometry import box

WIDTH, HEIGHT = 2560, 1440
LEFT, TOP = -320, -180
FRAME = box(LEFT, TOP, LEFT + WIDTH, TOP + HEIGHT)
