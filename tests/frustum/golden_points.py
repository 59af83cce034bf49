#!/usr/bin/env python3
"""Works out the golden frustum points outside the C++ compiler under test.

Python's floats are IEEE doubles with one rounding per operation and no contraction, and
struct's 'f' format rounds to the nearest single. Writes the table that geometry_test.cpp
includes:  python3 golden_points.py > golden_points.inc
"""
import math
import struct
from fractions import Fraction


def single(x):
    return struct.unpack('<f', struct.pack('<f', x))[0]


def bits(x):
    return struct.unpack('<Q', struct.pack('<d', x))[0]


def frustum(m, near, far, hfa, vfa, fl):
    nd, fd = near - 0.001, far + 0.001
    tx = (hfa * 0.5) / (fl * 0.03937)
    ty = (vfa * 0.5) / (fl * 0.03937)
    fw, fh, nw, nh = (single(fd * tx), single(fd * ty), single(nd * tx), single(nd * ty))
    local = [(0, 0, 0), (fw, fh, -fd), (-fw, fh, -fd), (-fw, -fh, -fd), (fw, -fh, -fd),
             (nw, nh, -nd), (-nw, nh, -nd), (-nw, -nh, -nd), (nw, -nh, -nd)]
    out = []
    for x, y, z in local:
        p = (x, y, z, 1.0)
        out.append([((p[0] * m[0][j] + p[1] * m[1][j]) + p[2] * m[2][j]) + p[3] * m[3][j]
                    for j in range(4)])
    return out


def rounded(exact, digits):
    """The Fraction exact (positive) rounded to the nearest number of that many binary digits,
    ties to even: what one x87 rounding at that precision gives."""
    e = math.floor(math.log2(exact))
    e += 1 if Fraction(2) ** (e + 1) <= exact else -1 if Fraction(2) ** e > exact else 0
    scaled = exact * Fraction(2) ** (digits - 1 - e)
    whole = scaled.numerator // scaled.denominator
    rest = scaled - whole
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and whole % 2 == 1):
        whole += 1
    return Fraction(whole) / Fraction(2) ** (digits - 1 - e)


def rounds_otherwise_at_64_bits(a, b):
    """Whether a * b rounded to 64 bits and then to 53 (an x87 product at 64-bit precision,
    stored) differs from a * b rounded once to 53 bits (at 53-bit precision, and in IEEE
    doubles)."""
    exact = Fraction(a) * Fraction(b)
    return rounded(rounded(exact, 64), 53) != rounded(exact, 53)


def rotation_y_then_translate(deg, t):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return [[c, 0, -s, 0], [0, 1, 0, 0], [s, 0, c, 0], [t[0], t[1], t[2], 1]]


IDENTITY = [[1, 0, 0, 0], [0, 1, 0, 0], [0, 0, 1, 0], [0, 0, 0, 1]]
CASES = [
    ('worked example', IDENTITY, (0.1, 1000, 1.417, 0.945, 35)),
    ('rotated and moved', rotation_y_then_translate(30, (12.5, -3.25, 7)), (0.5, 250, 0.98, 0.735, 50)),
    ('projective last column', [[1, 0, 0, 0.25], [0, 2, 0, 0], [0.5, 0, 1, -0.125], [3, 4, 5, 1]],
     (1.0, 10.0, 1.0, 1.0, 24.0)),
    # fl * 0.03937 is subnormal here, so dividing by fl and then by 0.03937 rounds differently.
    ('subnormal focal length', IDENTITY, (0.1, 1000, 1e-307, 1e-307, 2.5e-317)),
    # hfa * 0.5 is below the smallest double and rounds to 0, so tanX and the near and far x are
    # 0; kept wider (as x87 registers do), the quotient would be about 6e-33.
    ('intermediate below the double range', IDENTITY, (0.1, 1000, 5e-324, 1e-290, 1e-290)),
    # x's first product (fw * 5e305, about 2.6e308) overflows to inf and stays there; kept wider,
    # the second product (about -1.5e308) would bring the sum back to about 1e308.
    # far0's x is 514.17010498046875 (the worked example's single-rounded extent) times m[0][0]:
    # the exact product lies just off the midpoint between two doubles, and rounding it first to
    # 64 bits lands on the midpoint, which then rounds to even, the other way. So the x87 product
    # must be made at 53-bit precision, as the draw sets it; at 64 bits this row fails.
    ('double rounding at 64-bit precision', [[1.4164713870209313, 0, 0, 0], [0, 1, 0, 0],
                                              [0, 0, 1, 0], [0, 0, 0, 1]],
     (0.1, 1000, 1.417, 0.945, 35)),
    ('intermediate above the double range',
     [[5e305, 0, 0, 0], [-3e305, 1, 0, 0], [0, 0, 1, 0], [0, 0, 0, 1]],
     (0.1, 1000, 1.417, 1.417, 35)),
]

far0_x = frustum(IDENTITY, 0.1, 1000, 1.417, 0.945, 35)[1][0]
assert rounds_otherwise_at_64_bits(far0_x, 1.4164713870209313), 'the 64-bit row lost its point'

for name, m, v in CASES:
    print('    {"%s",' % name)
    print('     {%s},' % ', '.join('{%s}' % ', '.join(repr(float(e)) for e in row) for row in m))
    print('     %s,' % ', '.join(repr(float(e)) for e in v))
    print('     {')
    for p in frustum(m, *v):
        print('         {%s},' % ', '.join('0x%016XULL' % bits(c) for c in p))
    print('     }},')
