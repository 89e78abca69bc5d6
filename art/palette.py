"""The colours and typefaces that every picture shares."""

INK = '#1E1511'
CLAY = '#CF7438'
LIGHT_CLAY = '#E39A58'
WINE = '#862B20'
PARCHMENT = '#EBD9AE'
IVORY = '#F7EDD3'
GOLD = '#D5A848'
OLIVE = '#7C8447'
SEA = '#1F5266'
SHOAL = '#6FAFA8'
UMBER = '#7A5632'
WHITE = '#FFFFFF'

TITLE_FONT = 'Linux Biolinum O'
