"""Drawings as LibreCAD's dxf2pdf draws them, at 60 dpi, and how much two such
pictures differ."""
import os
import subprocess

import matplotlib.image


def picture(path, folder):
    """The file as dxf2pdf draws it, fitted to the page, as pixels (None when it
    draws no page)."""
    os.makedirs(folder, exist_ok=True)
    pdf = os.path.join(folder, os.path.splitext(os.path.basename(path))[0] + ".pdf")
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    subprocess.run(["librecad", "dxf2pdf", "-a", "-p", "297x210", "-t", folder, path], env=env,
                   capture_output=True, timeout=120)
    if not os.path.exists(pdf):
        return None
    stem = pdf[:-4]
    subprocess.run(["pdftoppm", "-png", "-r", "60", "-singlefile", pdf, stem], check=True)
    return matplotlib.image.imread(stem + ".png")


def drawn(image):
    return image is not None and (image[..., :3] < 0.9).any()


def differing(before, after):
    """The share of pixels that differ, None when the pictures differ in size."""
    if before.shape != after.shape:
        return None
    return (abs(before - after).max(axis=-1) > 0.1).mean()
