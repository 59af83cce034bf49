#!/usr/bin/env python3
"""Works out the depth-of-field cases from the written rules alone, outside the code under test.

The rules, in centimetres with the focal length and circle of confusion in millimetres:
f = fl / 10, c = coc / 10, N = fStop, s = focusDistance; H = f * f / (N * c) + f; near limit =
s * (H - f) / ((H + s) - 2 * f); far limit = s * (H - f) / (H - s) when s < H, else unbounded;
no limits unless fl, N and c are all positive and s > f. Each rectangle is the frustum's cross-section at
its distance (the lens rules of lens_cases.py at that distance), drawn only when it lies between
the drawn near distance (near clip - 0.001) and the drawn far one (far clip or far display limit,
+ 0.001), both included. Plane draws the focus plane, Range the plane, the near limit and the far
limit, in that order.

  python3 focus_cases.py > focus_cases.inc     the table focus_test.cpp includes
  python3 focus_cases.py --table               the same cases with their figures, as Markdown
"""
import sys

from lens_cases import CAMERA, DEFAULT_LENS, bits, extents_at, far_distance

OFF, PLANE, RANGE = 0, 1, 2
MODE_NAMES = {OFF: 'Off', PLANE: 'Plane', RANGE: 'Range'}
DEFAULT_FOCUS = dict(show=RANGE, s=500.0, n=5.6, coc=0.03)


def depth_of_field(fl, focus):
    """(H, near, far) in cm, far None when unbounded; None when there are no limits."""
    n, coc, s = focus['n'], focus['coc'], focus['s']
    if not (fl > 0 and n > 0 and coc > 0):
        return None
    f = fl / 10.0
    c = coc / 10.0
    if not s > f:
        return None
    h = (f * f) / (n * c) + f
    sharp = s * (h - f)
    near = sharp / ((h + s) - 2.0 * f)
    far = sharp / (h - s) if s < h else None
    return h, near, far


def rectangles(cam, lens, focus):
    """[(what, distance, corners)] of the drawn rectangles, in the drawing's order."""
    if focus['show'] not in (PLANE, RANGE):
        return []
    near_draw, far_draw = cam['near'] - 0.001, far_distance(cam, lens)
    wanted = [('plane', focus['s'])]
    dof = depth_of_field(cam['fl'], focus)
    if focus['show'] == RANGE and dof is not None:
        wanted.append(('near limit', dof[1]))
        if dof[2] is not None:
            wanted.append(('far limit', dof[2]))
    out = []
    for what, d in wanted:
        if near_draw <= d <= far_draw:
            r, l, t, b = extents_at(cam, lens, d)
            out.append((what, d, [(r, t, -d), (l, t, -d), (l, b, -d), (r, b, -d)]))
    return out


def case(name, camera=None, lens=None, **focus):
    return (name, dict(CAMERA, **(camera or {})), dict(DEFAULT_LENS, **(lens or {})),
            dict(DEFAULT_FOCUS, **focus))


DEEP = dict(far=2000.0)
CASES = [
    case('in range: the worked example', camera=DEEP),
    case('Plane: the plane alone', camera=DEEP, show=PLANE),
    case('Off: nothing', camera=DEEP, show=OFF),
    case('focus beyond the hyperfocal distance: unbounded far', camera=dict(far=5000.0), s=1000.0),
    case('focus nearer than the near clip: nothing drawn', camera=dict(near=10.0, far=2000.0),
         s=5.0),
    case('focus beyond the far display limit', camera=DEEP, lens=dict(fdl=400.0)),
    case('focus beyond the far clip', camera=dict(far=1000.0), s=1200.0),
    case('orthographic', camera=DEEP, lens=dict(ortho=True, ow=30.0)),
    case('camera scale 2: the same limits, wider', camera=DEEP, lens=dict(cs=2.0)),
    case('fitted to 16:9 with a film offset', camera=DEEP, lens=dict(dar=16.0 / 9.0, hfo=0.25)),
    case('circle of confusion 0: the plane only', camera=DEEP, coc=0.0),
    case('negative circle of confusion: the plane only', camera=DEEP, coc=-0.03),
    case('f-stop 0: the plane only', camera=DEEP, n=0.0),
    case('focus nearer than the focal length: the plane only', camera=dict(near=1.0), s=3.0),
    case('focus at the near clip', camera=dict(near=10.0, far=2000.0), s=10.0, n=1.4),
    # 40 mm at f/2 with c 0.0625 mm (0.625 / 10, exact in binary): H = 4 * 4 / (2 * 0.0625) + 4 =
    # 132 exactly, so the focus is at the hyperfocal distance to the last bit and the far limit
    # is unbounded: never drawn, even within an infinite far clip.
    case('focus exactly at the hyperfocal distance, an infinite far clip',
         camera=dict(fl=40.0, far=float('inf')), s=132.0, n=2.0, coc=0.625),
    # The drawn bounds are included: the far clip plus its margin, the near clip less its margin,
    # each to the last bit as the drawing computes it.
    case('focus exactly on the drawn far bound', camera=dict(far=1000.0), show=PLANE,
         s=1000.0 + 0.001),
    case('focus exactly on the drawn near bound', camera=dict(near=10.0, far=2000.0), show=PLANE,
         s=10.0 - 0.001),
    # The node's circle of confusion reaches the limits: 0.1 mm against the default 0.03 moves
    # them from 87.9 and 115.3 to 69.4 and 178.9 (the node's Range case in tests/host).
    case('circle of confusion 0.1 mm, focused at 100', camera=DEEP, s=100.0, coc=0.1),
]


