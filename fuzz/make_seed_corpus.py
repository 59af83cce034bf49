#!/usr/bin/env python3
"""Writes the seed corpora of frustum_draw_fuzzer and node_draw_fuzzer in the byte layout of
fuzz_input.h (and, for the node, of node_draw_fuzzer.cpp).

Run from the repository root: fuzz/make_seed_corpus.py. The files are committed; this only
documents how they were made and remakes them if the layout changes.
"""
import math
import os
import struct

SPECIAL = [math.nan, math.inf, -math.inf, 0.0, -0.0, 1.0, -1.0, 0.1, 1000.0, 1.417, 0.945, 35.0,
           0.001, 1e308, -1e308, 5e-324, -5e-324, 1.7976931348623157e308, 2.2250738585072014e-308,
           3.4028234663852886e38, 3.4028235677973366e38, 1e-45]
RAW = 0xFF


def value(v):
    for tag, s in enumerate(SPECIAL):
        if (math.isnan(v) and math.isnan(s)) or (v == s and math.copysign(1, v) == math.copysign(1, s)):
            return bytes([tag])
    return bytes([RAW]) + struct.pack("<d", v)


def style(s):
    if -2 <= s <= 5:
        return bytes([s + 2])
    return bytes([RAW]) + struct.pack("<i", s)


IDENTITY = [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1]
# A camera turned 30 degrees about y and moved to (5, 2, 10).
c, s = math.cos(math.radians(30)), math.sin(math.radians(30))
PLACED = [c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 5, 2, 10, 1]
NODE_NEAR = struct.unpack("<f", struct.pack("<f", 0.1))[0]  # the float attribute's default


def camera(matrix, near, far, hfa, vfa, fl, st):
    return b"".join(value(float(m)) for m in matrix) + b"".join(
        value(float(v)) for v in (near, far, hfa, vfa, fl)) + style(st)


def frustum_seeds():
    seeds = {}
    for st in range(-1, 6):
        seeds[f"worked_example_style{st}"] = camera(IDENTITY, 0.1, 1000, 1.417, 0.945, 35, st)
    seeds["placed_camera_style1"] = camera(PLACED, 0.1, 1000, 1.417, 0.945, 35, 1)
    seeds["unconnected_node_style3"] = camera(IDENTITY, NODE_NEAR, 1000, 0, 0, 0, 3)
    seeds["unconnected_node_style2"] = camera(IDENTITY, NODE_NEAR, 1000, 0, 0, 0, 2)
    seeds["zero_apertures"] = camera(IDENTITY, 0.1, 1000, 0, 0, 35, 1)
    seeds["nan_matrix_entry"] = camera(IDENTITY[:5] + [math.nan] + IDENTITY[6:], 0.1, 1000, 1.417,
                                       0.945, 35, 1)
    seeds["infinite_focal_length"] = camera(IDENTITY, 0.1, 1000, 1.417, 0.945, math.inf, 2)
    seeds["near_beyond_far"] = camera(PLACED, 1000, 0.1, 1.417, 0.945, 35, 1)
    seeds["negative_apertures"] = camera(IDENTITY, -1, -1000, -1.417, -0.945, -35, 2)
    seeds["huge_far"] = camera(IDENTITY, 0.1, 1e308, 1.417, 0.945, 35, 1)
    seeds["subnormal_focal_length"] = camera(IDENTITY, 0.1, 1000, 1.417, 0.945, 5e-324, 1)
    seeds["margin_near"] = camera(IDENTITY, 0.001, 0.001, 1.417, 0.945, 35, 1)
    seeds["projective_matrix"] = camera([1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, -1, 0, 0, 0, 0], 0.1,
                                        1000, 1.417, 0.945, 35, 1)
    seeds["style_int_min"] = camera(IDENTITY, 0.1, 1000, 1.417, 0.945, 35, -2**31)
    return seeds


# node_draw_fuzzer: an operation byte is kind + 5 * attribute, attributes in the node's order.
SET_NODE, SET_CAMERA, CONNECT, DISCONNECT, DRAW = range(5)
MATRIX, NEAR, FAR, HFA, VFA, FL = range(6)
(FILM_FIT, DEVICE_ASPECT, SQUEEZE, H_OFFSET, V_OFFSET, SCALE, ORTHO, ORTHO_WIDTH, FAR_LIMIT,
 FACE_COLOR, FACE_OPACITY) = range(6, 17)


def op(kind, attribute=0, *args):
    return bytes([kind + 5 * attribute]) + b"".join(args)


def set_value(kind, attribute, v, entry=None):
    prefix = bytes([entry]) if attribute == MATRIX else b""
    return op(kind, attribute) + prefix + value(float(v))


