"""The materials of the city, beside the colours that every picture shares."""

from dataclasses import dataclass

from palette import CLAY, GOLD, IVORY, LIGHT_CLAY, OLIVE, PARCHMENT, SEA, SHOAL, UMBER, WINE

MARBLE = '#FFF8E6'
STONE = '#E6D0A2'
RUBBLE = '#C4AE8C'
ROCK = '#DDBC8A'
SAND = '#F3E3B6'
EARTH = '#E2C892'
CLAY_COURT = '#DDB27A'
LAWN = '#A9B266'
TIMBER = '#A87844'
PLANK = '#D2A064'
BARK = '#5A3E28'
THATCH = '#DDB256'
CELLA = '#8A4030'
SLATE = '#6F6A72'
RED = '#B23A28'
ROSE = '#E08F86'
PURPLE = '#7C3A62'
AZURE = '#3F8296'
BRONZE = '#B9803A'
VERDIGRIS = '#62A08A'
GILT = '#F2C753'
SILVER = '#D9E0E4'
POOL = '#63B8BA'
EMBER = '#F08A30'
DARK = '#4A3024'
SHADE = '#33304A'

PLASTERS = (MARBLE, MARBLE, IVORY, '#FAE4B4')


@dataclass(frozen=True)
class Style:
    """What makes the same building look at home in one city."""

    tiles: tuple = (CLAY, CLAY, '#C25C32', '#DC8646')
    rock: str = ROCK
    accent: str = SEA
    tunics: tuple = (MARBLE, MARBLE, WINE, SEA, CLAY)
