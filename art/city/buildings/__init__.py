"""Every building by its id. Each is drawn by `draw(pen, grand)`, where `grand` asks for the second level."""

from . import crafts, defence, farming, homes, learning, monuments, seafaring, trade

BUILDINGS = {draw.__name__: draw for draw in (
    homes.houses, homes.fountain, homes.baths, homes.dicterion, homes.syssitia,
    farming.farm, farming.granary, farming.olive_press, farming.estates, farming.stables,
    crafts.pottery, crafts.masons, crafts.forge, crafts.sawmill, crafts.silver_mine, crafts.bronze_foundry,
    learning.library, learning.temple, learning.theatre, learning.gymnasium, learning.academy, learning.pnyx,
    learning.odeon, learning.agoge, learning.gerousia,
    trade.stoa, trade.mint, trade.bank,
    seafaring.docks, seafaring.shipyard, seafaring.lighthouse, seafaring.diolkos,
    defence.drill_field, defence.armoury, defence.walls,
    monuments.parthenon, monuments.ares_shrine, monuments.aphrodite_temple,
)}
