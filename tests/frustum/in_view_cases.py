#!/usr/bin/env python3
"""Works out the box-against-frustum cases outside the code under test, in exact arithmetic.

The frustum is the convex hull of its eight corners: the cross-sections at exactly the near and
far clip (the lens's written rule, from lens_cases.py: each extent rounded to single precision),
each axis's extents widened by 1 + padding about the window's centre, taken through the camera
matrix. The box is the convex hull of its eight corners taken through its matrix (divided by w;
with any w <= 0 it is unbounded). Every value is the double the table holds, turned into an exact
fraction, so nothing below is rounded.

- in view: the two hulls have a point in common. Each hull's faces are the planes through three
  of its corners that leave all eight on one side; the intersection is bounded (the frustum is),
  so when it is not empty it has a vertex, where three of the planes meet and every inequality
  holds (equality included: touching is in view). All triples are tried.
- whole: all eight box corners inside every frustum plane.
- corner per plane: kept unless all eight box corners are strictly outside one frustum plane.
- nothing to test is outside and not kept: an empty box (min > max), a not-a-number anywhere, a
  frustum that renders nothing (near not below far, or a perspective near at or behind the eye).
- unbounded (w <= 0 at a corner of a matrix whose last column is not 0, 0, 0, 1): 2, kept.

Each case also notes which kind of axis separates an outside box, found separately: a face
normal of either hull, or only a pair of edges (the cases the corner-per-plane test keeps).

  python3 in_view_cases.py > in_view_cases.inc      the table in_view_test.cpp includes
  python3 in_view_cases.py --table                  the same cases as a Markdown table
"""
import itertools
import math
import os
import sys
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lens_cases  # noqa: E402  the lens's written rule, worked in one place

NAN = float('nan')
IDENTITY = [[1.0, 0.0, 0.0, 0.0], [0.0, 1.0, 0.0, 0.0], [0.0, 0.0, 1.0, 0.0],
            [0.0, 0.0, 0.0, 1.0]]
CAMERA = dict(near=1.0, far=100.0, hfa=1.417, vfa=0.945, fl=35.0)
ORTHO = dict(ortho=True, ow=30.0)


def matmul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(4)) for j in range(4)] for i in range(4)]


def rotation(rx=0.0, ry=0.0, rz=0.0, t=(0.0, 0.0, 0.0)):
    """Row-vector matrix: rotate about x, then y, then z (degrees), then translate."""
    cx, sx = math.cos(math.radians(rx)), math.sin(math.radians(rx))
    cy, sy = math.cos(math.radians(ry)), math.sin(math.radians(ry))
    cz, sz = math.cos(math.radians(rz)), math.sin(math.radians(rz))
    m_x = [[1, 0, 0, 0], [0, cx, sx, 0], [0, -sx, cx, 0], [0, 0, 0, 1]]
    m_y = [[cy, 0, -sy, 0], [0, 1, 0, 0], [sy, 0, cy, 0], [0, 0, 0, 1]]
    m_z = [[cz, sz, 0, 0], [-sz, cz, 0, 0], [0, 0, 1, 0], [0, 0, 0, 1]]
    m = matmul(matmul(m_x, m_y), m_z)
    m[3] = [float(t[0]), float(t[1]), float(t[2]), 1.0]
    return [[float(v) for v in row] for row in m]


def extent(distance, axis, lens=None):
    """A corner extent of the default camera at one distance: 'right' or 'top'."""
    full = dict(lens_cases.DEFAULT_LENS, **(lens or {}))
    r, _, t, _ = lens_cases.extents_at(CAMERA, full, distance)
    return r if axis == 'right' else t


