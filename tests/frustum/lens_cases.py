#!/usr/bin/env python3
"""Works out the worked lens cases from the written rules alone, outside the code under test.

The rules: film W = hfa * squeeze, H = vfa (orthographic: W = H = orthographicWidth, A = 1);
with a device aspect D > 0 the width is kept for Horizontal, for Fill when W/H < D and for
Overscan when W/H > D (Hr = W / D), otherwise the height (Wr = H * D); the rectangle is centred
on the film offset; a perspective extent is distance * (edge / ((fl / cameraScale) * 0.03937))
rounded to single, an orthographic one cameraScale * edge rounded (the host's orthographic
window, cameraScale * (offset +- 0.5 * aperture)); far distance = the far display limit when
0 < limit < far clip (never nearer than the near clip), plus 0.001, near distance = near clip -
0.001.

Python's floats are IEEE doubles with one rounding per operation, struct's 'f' rounds to the
nearest single.

  python3 lens_cases.py > lens_cases.inc      the table lens_test.cpp includes
  python3 lens_cases.py --table               the same cases as a Markdown table, with the half
                                              extents at distance 100
"""
import struct
import sys

FILL, HORIZONTAL, VERTICAL, OVERSCAN = 0, 1, 2, 3
FIT_NAMES = {FILL: 'Fill', HORIZONTAL: 'Horizontal', VERTICAL: 'Vertical', OVERSCAN: 'Overscan'}


def single(x):
    return struct.unpack('<f', struct.pack('<f', x))[0]


def bits(x):
    return struct.unpack('<Q', struct.pack('<d', x))[0]


DEFAULT_LENS = dict(fit=FILL, dar=0.0, lsr=1.0, hfo=0.0, vfo=0.0, cs=1.0, ortho=False, ow=30.0,
                    fdl=0.0)
CAMERA = dict(near=0.1, far=1000.0, hfa=1.417, vfa=0.945, fl=35.0)


def rectangle(cam, lens):
    """Returns (right, left, top, bottom) on the film, in inches."""
    if lens['ortho']:
        w, h, cx, cy = lens['ow'], lens['ow'], lens['hfo'], lens['vfo']
    else:
        w, h, cx, cy = cam['hfa'] * lens['lsr'], cam['vfa'], lens['hfo'], lens['vfo']
    d = lens['dar']
    if d > 0:
        a = w / h
        fit = lens['fit'] if lens['fit'] in FIT_NAMES else FILL
        keep_width = (fit == HORIZONTAL or (fit == FILL and a < d) or (fit == OVERSCAN and a > d))
        if keep_width:
            h = w / d
        else:
            w = h * d
    return cx + w / 2, cx - w / 2, cy + h / 2, cy - h / 2


def far_distance(cam, lens):
    far = cam['far']
    limit = lens['fdl']
    if 0 < limit < far:
        far = max(limit, cam['near'])
    return far + 0.001


def extents_at(cam, lens, distance):
    """(right, left, top, bottom) corner extents at one distance, as drawn."""
    r, l, t, b = rectangle(cam, lens)
    if lens['ortho']:
        return tuple(single(lens['cs'] * e) for e in (r, l, t, b))
    depth = (cam['fl'] / lens['cs']) * 0.03937
    return tuple(single(distance * (e / depth)) for e in (r, l, t, b))


def local_points(cam, lens):
    nd, fd = cam['near'] - 0.001, far_distance(cam, lens)
    fr, fl_, ft, fb = extents_at(cam, lens, fd)
    nr, nl, nt, nb = extents_at(cam, lens, nd)
    return [(0.0, 0.0, 0.0), (fr, ft, -fd), (fl_, ft, -fd), (fl_, fb, -fd), (fr, fb, -fd),
            (nr, nt, -nd), (nl, nt, -nd), (nl, nb, -nd), (nr, nb, -nd)]


def case(name, camera=None, **lens):
    cam = dict(CAMERA, **(camera or {}))
    full = dict(DEFAULT_LENS, **lens)
    return name, cam, full


