"""What round things are decorated with. All is drawn about the origin; angles are degrees clockwise from the top."""

from math import cos, radians, sin, tau

from jobs import picture
from palette import INK, IVORY
from svg import disc, gradient, group, mix, place, polygon, shape, stroke, tag


def centred_picture(name, size, draw, *arguments):
    return picture(name, size, size, lambda: place(size / 2, size / 2, draw(*arguments)))


def polar(radius, angle):
    return radius * sin(radians(angle)), -radius * cos(radians(angle))


def around(radius, count, motif):
    """Repeats a motif on a circle, its top outwards."""
    return [place(*polar(radius, 360 * i / count), motif, turn=360 * i / count) for i in range(count)]


def ring(radius, colour, width, **attributes):
    return disc(0, 0, radius, 'none', stroke=colour, stroke_width=width, **attributes)


def clipped(name, outline, body):
    return [tag('clipPath', outline, id=name), group(body, clip_path=f'url(#{name})')]


def star(radius, waist, rays, light, dark):
    """Each ray is ridged, with a lit and a shaded side."""
    def side(sign, colour):
        return polygon([(0, 0), (0, -radius), polar(waist, sign * 180 / rays)], colour)

    return around(0, rays, [side(-1, light), side(1, dark)])


def leaf(length, fill, **attributes):
    """Points up from its stalk."""
    belly = length * .3
    return shape(f'M0 0Q{-belly} {-length * .45} 0 {-length}Q{belly} {-length * .45} 0 0', fill, **attributes)


def wreath(radius, foliage, stem_colour, pairs, opening=24):
    """Two sprays that rise from the bottom and stop `opening` degrees short of the top."""
    x, y = polar(radius, opening)
    spray = [stroke(f'M0 {radius}A{radius} {radius} 0 0 0 {x} {y}', stem_colour, 1.6),
             place(x, y, foliage, turn=opening - 94)]
    for i in range(pairs):
        angle = opening + (174 - opening) * (i + .3) / (pairs - .7)
        spray += [place(*polar(radius, angle), foliage, turn=angle - 94 + splay) for splay in (-30, 30)]
    return [spray, place(0, 0, spray, flip=True)]


def wave(width, colour):
    """One crest of a running wave, standing on y = 0; neighbours `width` apart join up."""
    crest = 'M-10.3 2V0C-3 0-4-14 5-14C12-14 13-6 8-5.5C5.5-5.3 4.5-7.5 6-9C1-9.5 1 0 10.3 0V2Z'
    return place(0, 0, shape(crest, colour), width / 20)


def running_waves(radius, count, colour):
    return around(radius, count, wave(tau * radius / count, colour))


def metal(name, colour):
    """A paint lit from the upper left."""
    stops = [(0, mix(colour, IVORY, .7)), (.35, colour), (.7, mix(colour, INK, .25)), (1, mix(colour, INK, .45))]
    return gradient('linear', name, stops, x1=.15, y1=0, x2=.85, y2=1)


def glaze(radius):
    """The light and shade that make a flat disc a dome."""
    stops = [(0, IVORY, .2), (.5, IVORY, 0), (.62, INK, 0), (1, INK, .42)]
    return [gradient('radial', 'glaze', stops, cx=.4, cy=.34, r=.72), disc(0, 0, radius, 'url(#glaze)')]


def grain(radius):
    """The mottling of fired clay and hammered bronze."""
    noise = [tag('feTurbulence', type='fractalNoise', baseFrequency=.07, numOctaves=5, seed=4),
             tag('feColorMatrix', values='0 0 0 0 .3  0 0 0 0 .17  0 0 0 0 .07  .36 0 0 0 -.12'),
             tag('feComposite', in2='SourceGraphic', operator='in')]
    return [tag('filter', noise, id='grain', color_interpolation_filters='sRGB'),
            disc(0, 0, radius, INK, filter='url(#grain)')]


def raised(draw, colour, depth=1.5):
    """`draw(colour)` standing proud of its ground."""
    return [place(depth * .7, depth, draw(INK), opacity=.55), draw(colour)]