def case(name, centre=None, size=None, rotate=(0.0, 0.0, 0.0), box=None, matrix=None,
         camera_matrix=None, camera=None, padding=0.0, whole=False, **lens):
    """A box of a size centred on centre and rotated, or box=(min, max) with matrix."""
    if box is None:
        half = [s / 2.0 for s in size]
        box = ([-h for h in half], half)
        matrix = rotation(*rotate, t=centre)
    cam_matrix = camera_matrix or IDENTITY
    if camera_matrix is not None and matrix is not None:
        matrix = matmul(matrix, camera_matrix)  # placed in camera space, then into the world
    return dict(name=name, camera=dict(CAMERA, **(camera or {})),
                lens=dict(lens_cases.DEFAULT_LENS, **lens), padding=padding,
                camera_matrix=cam_matrix, box_min=list(box[0]), box_max=list(box[1]),
                matrix=matrix or IDENTITY, whole=whole)


R50, T50 = extent(50.0, 'right'), extent(50.0, 'top')
NEAR0 = (extent(1.0, 'right'), extent(1.0, 'top'))
CAMERA_MATRIX = rotation(20.0, -35.0, 10.0, t=(5.0, 2.0, -3.0))
PROJECTIVE = [[1.0, 0.0, 0.0, 0.0], [0.0, 1.0, 0.0, 0.0], [0.0, 0.0, 1.0, 0.05],
              [0.0, 0.0, -10.0, 1.0]]
PROJECTIVE_FAR = [[1.0, 0.0, 0.0, 0.0], [0.0, 1.0, 0.0, 0.0], [0.0, 0.0, 1.0, 0.05],
                  [0.0, 0.0, -200.0, 1.0]]
PROJECTIVE_THROUGH_W0 = [[1.0, 0.0, 0.0, 0.0], [0.0, 1.0, 0.0, 0.0], [0.0, 0.0, 1.0, 1.0],
                         [0.0, 0.0, -10.0, 1.0]]
# The same 3x3 part, w 10 and 0.1: only the division puts the box in view, or beyond the far clip.
PROJECTIVE_W10 = [[1.0, 0.0, 0.0, 0.0], [0.0, 1.0, 0.0, 0.0], [0.0, 0.0, 1.0, 0.0],
                  [0.0, 0.0, -500.0, 10.0]]
PROJECTIVE_W01 = [[1.0, 0.0, 0.0, 0.0], [0.0, 1.0, 0.0, 0.0], [0.0, 0.0, 1.0, 0.0],
                  [0.0, 0.0, -15.0, 0.1]]
# A w that varies over the world: the rod's image is a hexahedron with no parallel faces.
TILT = [[1.0, 0.0, 0.0, 0.001], [0.0, 1.0, 0.0, 0.0005], [0.0, 0.0, 1.0, 0.0],
        [0.0, 0.0, 0.0, 1.0]]
NAN_W = [[1.0, 0.0, 0.0, 0.0], [0.0, 1.0, 0.0, 0.0], [0.0, 0.0, 1.0, NAN],
         [0.0, 0.0, -10.0, 1.0]]
NAN_MATRIX = [[1.0, 0.0, 0.0, 0.0], [0.0, NAN, 0.0, 0.0], [0.0, 0.0, 1.0, 0.0],
              [0.0, 0.0, -10.0, 1.0]]
# A rod across the corner of the cross-section at 50, 0.3 out along both axes: its ends reach
# past the right and the top planes, only the plane through the rod and the lateral edge parts it.
ROD = dict(centre=(R50 + 0.3, T50 + 0.3, -50.0), size=(6.0, 0.2, 0.2), rotate=(0.0, 0.0, -45.0))
# A square turned 45 degrees beside the same corner, its sides reaching past both planes.
DIAMOND = dict(centre=(R50 + 1.0, T50 + 1.0, -50.0), size=(2.1, 2.1, 0.2), rotate=(0, 0, 45.0))
OFFSET = dict(hfo=0.2)

