#!/usr/bin/env python3
"""Writes the installer's icon: the program's icon (.ico) with a 16 x 16 image added, made from
its 32 x 32 one. A window's title bar and the taskbar's small icons take 16 x 16; an icon without
it is shrunk there by whoever draws it, pixel by pixel, and the coil's windings come out as
stripes of the wrong colours. Each pixel of the small image is the mean of four of the large one,
weighted by their opacity. An icon with a 16 x 16 image of its own is written as it is.

    installer-icon.py PROGRAM-ICON INSTALLER-ICON
"""
import struct
import sys

ENTRY = struct.Struct("<BBBBHHII")  # width, height, colours, 0, planes, bits, size, offset
BITMAP_HEADER = struct.Struct("<IiiHHIIiiII")


def images_of(icon):
    reserved, kind, count = struct.unpack_from("<HHH", icon)
    if reserved != 0 or kind != 1:
        sys.exit("not an icon file")
    images = []
    for index in range(count):
        entry = ENTRY.unpack_from(icon, 6 + ENTRY.size * index)
        size, offset = entry[6], entry[7]
        images.append((entry, icon[offset : offset + size]))
    return images


def pixels_of(image, side):
    """The BGRA pixels of a 32-bit image as rows from the bottom, as the file holds them."""
    header = BITMAP_HEADER.unpack_from(image)
    if header[0] != BITMAP_HEADER.size or header[1] != side or header[2] != 2 * side:
        sys.exit(f"the {side} x {side} image is no plain 32-bit bitmap")
    if header[4] != 32 or header[5] != 0:
        sys.exit(f"the {side} x {side} image is not 32-bit and uncompressed")
    start = BITMAP_HEADER.size
    return image[start : start + side * side * 4]


def halved(pixels, side):
    small = bytearray()
    for row in range(0, side, 2):
        for column in range(0, side, 2):
            blue = green = red = opacity = 0
            for at in (row * side + column, row * side + column + 1,
                       (row + 1) * side + column, (row + 1) * side + column + 1):
                b, g, r, a = pixels[4 * at : 4 * at + 4]
                blue, green, red, opacity = blue + b * a, green + g * a, red + r * a, opacity + a
            if opacity == 0:
                small += bytes(4)
            else:
                small += bytes((blue // opacity, green // opacity, red // opacity, opacity // 4))
    return bytes(small)


def bitmap_image(pixels, side):
    # The AND mask, one bit a pixel in rows of whole 32-bit words, is left clear: the alpha
    # channel says what is transparent.
    mask = bytes((side + 31) // 32 * 4 * side)
    header = BITMAP_HEADER.pack(BITMAP_HEADER.size, side, 2 * side, 1, 32, 0,
                                len(pixels) + len(mask), 0, 0, 0, 0)
    return header + pixels + mask


def icon_file(images):
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + ENTRY.size * len(images)
    data = b""
    for entry, image in images:
        directory += ENTRY.pack(*entry[:6], len(image), offset + len(data))
        data += image
    return directory + data


def small_image(images):
    large = [image for entry, image in images if entry[0] == 32 and entry[5] == 32]
    if not large:
        sys.exit("the program's icon has no 32-bit 32 x 32 image")
    small = bitmap_image(halved(pixels_of(large[0], 32), 32), 16)
    return (16, 16, 0, 0, 1, 32, len(small), 0), small


def main() -> None:
    if len(sys.argv) != 3:
        sys.exit("usage: installer-icon.py PROGRAM-ICON INSTALLER-ICON")
    with open(sys.argv[1], "rb") as file:
        images = images_of(file.read())
    if not any(entry[0] == 16 for entry, _ in images):
        images.append(small_image(images))
    with open(sys.argv[2], "wb") as file:
        file.write(icon_file(images))


if __name__ == "__main__":
    main()