R640 = 640.0 / 480.0  # the film (1.4995) is wider than the device
R169 = 16.0 / 9.0     # the film is narrower than the device
CASES = [
    case('film gate, no resolution'),
    case('Fill, film wider than the device', fit=FILL, dar=R640),
    case('Fill, film narrower than the device', fit=FILL, dar=R169),
    case('Horizontal, film wider', fit=HORIZONTAL, dar=R640),
    case('Horizontal, film narrower', fit=HORIZONTAL, dar=R169),
    case('Vertical, film wider', fit=VERTICAL, dar=R640),
    case('Vertical, film narrower', fit=VERTICAL, dar=R169),
    case('Overscan, film wider', fit=OVERSCAN, dar=R640),
    case('Overscan, film narrower', fit=OVERSCAN, dar=R169),
    case('unknown fit 7 fits as Fill', fit=7, dar=R169),
    case('negative resolution is the film gate', dar=-1.5),
    case('film offset', dar=R169, hfo=0.25, vfo=-0.125),
    case('squeeze 2 with an offset', lsr=2.0, hfo=0.1, vfo=0.05),
    case('camera scale 2', cs=2.0, dar=R640),
    case('orthographic, no resolution', ortho=True, ow=30.0),
    case('orthographic Fill', ortho=True, ow=30.0, fit=FILL, dar=R169),
    case('orthographic Horizontal', ortho=True, ow=30.0, fit=HORIZONTAL, dar=R169),
    case('orthographic Vertical', ortho=True, ow=30.0, fit=VERTICAL, dar=R169),
    case('orthographic Overscan', ortho=True, ow=30.0, fit=OVERSCAN, dar=R169),
    case('orthographic ignores squeeze', ortho=True, ow=12.0, dar=R640, lsr=2.0),
    case('orthographic camera scale 3', ortho=True, ow=12.0, dar=R640, cs=3.0),
    case('orthographic camera scale 0.3, not a power of two', ortho=True, ow=7.0, cs=0.3),
    case('orthographic film offset', ortho=True, ow=12.0, dar=R640, hfo=0.5, vfo=-0.25),
    case('orthographic offset, scale and squeeze', ortho=True, ow=12.0, dar=R640, lsr=2.0,
         hfo=0.5, vfo=0.5, cs=3.0),
    case('far limit below the far clip', fdl=100.0),
    case('far limit equal to the far clip', fdl=1000.0),
    case('far limit above the far clip', fdl=5000.0),
    case('far limit below the near clip', camera=dict(near=2.0), fdl=0.5),
    case('far limit equal to the near clip', camera=dict(near=2.0), fdl=2.0),
]


def lens_literal(lens):
    return '{%d, %r, %r, %r, %r, %r, %s, %r, %r}' % (
        lens['fit'], lens['dar'], lens['lsr'], lens['hfo'], lens['vfo'], lens['cs'],
        'true' if lens['ortho'] else 'false', lens['ow'], lens['fdl'])


def write_inc():
    print('// Generated by lens_cases.py from the written rules; do not edit.')
    for name, cam, lens in CASES:
        print('    {"%s",' % name)
        print('     {%r, %r, %r, %r, %r},' % (cam['near'], cam['far'], cam['hfa'], cam['vfa'],
                                              cam['fl']))
        print('     %s,' % lens_literal(lens))
        print('     {')
        for p in local_points(cam, lens):
            print('         {%s},' % ', '.join('0x%016XULL' % bits(c) for c in p))
        print('     }},')


def write_table():
    print('| case | inputs | Wr x Hr (in) | right, left, top, bottom (in) | '
          'half extents at 100 | far corner 0 (x, y, z) |')
    print('|---|---|---|---|---|---|')
    for name, cam, lens in CASES:
        changed = ['%s %s' % (k, FIT_NAMES.get(v, v) if k == 'fit' else
                              ('%.4f' % v if isinstance(v, float) else v))
                   for k, v in lens.items() if v != DEFAULT_LENS[k]]
        if cam['near'] != CAMERA['near']:
            changed.append('near %g' % cam['near'])
        r, l, t, b = rectangle(cam, lens)
        if lens['ortho']:
            w100, h100 = lens['cs'] * (r - l) / 2, lens['cs'] * (t - b) / 2
        else:
            depth = (cam['fl'] / lens['cs']) * 0.03937
            w100, h100 = 100 * ((r - l) / 2) / depth, 100 * ((t - b) / 2) / depth
        far0 = local_points(cam, lens)[1]
        print('| %s | %s | %.4f x %.4f | %.4f, %.4f, %.4f, %.4f | %.4f x %.4f | %.4f, %.4f, %.4f |'
              % (name, ', '.join(changed) or 'defaults', r - l, t - b, r, l, t, b, w100, h100,
                 far0[0], far0[1], far0[2]))


if __name__ == '__main__':
    if sys.argv[1:] == ['--table']:
        write_table()
    elif sys.argv[1:]:
        sys.exit('usage: lens_cases.py [--table]')
    else:
        write_inc()
