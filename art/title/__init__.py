"""The title screen's pictures: the view behind the main menu, the clouds that drift over it, and the splash."""

from functools import partial
from importlib import import_module

from jobs import Job

# The families whose drawing this one borrows: a change to them redraws the title too.
BORROWS = ('city', 'interface')
CLOUDS = 5


# Drawing modules are imported late, as the city's are.
def _make(module, *arguments):
    return import_module(f'.{module}', __name__).make(*arguments)


def jobs():
    yield Job(['Pictures/ui/title_backdrop.jpg'], partial(_make, 'backdrop'))
    for number in range(1, CLOUDS + 1):
        yield Job([f'Pictures/ui/title_cloud_{number}.png'], partial(_make, 'clouds', number))
    yield Job(['Pictures/ui/splash.png'], partial(_make, 'splash'))
