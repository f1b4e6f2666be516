"""Small SVG building blocks shared by the picture families."""
import colorsys
import hashlib


def doc(w, h, body, stretch=False, defs=""):
    """An SVG of w x h units (the aspect it is drawn at)."""
    par = ' preserveAspectRatio="none"' if stretch else ""
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:g}" height="{h:g}" '
            f'viewBox="0 0 {w:g} {h:g}"{par}>{d}{body}</svg>\n')


def hue_of(name, s=0.65, v=0.85):
    h = int(hashlib.md5(name.encode()).hexdigest()[:6], 16) / 0xFFFFFF
    return rgb(h, s, v)


def rgb(h, s, v):
    r, g, b = colorsys.hsv_to_rgb(h % 1.0, max(0, min(1, s)), max(0, min(1, v)))
    return f"#{int(r * 255):02x}{int(g * 255):02x}{int(b * 255):02x}"


def shade(col, f):
    """col (#rrggbb) darker (f < 1) or lighter (f > 1)."""
    r, g, b = (int(col[i:i + 2], 16) for i in (1, 3, 5))
    if f <= 1:
        r, g, b = r * f, g * f, b * f
    else:
        k = f - 1
        r, g, b = r + (255 - r) * k, g + (255 - g) * k, b + (255 - b) * k
    return f"#{int(min(255, r)):02x}{int(min(255, g)):02x}{int(min(255, b)):02x}"


def grey(col):
    r, g, b = (int(col[i:i + 2], 16) for i in (1, 3, 5))
    l = int(0.3 * r + 0.59 * g + 0.11 * b) * 0.75
    return f"#{int(l):02x}{int(l):02x}{int(l):02x}"


def grad(id_, top, bottom, radial=False):
    if radial:
        return (f'<radialGradient id="{id_}" cx="50%" cy="40%" r="60%"><stop offset="0" stop-color="{top}"/>'
                f'<stop offset="1" stop-color="{bottom}"/></radialGradient>')
    return (f'<linearGradient id="{id_}" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def circle(cx, cy, r, fill, stroke=None, sw=0, op=1):
    st = f' stroke="{stroke}" stroke-width="{sw:g}"' if stroke else ""
    o = f' opacity="{op:g}"' if op != 1 else ""
    return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" fill="{fill}"{st}{o}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=0, op=1):
    st = f' stroke="{stroke}" stroke-width="{sw:g}"' if stroke else ""
    o = f' opacity="{op:g}"' if op != 1 else ""
    return f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="{fill}"{st}{o}/>'


def rect(x, y, w, h, fill, rx=0, stroke=None, sw=0, op=1):
    st = f' stroke="{stroke}" stroke-width="{sw:g}"' if stroke else ""
    o = f' opacity="{op:g}"' if op != 1 else ""
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{rx:g}" fill="{fill}"{st}{o}/>'


def path(d, fill, stroke=None, sw=0, op=1, cap=False):
    st = f' stroke="{stroke}" stroke-width="{sw:g}"' if stroke else ""
    if cap:
        st += ' stroke-linecap="round" stroke-linejoin="round"'
    o = f' opacity="{op:g}"' if op != 1 else ""
    return f'<path d="{d}" fill="{fill}"{st}{o}/>'


def poly(points, fill, stroke=None, sw=0, op=1):
    pts = " ".join(f"{x:g},{y:g}" for x, y in points)
    st = f' stroke="{stroke}" stroke-width="{sw:g}" stroke-linejoin="round"' if stroke else ""
    o = f' opacity="{op:g}"' if op != 1 else ""
    return f'<polygon points="{pts}" fill="{fill}"{st}{o}/>'


def line(x1, y1, x2, y2, stroke, sw, op=1):
    o = f' opacity="{op:g}"' if op != 1 else ""
    return (f'<line x1="{x1:g}" y1="{y1:g}" x2="{x2:g}" y2="{y2:g}" stroke="{stroke}" stroke-width="{sw:g}" '
            f'stroke-linecap="round"{o}/>')


def star(cx, cy, r1, r2, n=5, rot=-90):
    import math
    pts = []
    for i in range(n * 2):
        r = r1 if i % 2 == 0 else r2
        a = math.radians(rot + i * 180 / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def group(body, transform):
    return f'<g transform="{transform}">{body}</g>'
