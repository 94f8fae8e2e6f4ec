# The bags: hard suitcases with a pull handle and wheels, duffels, backpacks, a tote and a trunk, in
# several colours. One file holds them all, one node each:
#   - Suitcase, DuffelBag, Backpack ride the baggage hall's belt. Their shells are the content materials
#     of the same name, drawn see-through, so the items inside show; they stand upright with their
#     middle at the origin and face -z, the camera.
#   - BagSuitcase, BagDuffel, BagBackpack, BagTote, BagTrunk wait on the dog hall's belt, opaque, with
#     their bottom at the origin.
#   blender -b --factory-startup -P assets/bags.py -- content/models
import os
import sys
from dataclasses import dataclass

sys.path.append(os.path.dirname(os.path.abspath(__file__)))
import rig as R  # noqa: E402
import shapes as S  # noqa: E402

COLOURS = S.content_colours("baggage", "dogs")


def paint(name):
  return R.material(name, COLOURS[name], 0.6)


@dataclass(frozen=True)
class Look:
  """The materials of one bag: its body, a darker panel colour, straps and handles, metal, a bright
  accent (tag, zip)."""
  body: str
  panel: str
  strap: str
  metal: str
  accent: str


@dataclass(frozen=True)
class Frame:
  """Where a bag is built: w, h, d its size and `bottom` the height of its underside."""
  w: float
  h: float
  d: float
  bottom: float

  def y(self, share):
    """The height `share` of the way up the bag."""
    return self.bottom + self.h * share


def suitcase(f, look, lying=False):
  """A hard shell with ribs on the front, a zip line round the edge, corner guards, a pull handle on
  top and wheels below. Lying, it rests on its back with the carry handle up and wheels at the end."""
  mid = f.y(0.5)
  body, panel, strap = paint(look.body), paint(look.panel), paint(look.strap)
  metal, accent = paint(look.metal), paint(look.accent)
  pieces = [S.box((0, mid, 0), (f.w, f.h, f.d), body, round_by=0.28)]
  for x in (-0.28, 0.0, 0.28):
    pieces.append(S.box((x * f.w, mid, -f.d / 2), (0.07 * f.w, 0.8 * f.h, 0.025), panel, round_by=0.4))
  for y in (f.bottom + 0.012, f.bottom + f.h - 0.012):
    pieces.append(S.box((0, y, 0), (f.w * 0.9, 0.03, 0.035), strap, round_by=0.3))
  for x in (-1, 1):
    pieces.append(S.box((x * (f.w / 2 - 0.012), mid, 0), (0.03, f.h * 0.86, 0.035), strap, round_by=0.3))
    for y in (f.bottom + 0.03, f.bottom + f.h - 0.03):
      pieces.append(S.box((x * (f.w / 2 - 0.02), y, -f.d * 0.35), (0.06, 0.06, f.d * 0.35), strap,
                          round_by=0.4))
  top = f.bottom + f.h
  for x in (-0.07, 0.07):
    pieces.append(S.cylinder((x, top + 0.02, 0), 0.011, 0.05, metal, sides=6))
  pieces.append(S.box((0, top + 0.05, 0), (0.19, 0.03, 0.04), strap, round_by=0.45))
  pieces.append(S.box((0.06, top + 0.01, -0.03), (0.05, 0.07, 0.006), accent, round_by=0.0, tilt=(0, 0, 14)))
  if lying:
    wheel_y, wheel_z = f.bottom + 0.025, f.d / 2 - 0.045
    wheels = [(x * (f.w / 2 - 0.05), wheel_y, -wheel_z) for x in (-1, 1)]
  else:
    wheel_y = f.bottom - 0.025
    wheels = [(x * (f.w / 2 - 0.06), wheel_y, z * (f.d / 2 - 0.05)) for x in (-1, 1) for z in (-1, 1)]
  for centre in wheels:
    pieces.append(S.cylinder(centre, 0.028, 0.026, strap, axis="x", sides=8))
    pieces.append(S.cylinder(centre, 0.012, 0.03, metal, axis="x", sides=6))
  return pieces