def literal(value):
    """A double as C++ reads it back: repr, or HUGE_VAL for an infinity."""
    if value == float('inf'):
        return 'HUGE_VAL'
    return repr(value)


def write_inc():
    print('// Generated by focus_cases.py from the written rules; do not edit.')
    for name, cam, lens, focus in CASES:
        dof = depth_of_field(cam['fl'], focus)
        h, near, far = dof if dof else (0.0, 0.0, 0.0)
        unbounded = dof is not None and far is None
        drawn = rectangles(cam, lens, focus)
        print('    {"%s",' % name)
        print('     {%s},' % ', '.join(literal(cam[k]) for k in ('near', 'far', 'hfa', 'vfa', 'fl')))
        print('     {%d, %r, %r, %r, %r, %r, %s, %r, %r},' % (
            lens['fit'], lens['dar'], lens['lsr'], lens['hfo'], lens['vfo'], lens['cs'],
            'true' if lens['ortho'] else 'false', lens['ow'], lens['fdl']))
        print('     {%d, %r, %r, %r},' % (focus['show'], focus['s'], focus['n'], focus['coc']))
        print('     %s, 0x%016XULL, 0x%016XULL, %s, 0x%016XULL,' % (
            'true' if dof else 'false', bits(h), bits(near), 'true' if unbounded else 'false',
            bits(far if far is not None else 0.0)))
        print('     %d,' % len(drawn))
        print('     {')
        for _, _, corners in drawn:
            print('         {')
            for p in corners:
                print('             {%s},' % ', '.join('0x%016XULL' % bits(v) for v in p))
            print('         },')
        print('     }},')


def write_table():
    print('| case | inputs | H (cm) | near limit (cm) | far limit (cm) | drawn at (cm), '
          'corner 0 (x, y) |')
    print('|---|---|---|---|---|---|')
    for name, cam, lens, focus in CASES:
        dof = depth_of_field(cam['fl'], focus)
        inputs = ['%s, fl %g, f/%g, coc %g, s %g, clips %g-%g' % (
            MODE_NAMES[focus['show']], cam['fl'], focus['n'], focus['coc'], focus['s'],
            cam['near'], cam['far'])]
        inputs += ['%s %g' % (k, v) for k, v in lens.items() if v != DEFAULT_LENS[k]]
        if dof is None:
            h = near = far = 'none'
        else:
            h, near = '%.4f' % dof[0], '%.4f' % dof[1]
            far = 'unbounded' if dof[2] is None else '%.4f' % dof[2]
        drawn = '; '.join('%s %.4f: %.4f, %.4f' % (what, d, c[0][0], c[0][1])
                          for what, d, c in rectangles(cam, lens, focus)) or 'nothing'
        print('| %s | %s | %s | %s | %s | %s |' % (name, ', '.join(inputs), h, near, far, drawn))


if __name__ == '__main__':
    if sys.argv[1:] == ['--table']:
        write_table()
    elif sys.argv[1:]:
        sys.exit('usage: focus_cases.py [--table]')
    else:
        write_inc()