CASES = [
    case('wholly inside', centre=(0, 0, -10), size=(1, 1, 1)),
    case('wholly inside, whole', centre=(0, 0, -10), size=(1, 1, 1), whole=True),
    case('across the right plane', centre=(5.14, 0, -10), size=(1, 1, 1)),
    case('across the right plane, whole: partial is not whole', centre=(5.14, 0, -10),
         size=(1, 1, 1), whole=True),
    case('beyond the far clip', centre=(0, 0, -105), size=(4, 4, 4)),
    case('behind the camera', centre=(0, 0, 5), size=(2, 2, 2)),
    case('between the eye and the near plane', centre=(0, 0, -0.4), size=(0.5, 0.5, 0.5)),
    case('outside a lateral edge, parted by an edge pair only (kept per plane)', **ROD),
    case('a square turned 45 degrees outside a lateral edge (kept per plane)', **DIAMOND),
    case('the same rod 1.5 further in, across the edge', centre=(R50 - 1.2, T50 - 1.2, -50.0),
         size=(6.0, 0.2, 0.2), rotate=(0.0, 0.0, -45.0)),
    case('touching the far plane from beyond', box=((-1, -1, -102), (1, 1, -100))),
    case('clear of the far plane by 0.001', box=((-1, -1, -102), (1, 1, -100.001))),
    # Its corners reach -100.000000001 only in double precision: single precision (an x87 left at
    # 24 bits) rounds them onto the far plane.
    case('clear of the far plane by 1e-9, through its matrix', box=((-1, -1, -1), (1, 1, 1)),
         matrix=rotation(t=(0.0, 0.0, -101.000000001))),
    case('touching near corner 0 from outside, at one point',
         box=((NEAR0[0], NEAR0[1], -1.0), (NEAR0[0] + 1, NEAR0[1] + 1, 0.0))),
    case('a box holding the whole frustum', centre=(0, 0, -50), size=(300, 300, 300)),
    case('a plank through the frustum, every corner outside', centre=(0, 0, -20),
         size=(200, 1, 1)),
    case('rotated box across the top plane, rotated camera', centre=(0, extent(20.0, 'top'), -20),
         size=(2, 2, 2), rotate=(30, 45, 0), camera_matrix=CAMERA_MATRIX),
    case('rotated camera, the rod outside a lateral edge (kept per plane)',
         camera_matrix=CAMERA_MATRIX, **ROD),
    case('rotated box beyond the left plane', centre=(-30, 0, -40), size=(3, 2, 1),
         rotate=(10, 20, 30)),
    case('orthographic: across the right side', centre=(14, 0, -50), size=(4, 4, 4), **ORTHO),
    case('orthographic: outside its lateral edge (kept per plane)', centre=(16, 16, -50),
         size=(2.1, 2.1, 2.0), rotate=(0, 0, 45.0), **ORTHO),
    case('orthographic: beyond the right side', centre=(20, 0, -50), size=(4, 4, 4), **ORTHO),
    case('orthographic: behind the near plane', centre=(0, 0, 1), size=(1, 1, 1), **ORTHO),
    case('just outside the right plane, no padding', box=((R50 + 0.5, -1, -50.5),
                                                          (R50 + 1.5, 1, -49.5))),
    case('padding 0.1 brings it in', box=((R50 + 0.5, -1, -50.5), (R50 + 1.5, 1, -49.5)),
         padding=0.1),
    case('film offset, padding 0.1 widens about the window centre',
         box=((-20.9, -1, -50.1), (-20.6, 1, -49.9)), padding=0.1, **OFFSET),
    case('film offset, no padding', box=((-20.9, -1, -50.1), (-20.6, 1, -49.9)), **OFFSET),
    case('non-affine matrix, w from 0.95 to 1.05: in view', box=((-1, -1, -1), (1, 1, 1)),
         matrix=PROJECTIVE),
    case('non-affine matrix, w from 0.95 to 1.05: beyond the far clip',
         box=((-1, -1, -1), (1, 1, 1)), matrix=PROJECTIVE_FAR),
    case('non-affine matrix, w 10: in view once divided', box=((-1, -1, -1), (1, 1, 1)),
         matrix=PROJECTIVE_W10),
    case('non-affine matrix, w 0.1: beyond the far clip once divided',
         box=((-1, -1, -1), (1, 1, 1)), matrix=PROJECTIVE_W01),
    case('non-affine matrix: the rod outside a lateral edge (kept per plane)',
         box=((-3.0, -0.1, -0.1), (3.0, 0.1, 0.1)),
         matrix=matmul(rotation(0.0, 0.0, -45.0, t=ROD['centre']), TILT)),
    case('non-affine matrix: the rod across the edge',
         box=((-3.0, -0.1, -0.1), (3.0, 0.1, 0.1)),
         matrix=matmul(rotation(0.0, 0.0, -45.0, t=(R50 - 1.2, T50 - 1.2, -50.0)), TILT)),
    case('non-affine matrix, w from -1 to 3: unbounded', box=((-1, -1, -2), (1, 1, 2)),
         matrix=PROJECTIVE_THROUGH_W0),
    case('non-affine matrix, w from -1 to 3, whole: unbounded', box=((-1, -1, -2), (1, 1, 2)),
         matrix=PROJECTIVE_THROUGH_W0, whole=True),
    case('empty box: min above max on x', box=((1, -1, -11), (0, 1, -9))),
    case('not a number in the box', box=((NAN, -1, -11), (1, 1, -9))),
    case('not a number in the matrix', box=((-1, -1, -1), (1, 1, 1)), matrix=NAN_MATRIX),
    case('not a number in the matrix\'s w column', box=((-1, -1, -1), (1, 1, 1)), matrix=NAN_W),
    case('near beyond far renders nothing', centre=(0, 0, -50), size=(4, 4, 4),
         camera=dict(near=100.0, far=1.0)),
    case('not a number in the camera renders nothing', centre=(0, 0, -50), size=(4, 4, 4),
         camera=dict(near=NAN)),
]