def set_color(r, g, b):
    return op(SET_NODE, FACE_COLOR) + value(float(r)) + value(float(g)) + value(float(b))


def connect_lens():
    return b"".join(op(CONNECT, a) for a in range(FILM_FIT, ORTHO_WIDTH + 1))


def draw(st):
    return op(DRAW) + bytes([st])


def connect_all():
    return b"".join(op(CONNECT, a) for a in range(6))


def worked_example(kind):
    return b"".join(set_value(kind, a, v) for a, v in
                    ((NEAR, 0.1), (FAR, 1000), (HFA, 1.417), (VFA, 0.945), (FL, 35)))


def node_seeds():
    seeds = {}
    for st in range(5):
        seeds[f"unconnected_node_style{st}"] = draw(st) + bytes([st])
    seeds["camera_defaults_every_style"] = connect_all() + b"".join(draw(st) for st in range(8))
    seeds["camera_worked_example"] = (connect_all() + worked_example(SET_CAMERA) + draw(1) +
                                      set_value(SET_CAMERA, MATRIX, 5, 12) + bytes([2]))
    seeds["node_worked_example"] = (worked_example(SET_NODE) +
                                    set_value(SET_NODE, MATRIX, -3, 13) + draw(3) + bytes([1]))
    seeds["set_on_connected_is_refused"] = (op(CONNECT, NEAR) + set_value(SET_NODE, NEAR, 7) +
                                            draw(2) + bytes([0]))
    seeds["disconnect_far"] = (connect_all() + worked_example(SET_CAMERA) + op(DISCONNECT, FAR) +
                               draw(1) + op(CONNECT, FAR) + bytes([1]))
    seeds["nan_matrix_through_camera"] = (op(CONNECT, MATRIX) + worked_example(SET_NODE) +
                                          set_value(SET_CAMERA, MATRIX, math.nan, 5) + bytes([1]))
    seeds["huge_far_on_node"] = (worked_example(SET_NODE) + set_value(SET_NODE, FAR, 1e308) +
                                 bytes([2]))
    seeds["subnormal_near_through_camera"] = (connect_all() +
                                              set_value(SET_CAMERA, NEAR, 5e-324) + bytes([1]))
    seeds["near_beyond_far_through_camera"] = (connect_all() + set_value(SET_CAMERA, NEAR, 1000) +
                                               set_value(SET_CAMERA, FAR, 0.1) + bytes([2]))
    seeds["lens_fitted_with_offset"] = (connect_all() + connect_lens() + worked_example(SET_CAMERA) +
                                        set_value(SET_CAMERA, DEVICE_ASPECT, 16 / 9) +
                                        set_value(SET_CAMERA, FILM_FIT, 3) +
                                        set_value(SET_CAMERA, H_OFFSET, 0.25) + draw(2) +
                                        set_value(SET_CAMERA, SQUEEZE, 2) + bytes([3]))
    seeds["lens_orthographic_far_limit"] = (connect_all() + connect_lens() +
                                            set_value(SET_CAMERA, ORTHO, 1) +
                                            set_value(SET_CAMERA, ORTHO_WIDTH, 12) +
                                            set_value(SET_NODE, FAR_LIMIT, 50) + draw(1) +
                                            set_value(SET_NODE, FAR_LIMIT, 0.01) + bytes([3]))
    seeds["lens_face_colour_on_node"] = (worked_example(SET_NODE) + set_color(0.9, 0.1, 0.3) +
                                         set_value(SET_NODE, FACE_OPACITY, 0.5) +
                                         set_value(SET_NODE, SCALE, 2) + bytes([2]))
    seeds["lens_nan_fit_and_scale"] = (connect_all() + set_value(SET_NODE, FILM_FIT, math.nan) +
                                       set_value(SET_NODE, DEVICE_ASPECT, 1.5) +
                                       set_value(SET_NODE, SCALE, 0) + op(CONNECT, SCALE) +
                                       set_value(SET_NODE, SCALE, 3) + bytes([1]))
    # Found by the fuzzer: a near clip that is not a number must not take the far limit with it.
    seeds["lens_far_limit_with_nan_near"] = (worked_example(SET_NODE) +
                                             set_value(SET_NODE, NEAR, math.nan) +
                                             set_value(SET_NODE, FAR_LIMIT, 500) + bytes([3]))
    return seeds


def write(folder, seeds):
    os.makedirs(folder, exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    write("fuzz/corpus/frustum_draw_fuzzer", frustum_seeds())
    write("fuzz/corpus/node_draw_fuzzer", node_seeds())
