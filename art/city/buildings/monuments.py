"""The crown of each city."""

from svg import spread

from ..kit.architecture import finial, round_colonnade, temple, tholos
from ..kit.colours import BRONZE, GILT, IVORY, MARBLE, PURPLE, RED, ROSE, STONE
from ..kit.nature import blossom, oleander
from ..kit.people import ROBED, WARRIOR, crowd, ranks, statue
from ..kit.props import altar, brazier, flame, shield
from ..kit.geometry import corners, ring
from ..kit.solids import dome, drum, flagstones, left_wall, masonry


def _precinct(pen, width, depth):
    pen.plate(corners(width, depth), STONE, .2)
    flagstones(pen.floor, width, depth, IVORY)


def parthenon(pen, grand):
    _precinct(pen, 112, 164)
    if grand:
        statue(pen.at(-84, 66).scaled(1.3), GILT, ROBED, armed=True)
        temple(pen.at(0, -2), 80, 140, 48, base=3)
        temple(pen.at(88, -52), 28, 42, 20)
        for x in (-48, 50):
            brazier(pen.at(x, 80).scaled(1.2))
        crowd(pen.at(70, 30), 6)
    else:
        temple(pen.at(0, -12), 58, 104, 34, base=3)
        flame(altar(pen.at(0, 66)))
        crowd(pen.at(30, 66), 3)


def ares_shrine(pen, grand):
    _precinct(pen, 150, 150)
    if grand:
        podium = masonry(pen.at(0, -22), 142, 96, 12, STONE)
        for x in spread(-64, 64, 12):
            shield(left_wall(pen.at(0, -22), 96).at(x, 0, 6))
        temple(podium, 124, 72, 44, RED, base=2, wall='#5A2420')
        statue(pen.at(-46, 54).scaled(1.9), GILT, WARRIOR, armed=True)
        ranks(pen.at(22, 54), 6, 2)
    else:
        temple(pen.at(0, -22), 92, 54, 32, RED, base=3, wall='#5A2420')
        statue(pen.at(-40, 46).scaled(1.1), BRONZE, WARRIOR, armed=True)
        flame(altar(pen.at(14, 44)))
    for spot in ((70, 36), (70, 70)):
        brazier(pen.at(*spot).scaled(1.4))


def aphrodite_temple(pen, grand):
    pen.plate(ring(74), IVORY, .2)
    pen.floor.face(ring(68), ROSE, 0)
    pen.floor.face(ring(65), IVORY, 0)
    if grand:
        temple(pen.at(-62, 50), 28, 38, 20, ROSE)
        temple(pen.at(50, -62), 38, 28, 20, ROSE)
        base = pen
        for radius in (58, 54, 50):
            base = drum(base, radius, 3, MARBLE)
        skirt = drum(round_colonnade(base, 46, 38, PURPLE), 48, 10, ROSE, top_radius=28, ribs=.22)
        finial(dome(round_colonnade(skirt, 27, 15, PURPLE), 27, 22, GILT, ribs=.14), 2)
        statue(pen.at(54, 54).scaled(.9), GILT)
    else:
        blossom(pen.at(-48, 36))
        blossom(pen.at(36, -48))
        tholos(pen, 33, 32, ROSE, PURPLE)
        statue(pen.at(44, 44).scaled(.7))
    for spot in ((18, 68), (68, 18)):
        oleander(pen.at(*spot))