def q(v):
    return Fraction(v)


def is_nan(v):
    return v != v


def frustum_corners(c):
    cam, lens, p = c['camera'], c['lens'], q(c['padding'])
    corners = []
    for distance in (cam['near'], cam['far']):
        r, l, t, b = [q(e) for e in lens_cases.extents_at(cam, lens, distance)]
        gx, gy = (r - l) / 2 * p, (t - b) / 2 * p
        r, l, t, b = r + gx, l - gx, t + gy, b - gy
        for x, y in ((r, t), (l, t), (l, b), (r, b)):
            corners.append(transform((x, y, q(-distance)), c['camera_matrix'])[:3])
    return corners


def transform(p, m):
    row = list(p) + [Fraction(1)]
    return [sum(row[i] * q(m[i][j]) for i in range(4)) for j in range(4)]


def box_corners(c):
    """The eight corners in the world, homogeneous (w not divided)."""
    lo, hi = c['box_min'], c['box_max']
    return [transform((q(x), q(y), q(z)), c['matrix'])
            for x in (lo[0], hi[0]) for y in (lo[1], hi[1]) for z in (lo[2], hi[2])]


def sub(a, b):
    return [a[i] - b[i] for i in range(3)]


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def dot(a, b):
    return sum(a[i] * b[i] for i in range(3))


def hull_planes(points):
    """(n, d) with n.x <= d for every point, one per face of the hull, outward."""
    planes = set()
    for a, b, c in itertools.combinations(points, 3):
        n = cross(sub(b, a), sub(c, a))
        if n == [0, 0, 0]:
            continue
        d = dot(n, a)
        side = [dot(n, p) - d for p in points]
        if all(s <= 0 for s in side):
            planes.add(normalized(n, d))
        elif all(s >= 0 for s in side):
            planes.add(normalized([-v for v in n], -d))
    if len(planes) < 4:
        sys.exit('in_view_cases.py: a flat hull; the vertex search needs solids')
    return sorted(planes)


def normalized(n, d):
    scale = max(abs(v) for v in n)
    return tuple(v / scale for v in n), d / scale


def solve3(planes):
    (a, ad), (b, bd), (c, cd) = planes
    det = dot(a, cross(b, c))
    if det == 0:
        return None
    # Cramer's rule for n_i . x = d_i.
    return [(ad * cross(b, c)[k] + bd * cross(c, a)[k] + cd * cross(a, b)[k]) / det
            for k in range(3)]


def common_point(planes):
    for triple in itertools.combinations(planes, 3):
        x = solve3(triple)
        if x is not None and all(dot(n, x) <= d for n, d in planes):
            return True
    return False


