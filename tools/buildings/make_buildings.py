#!/usr/bin/env python3
"""Draw the buildings of the bases into assets/art/base/. Needs numpy and shapely.

Usage: make_buildings.py [KIND ...]    (every kind when none is named)

Each picture is 280 x 280, with its plot a 260 x 130 diamond centred on (140, 200).
"""

import sys

sys.dont_write_bytecode = True

from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import figures
import forces
import lots
import strategic
import works
from scene import Scene

ART = Path(__file__).resolve().parents[2] / "assets" / "art" / "base"
SOOT_BY_STATE = {"intact": 0, "damaged": 0.1, "ruins": 0.36}

# kind: (the model standing, whole or damaged; the model in ruins)
MODELS = {
    "guns": (forces.guns, forces.guns_ruins),
    "infantry": (forces.infantry, forces.infantry_ruins),
    "tanks": (forces.tanks, forces.tanks_ruins),
    "plane": (forces.plane, forces.plane_ruins),
    "aaguns": (forces.aaguns, forces.aaguns_ruins),
    "airport": (works.airport, works.airport_ruins),
    "warfactory": (works.warfactory, works.warfactory_ruins),
    "barracks": (works.barracks, works.barracks_ruins),
    "powerplant": (works.powerplant, works.powerplant_ruins),
    "mine": (works.mine, works.mine_ruins),
    "techcenter": (strategic.techcenter, strategic.techcenter_ruins),
    "silo": (strategic.silo, strategic.silo_ruins),
    "nuke": (strategic.nuke, strategic.nuke_ruins),
}


def save(scene, folder, name):
    (ART / folder).mkdir(parents=True, exist_ok=True)
    (ART / folder / f"{name}.svg").write_text(scene.svg())


def draw_model(model, kind, side, state):
    scene = Scene(kind, ours=side == "ours", hurt=state != "intact")
    if state == "ruins":
        scene.team = scene.team.burnt()
    with scene.charred(SOOT_BY_STATE[state]):
        model(scene)
    scene.finish()
    save(scene, side, f"{kind}_{state}")


def draw_kind(kind):
    """Write every picture of one kind."""
    if kind == "thief":
        draw_model(figures.thief, kind, "ours", "intact")
        return
    standing, ruins = MODELS[kind]
    for side in ("ours", "enemy"):
        for state in SOOT_BY_STATE:
            draw_model(ruins if state == "ruins" else standing, kind, side, state)
    scene = Scene(kind)
    lots.lot(scene, kind)
    save(scene, "lot", kind)


def main():
    known = [*MODELS, "thief"]
    kinds = sys.argv[1:] or known
    if not set(kinds) <= set(known):
        sys.exit(f"The kinds are: {' '.join(known)}")
    with ProcessPoolExecutor() as pool:
        list(pool.map(draw_kind, kinds))


if __name__ == "__main__":
    main()