def duffel(f, look):
  """A soft roll lying along x with dark round ends, bands, a zip along the top and a carry handle."""
  mid = f.y(0.5)
  body, panel, strap = paint(look.body), paint(look.panel), paint(look.strap)
  metal, accent = paint(look.metal), paint(look.accent)
  half_h, half_d = f.h / 2, f.d / 2
  pieces = [S.cylinder((0, mid, 0), half_h, f.w - 0.1, body, axis="x", sides=12, radius2=half_d)]
  for x in (-1, 1):
    pieces.append(S.ball((x * (f.w / 2 - 0.05), mid, 0), (0.1, f.h, f.d), body, segments=10, rings=6))
    pieces.append(S.cylinder((x * (f.w / 2 - 0.01), mid, 0), half_h * 0.62, 0.03, panel, axis="x", sides=10,
                             radius2=half_d * 0.62))
    # The bands wrap round the front too, so they are panel colour: see-through on a bag under the lens.
    pieces.append(S.cylinder((x * f.w * 0.2, mid, 0), half_h * 1.03, 0.045, panel, axis="x", sides=12,
                             radius2=half_d * 1.05))
  top = f.bottom + f.h
  pieces.append(S.box((0, top - 0.002, 0), (f.w * 0.62, 0.012, 0.025), accent, round_by=0.3))
  pieces.append(S.box((f.w * 0.22, top + 0.004, -0.015), (0.022, 0.01, 0.045), metal, round_by=0.3))
  pieces.append(S.ring((0, top, 0), f.w * 0.2, 0.016, strap, axis="z", segments=12, cut_below=0.0))
  pieces.append(S.box((0, top + f.w * 0.2, 0), (0.12, 0.04, 0.045), strap, round_by=0.45))
  return pieces


def backpack(f, look):
  """A rounded pack standing up: a domed top, a front pocket with its zip, a flap with buckles, a
  grab loop, and the shoulder straps on the back."""
  body, panel, strap = paint(look.body), paint(look.panel), paint(look.strap)
  metal, accent = paint(look.metal), paint(look.accent)
  top = f.bottom + f.h
  dome = f.w * 0.35
  pieces = [S.box((0, f.bottom + (f.h - dome) / 2, 0), (f.w, f.h - dome, f.d), body, round_by=0.42),
            S.ball((0, top - dome, 0), (f.w, dome * 2, f.d), body, segments=12, rings=6)]
  front = -f.d / 2
  pocket_h = f.h * 0.34
  pieces.append(S.box((0, f.y(0.24), front - 0.015), (f.w * 0.74, pocket_h, 0.07), panel, round_by=0.45))
  pieces.append(S.box((0, f.y(0.24) + pocket_h / 2 - 0.01, front - 0.05), (f.w * 0.6, 0.012, 0.01), accent,
                      round_by=0.0))
  pieces.append(S.box((0, top - dome * 0.7, front + 0.01), (f.w * 0.8, dome * 0.8, 0.03), panel,
                      round_by=0.4, tilt=(8, 0, 0)))
  for x in (-1, 1):
    pieces.append(S.box((x * f.w * 0.24, top - dome * 1.05, front - 0.03), (0.045, 0.035, 0.015), metal,
                        round_by=0.2))
    pieces.append(S.box((x * f.w * 0.27, f.y(0.48), f.d / 2 + 0.012), (0.055, f.h * 0.76, 0.025), strap,
                        round_by=0.4))
  pieces.append(S.ring((0, top - 0.005, 0), 0.045, 0.012, strap, axis="z", segments=10, cut_below=0.0))
  return pieces


