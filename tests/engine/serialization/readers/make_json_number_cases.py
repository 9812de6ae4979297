#!/usr/bin/env python3
"""Writes json_number_cases.txt: JSON number texts with the values worked out
by Python apart from the reader, one case a line:

    <text> <double bits> <float bits>

Bits are hexadecimal IEEE-754 patterns; "range" means the text lies beyond the
type's range, which the reader refuses as an error. The double is what float()
gives (for an integer text, float() of the integer: "-0" is the integer 0); the
float is that double rounded to single precision. The texts are drawn from a
fixed seed, so the file is the same on every run."""

import random
import struct
import sys
from decimal import Decimal, getcontext

getcontext().prec = 1200


def double_bits(value):
    return struct.unpack("<Q", struct.pack("<d", value))[0]


def expected(text):
    is_integer = not any(c in text for c in ".eE")
    value = float(text)
    if is_integer and value == 0.0:
        value = 0.0  # the integer 0, whatever its sign
    if value in (float("inf"), float("-inf")):
        return "range", "range"
    try:
        single = struct.unpack("<I", struct.pack("<f", value))[0]
        single_text = f"{single:08x}"
    except OverflowError:
        single_text = "range"
    return f"{double_bits(value):016x}", single_text


def exact_midpoint(value):
    """The exact decimal halfway between a positive finite double and the next one up."""
    bits = double_bits(value)
    above = struct.unpack("<d", struct.pack("<Q", bits + 1))[0]
    return (Decimal(value) + Decimal(above)) / 2


def as_text(decimal_value, digits, exponent_letter="e"):
    return f"{decimal_value:.{digits}{exponent_letter}}".replace("e+", "e").replace("E+", "E")


def random_double(rng):
    while True:
        value = struct.unpack("<d", struct.pack("<Q", rng.getrandbits(64)))[0]
        if value == value and value not in (float("inf"), float("-inf")):
            return value


def make_texts(rng):
    texts = []
    for _ in range(1500):
        # Shortest texts of random doubles, and 17 significant digits.
        value = random_double(rng)
        texts.append(repr(value).replace("e+", "e"))
        texts.append(as_text(Decimal(value), 16))
    for _ in range(1200):
        # Halfway between two doubles, exactly and a hair to each side: the
        # cases a wrong rounding gets wrong.
        value = abs(random_double(rng))
        if value == 0.0 or value >= 1.7976931348623157e308:
            continue
        middle = exact_midpoint(value)
        exact = f"{middle:e}".replace("e+", "e")
        if len(exact) <= 100:
            texts.append(exact)
        nudge = middle.adjusted() - 60
        texts.append(as_text(middle + Decimal(10) ** nudge, 60))
        texts.append(as_text(middle - Decimal(10) ** nudge, 60))
    for _ in range(1500):
        # Long mantissas at every exponent, far below and beyond the range too.
        digits = "".join(rng.choice("0123456789") for _ in range(rng.randint(18, 40)))
        mantissa = str(rng.randint(1, 9)) + digits
        point = rng.randint(1, len(mantissa))
        exponent = rng.randint(-380, 340)
        sign = rng.choice(["", "-"])
        letter = rng.choice(["e", "E"])
        texts.append(f"{sign}{mantissa[:point]}.{mantissa[point:]}{letter}{exponent}" if point < len(mantissa)
                     else f"{sign}{mantissa}{letter}{exponent}")
    for _ in range(400):
        # Zeros with exponents and fractions.
        zeros = "0" * rng.randint(0, 30)
        sign = rng.choice(["", "-"])
        exponent = rng.choice([rng.randint(-99999, 99999), rng.randint(-400, 400)])
        texts.append(f"{sign}0.{zeros}0e{exponent}" if zeros else f"{sign}0e{exponent}")
    for _ in range(800):
        # Integers: 32-bit, 64-bit and past 64 bits.
        bits = rng.choice([31, 32, 33, 53, 54, 63, 64, 65, 80, 200])
        value = rng.getrandbits(bits)
        sign = rng.choice(["", "-"])
        texts.append(f"{sign}{value}")
    for _ in range(600):
        # Around the edges: the largest double and float, the smallest
        # denormals, the float denormals.
        edge = rng.choice([
            Decimal("1.7976931348623157e308"), Decimal("1.7976931348623158e308"),
            Decimal(2) ** 1024 - Decimal(2) ** 970, Decimal("4.9406564584124654e-324"),
            Decimal(2) ** -1075, Decimal(2) ** -1074 * 3 / 2, Decimal("2.2250738585072014e-308"),
            Decimal(2) ** 128 - Decimal(2) ** 103, Decimal("3.4028235e38"), Decimal(2) ** -149,
            Decimal(2) ** -150, Decimal(2) ** -126,
        ])
        scale = Decimal(1) + Decimal(rng.randint(-1000, 1000)) * Decimal(10) ** rng.randint(-40, -14)
        sign = rng.choice(["", "-"])
        texts.append(sign + as_text(edge * scale, rng.randint(16, 45), rng.choice(["e", "E"])))
    return texts


def main():
    rng = random.Random(34)
    fixed = [
        "1.444444444444444444e-331", "1.2345678901234567e-330", "0e226", "-0e100", "0E397",
        "2000000000000000000000048e287", "1e309", "-1e309", "1e-400", "-1e-400",
        "1" + "0" * 400, "1" + "0" * 400 + "e-390", "0." + "0" * 400 + "1e400", "-0", "-0.0",
    ]
    lines = []
    for text in fixed + make_texts(rng):
        double_text, float_text = expected(text)
        lines.append(f"{text} {double_text} {float_text}")
    with open(sys.argv[1] if len(sys.argv) > 1 else "json_number_cases.txt", "w") as out:
        out.write("\n".join(lines) + "\n")


main()