def parted_by(frustum, box, frustum_planes, box_planes):
    """Which kind of axis separates the two hulls strictly: 'face', 'edge pair' or None."""
    def separates(axis):
        f = [dot(axis, p) for p in frustum]
        b = [dot(axis, p) for p in box]
        return max(f) < min(b) or max(b) < min(f)
    if any(separates(n) for n, _ in frustum_planes + box_planes):
        return 'face'
    edges = lambda pts: [sub(b, a) for a, b in itertools.combinations(pts, 2)]
    if any(separates(cross(e, g)) for e in edges(frustum) for g in edges(box)
           if cross(e, g) != [0, 0, 0]):
        return 'edge pair'
    return None


def work_out(c):
    """(exact 0/1/2, kept by the corner-per-plane test, what parts an outside box)."""
    cam = c['camera']
    values = (c['box_min'] + c['box_max'] + [v for row in c['matrix'] for v in row] +
              [v for row in c['camera_matrix'] for v in row] + list(cam.values()) + [c['padding']])
    if any(is_nan(v) for v in values):
        return 0, False, 'a value that is not a number'
    if any(lo > hi for lo, hi in zip(c['box_min'], c['box_max'])):
        return 0, False, 'an empty box'
    if not (cam['near'] < cam['far'] and (c['lens']['ortho'] or cam['near'] > 0)):
        return 0, False, 'a frustum that renders nothing'
    homogeneous = box_corners(c)
    affine = [row[3] for row in c['matrix']] == [0.0, 0.0, 0.0, 1.0]
    if not affine and any(p[3] <= 0 for p in homogeneous):
        return 2, True, None
    box = [[p[k] / p[3] for k in range(3)] for p in homogeneous]
    frustum = frustum_corners(c)
    frustum_planes = hull_planes(frustum)
    box_planes = hull_planes(box)
    kept = not any(all(dot(n, p) > d for p in box) for n, d in frustum_planes)
    if c['whole']:
        inside = all(dot(n, p) <= d for p in box for n, d in frustum_planes)
        return int(inside), kept, None if inside else 'not whole'
    if common_point(frustum_planes + box_planes):
        return 1, kept, None
    return 0, kept, parted_by(frustum, box, frustum_planes, box_planes)


def literal(v):
    if is_nan(v):
        return 'kNaN'
    return repr(float(v))


def matrix_literal(m):
    return '{%s}' % ', '.join('{%s}' % ', '.join(literal(v) for v in row) for row in m)


def write_inc():
    print('// Generated by in_view_cases.py in exact arithmetic; do not edit.')
    for c in CASES:
        exact, kept, why = work_out(c)
        cam, lens = c['camera'], c['lens']
        print('    {"%s",' % c['name'])
        print('     {%s},' % ', '.join(literal(cam[k]) for k in ('near', 'far', 'hfa', 'vfa', 'fl')))
        print('     %s,' % lens_cases.lens_literal(lens))
        print('     %s,' % literal(c['padding']))
        print('     %s,' % matrix_literal(c['camera_matrix']))
        print('     {%s},' % ', '.join(literal(v) for v in c['box_min']))
        print('     {%s},' % ', '.join(literal(v) for v in c['box_max']))
        print('     %s,' % matrix_literal(c['matrix']))
        print('     %s, %d, %s},  // %s' % ('true' if c['whole'] else 'false', exact,
                                           'true' if kept else 'false',
                                           'outside: ' + why if why else
                                           ('unbounded' if exact == 2 else 'in view')))


def write_table():
    names = {0: 'outside', 1: 'in view', 2: 'unbounded (in view)'}
    print('| case | exact | corner per plane | what decides |')
    print('|---|---|---|---|')
    for c in CASES:
        exact, kept, why = work_out(c)
        print('| %s | %s | %s | %s |' % (c['name'], names[exact], 'kept' if kept else 'culled',
                                        why or ''))


if __name__ == '__main__':
    if sys.argv[1:] == ['--table']:
        write_table()
    elif sys.argv[1:]:
        sys.exit('usage: in_view_cases.py [--table]')
    else:
        write_inc()