def tote(f, look):
  """An open tote, a little wider at the top, with a rim, a clasp and two arched handles."""
  body, panel, accent = paint(look.body), paint(look.panel), paint(look.accent)
  pieces = [S.box((0, f.y(0.5), 0), (f.w, f.h, f.d), body, round_by=0.3)]
  top = f.bottom + f.h
  pieces.append(S.box((0, top - 0.006, 0), (f.w + 0.012, 0.025, f.d + 0.012), panel, round_by=0.3))
  pieces.append(S.box((0, top - 0.04, -f.d / 2 - 0.004), (0.05, 0.04, 0.01), accent, round_by=0.2))
  for z in (-1, 1):
    pieces.append(S.ring((0, top, z * f.d * 0.3), f.w * 0.22, 0.013, panel, axis="z", segments=12,
                         cut_below=0.0))
  return pieces


def trunk(f, look):
  """A travel trunk: a box with a domed lid, a band, metal corners, a lock and end handles."""
  body, panel, strap = paint(look.body), paint(look.panel), paint(look.strap)
  metal, accent = paint(look.metal), paint(look.accent)
  lid = f.h * 0.22
  pieces = [S.box((0, f.bottom + (f.h - lid) / 2, 0), (f.w, f.h - lid, f.d), body, round_by=0.12),
            S.box((0, f.bottom + f.h - lid / 2, 0), (f.w + 0.012, lid, f.d + 0.012), panel, round_by=0.4)]
  for x in (-0.22, 0.22):
    pieces.append(S.box((x * f.w, f.y(0.5), 0), (0.04, f.h + 0.008, f.d + 0.016), panel, round_by=0.2))
  for x in (-1, 1):
    for y in (f.bottom + 0.025, f.bottom + f.h - 0.025):
      for z in (-1, 1):
        pieces.append(S.box((x * (f.w / 2 - 0.01), y, z * (f.d / 2 - 0.01)), (0.05, 0.05, 0.05), metal,
                            round_by=0.3))
    pieces.append(S.ring((x * (f.w / 2 + 0.004), f.y(0.62), 0), 0.04, 0.01, strap, axis="x", segments=10,
                         cut_below=0.0))
  pieces.append(S.box((0, f.y(0.76), -f.d / 2 - 0.008), (0.055, 0.06, 0.014), accent, round_by=0.25))
  return pieces


SEE_THROUGH = dict(strap="BagTrim", metal="BagBuckle", accent="SafetyStripe")


def dog_look(colour):
  return Look(colour, colour + "Dark", "BagBlack", "BagMetal", "BagZip")


# name, builder, frame, look, extra options
BAGS = [
  ("Suitcase", suitcase, Frame(0.52, 0.72, 0.26, -0.36), Look("BagSuitcase", "BagSuitcase", **SEE_THROUGH), {}),
  ("DuffelBag", duffel, Frame(0.7, 0.52, 0.3, -0.28), Look("BagDuffel", "BagDuffel", **SEE_THROUGH), {}),
  ("Backpack", backpack, Frame(0.46, 0.74, 0.26, -0.37), Look("BagBackpack", "BagBackpack", **SEE_THROUGH), {}),
  ("BagSuitcase", suitcase, Frame(0.52, 0.34, 0.24, 0.0), dog_look("BagBlue"), {"lying": True}),
  ("BagDuffel", duffel, Frame(0.58, 0.27, 0.27, 0.005), dog_look("BagGreen"), {}),
  ("BagBackpack", backpack, Frame(0.32, 0.48, 0.2, 0.01), dog_look("BagOrange"), {}),
  ("BagTote", tote, Frame(0.42, 0.28, 0.16, 0.0), dog_look("BagPurple"), {}),
  ("BagTrunk", trunk, Frame(0.48, 0.32, 0.26, 0.0), dog_look("BagRed"), {}),
]


def model(name):
  """Builds the named bag (the preview calls this too); bags have no skeleton."""
  _, build, frame, look, options = next(b for b in BAGS if b[0] == name)
  return None, S.solid(name, build(frame, look, **options))


def main():
  folder = R.output_folder()
  R.reset_scene()
  bags = [model(name)[1] for name, *_ in BAGS]
  for bag in bags:
    print(f"{bag.name}: {S.triangles(bag)} triangles")
  R.export_glb(os.path.join(folder, "Bags.glb"), bags)


if __name__ == "__main__":
  main()
