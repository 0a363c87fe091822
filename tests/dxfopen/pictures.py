"""LibreCAD's dxf2pdf as a judge of saved drawings: a file drawn as pixels, and
how many pixels two such pictures differ in."""
import os
import subprocess

import matplotlib.image

# The bound of the checks: pictures at 60 dpi that differ in at most 0.5 % of their pixels.
BOUND = 0.005
# What dxf2pdf takes at most for one drawing (the largest of the tests' take 2 s).
TIME = 20


def picture(path, folder):
    """The file as dxf2pdf draws it, fitted to an A4 page, as pixels (None when it
    draws no page, or none within the time: it never ends on a binary file of
    release 12)."""
    os.makedirs(folder, exist_ok=True)
    pdf = os.path.join(folder, os.path.splitext(os.path.basename(path))[0] + ".pdf")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    try:
        subprocess.run(["librecad", "dxf2pdf", "-a", "-p", "297x210", "-t", folder, path],
                       env=env, capture_output=True, timeout=TIME)
    except subprocess.TimeoutExpired:
        return None
    if not os.path.exists(pdf):
        return None
    stem = pdf[:-4]
    subprocess.run(["pdftoppm", "-png", "-r", "60", "-singlefile", pdf, stem], check=True)
    return matplotlib.image.imread(stem + ".png")


def drawn(image):
    return image is not None and (image[..., :3] < 0.9).any()


def differing(before, after):
    """The share of pixels that differ, or None when the pictures differ in size."""
    if before.shape != after.shape:
        return None
    return float((abs(before - after).max(axis=-1) > 0.1).mean())
