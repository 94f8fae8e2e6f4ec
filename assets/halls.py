# The two halls bags are inspected in, laid out where their scenes read places from:
#   BaggageHall.glb  BaggageBelt: the belt the bags ride, from the scanner on the left to the one on the
#                    right, its plates just under a bag's bottom (0.63); BaggageHall: the floor, the back
#                    wall with its sign and windows, and the two scanner tunnels the belt runs through.
#   DogsHall.glb     DogsRoom: the dog team's room, a pale floor with a yellow working line and a back wall
#                    with a blue band, bone emblems and a paw print, the dog's bed and water bowl; DogsBench: the low belt the dog's bags
#                    wait on, its origin the middle of the belt's top.
#   blender -b --factory-startup -P assets/halls.py -- content/models
import os
import sys

sys.path.append(os.path.dirname(os.path.abspath(__file__)))
import rig as R  # noqa: E402
import shapes as S  # noqa: E402

COLOURS = S.content_colours("baggage", "dogs")


def paint(name):
  return R.material(name, COLOURS[name], 0.75)


def baggage_belt():
  """A cabinet with a kick plate, the rubber deck, plates across it, and steel rails with a stripe."""
  rubber, slat, steel = paint("BeltRubber"), paint("BeltSlat"), paint("BeltSteel")
  pieces = [S.box((0, 0.31, 0), (4.0, 0.5, 0.52), paint("HallPanel"), round_by=0.06),
            S.box((0, 0.035, 0), (4.0, 0.07, 0.55), steel, round_by=0.3),
            S.box((0, 0.59, 0), (4.0, 0.06, 0.6), rubber, round_by=0.3)]
  for i in range(16):
    pieces.append(S.box((-1.875 + 0.25 * i, 0.622, 0), (0.225, 0.008, 0.56), slat, round_by=0.0))
  for z in (-0.33, 0.33):
    pieces.append(S.box((0, 0.615, z), (4.0, 0.1, 0.045), steel, round_by=0.4))
  pieces.append(S.box((0, 0.645, -0.354), (4.0, 0.022, 0.004), paint("SafetyStripe"), round_by=0.0))
  return S.solid("BaggageBelt", pieces)


def scanner(x, inward):
  """A rounded tunnel over the belt: two side walls and a roof, a striped mouth facing the middle with
  a glowing lamp over it, and a curtain of strips; `inward` is the side the mouth faces (+1 or -1)."""
  housing, stripe = paint("ScannerHousing"), paint("SafetyStripe")
  mouth = x + inward * 0.45
  pieces = [S.box((x, 1.02, z), (0.9, 0.94, 0.06), housing, round_by=0.4) for z in (-0.43, 0.43)]
  pieces.append(S.box((x, 1.5, 0), (0.92, 0.1, 0.92), housing, round_by=0.35))
  pieces.append(S.box((mouth, 1.02, -0.43), (0.04, 0.9, 0.07), stripe, round_by=0.3))
  pieces.append(S.box((mouth, 1.02, 0.43), (0.04, 0.9, 0.07), stripe, round_by=0.3))
  pieces.append(S.box((mouth, 1.445, 0), (0.04, 0.04, 0.86), stripe, round_by=0.3))
  pieces.append(S.box((x, 1.3, -0.465), (0.4, 0.06, 0.01), paint("ScreenGlow"), round_by=0.0))
  curtain = paint("ScannerCurtain")
  for i in range(5):
    pieces.append(S.box((mouth - inward * 0.02, 0.98, -0.3 + 0.15 * i), (0.012, 0.5, 0.14), curtain, round_by=0.0))
  return pieces


def baggage_hall():
  wall, panel = paint("HallWall"), paint("HallPanel")
  housing, glow, stripe = paint("ScannerHousing"), paint("ScreenGlow"), paint("SafetyStripe")
  pieces = [S.box((0, -0.01, 0), (10, 0.02, 10), paint("HallFloor"), round_by=0.0),
            S.box((0, 1.5, 0.9), (6, 3, 0.1), wall, round_by=0.0),
            S.box((0, 1.2, 0.84), (6, 0.5, 0.02), panel, round_by=0.0),
            S.box((0, 0.1, 0.84), (6, 0.08, 0.02), stripe, round_by=0.0)]
  for x in (-1.6, 1.6):
    pieces.append(S.box((x, 1.5, 0.82), (0.24, 3, 0.1), panel, round_by=0.2))
  # A band of windows high on the wall, the sky beyond them, split by dark frames.
  window = paint("HallWindow")
  pieces.append(S.box((0, 2.02, 0.845), (6, 0.76, 0.01), window, round_by=0.0))
  for y in (1.62, 2.42):
    pieces.append(S.box((0, y, 0.83), (6, 0.06, 0.04), housing, round_by=0.3))
  for i in range(11):
    pieces.append(S.box((-2.5 + 0.5 * i, 2.02, 0.83), (0.05, 0.78, 0.04), housing, round_by=0.3))
  # The sign over the belt: a dark board with a glowing strip and a suitcase picture.
  pieces += [S.box((0, 1.82, 0.8), (0.9, 0.22, 0.06), housing, round_by=0.3),
             S.box((0.08, 1.82, 0.765), (0.6, 0.11, 0.01), glow, round_by=0.0),
             S.box((-0.33, 1.81, 0.765), (0.1, 0.08, 0.01), stripe, round_by=0.2),
             S.box((-0.33, 1.86, 0.765), (0.04, 0.02, 0.01), stripe, round_by=0.0)]
  return S.solid("BaggageHall", pieces + scanner(-1.0, 1) + scanner(1.0, -1))


def bone_emblem(x, y, z):
  white = paint("DogsBone")
  pieces = [S.cylinder((x, y, z), 0.035, 0.26, white, axis="x", sides=10, radius2=0.01)]
  for dx in (-0.13, 0.13):
    for dy in (-0.04, 0.04):
      pieces.append(S.cylinder((x + dx, y + dy, z), 0.042, 0.02, white, axis="z", sides=12))
  return pieces


def paw_print(x, y, z):
  blue = paint("DogsWallBand")
  pieces = [S.cylinder((x, y - 0.03, z), 0.07, 0.02, blue, axis="z", sides=14, radius2=0.055)]
  for dx, dy in ((-0.085, 0.05), (-0.03, 0.095), (0.03, 0.095), (0.085, 0.05)):
    pieces.append(S.cylinder((x + dx, y + dy, z), 0.03, 0.02, blue, axis="z", sides=10, radius2=0.035))
  return pieces


def dog_bed(x, z):
  """A round blue bed with a cream cushion and a bone toy on it."""
  return [S.cylinder((x, 0.07, z), 0.36, 0.14, paint("DogsWallBand"), sides=12, radius2=0.28),
          S.cylinder((x, 0.1, z), 0.29, 0.1, paint("DogCream"), sides=12, radius2=0.21),
          S.cylinder((x + 0.08, 0.16, z - 0.05), 0.018, 0.14, paint("DogsBone"), axis="x", sides=8),
          S.ball((x + 0.01, 0.16, z - 0.05), (0.05, 0.04, 0.06), paint("DogsBone"), segments=8, rings=4),
          S.ball((x + 0.15, 0.16, z - 0.05), (0.05, 0.04, 0.06), paint("DogsBone"), segments=8, rings=4)]


def water_bowl(x, z):
  return [S.cylinder((x, 0.04, z), 0.13, 0.08, paint("DogsRoller"), sides=14),
          S.cylinder((x, 0.075, z), 0.105, 0.01, paint("DogsWallBand"), sides=14)]


def dogs_room():
  pieces = [S.box((0, -0.01, 0), (10, 0.02, 10), paint("DogsFloor"), round_by=0.0),
            S.box((0, 0.001, -0.3), (10, 0.002, 0.05), paint("DogsFloorLine"), round_by=0.0),
            S.box((0, 1.5, 2.3), (10, 3, 0.1), paint("DogsWall"), round_by=0.0),
            S.box((0, 0.75, 2.24), (10, 0.3, 0.02), paint("DogsWallBand"), round_by=0.0),
            S.box((0, 0.05, 2.24), (10, 0.1, 0.03), paint("DogsWallBand"), round_by=0.0)]
  pieces += bone_emblem(-0.9, 0.75, 2.22) + bone_emblem(0.9, 0.75, 2.22) + paw_print(0, 1.35, 2.24)
  pieces += dog_bed(-1.05, 1.75) + water_bowl(1.05, 1.8)
  return S.solid("DogsRoom", pieces)


def dogs_bench():
  """A low conveyor: a dark frame, the belt with plates, yellow rails and rollers along the front."""
  frame, belt = paint("DogsBenchFrame"), paint("DogsBelt")
  pieces = [S.box((0, -0.06, 0), (4.2, 0.11, 0.72), frame, round_by=0.3),
            S.box((0, -0.004, 0), (4.2, 0.008, 0.62), belt, round_by=0.0)]
  for i in range(20):
    pieces.append(S.box((-1.995 + 0.21 * i, 0.001, 0), (0.012, 0.004, 0.6), frame, round_by=0.0))
  for z in (-0.34, 0.34):
    pieces.append(S.box((0, 0.012, z), (4.2, 0.04, 0.035), paint("DogsRail"), round_by=0.35))
  for x in (-1.5, -0.9, -0.3, 0.3, 0.9, 1.5):
    pieces.append(S.cylinder((x, -0.06, -0.365), 0.038, 0.02, paint("DogsRoller"), axis="z", sides=12))
  return S.solid("DogsBench", pieces)


# Each file and the nodes it holds.
HALLS = {"BaggageHall": {"BaggageBelt": baggage_belt, "BaggageHall": baggage_hall},
         "DogsHall": {"DogsRoom": dogs_room, "DogsBench": dogs_bench}}


def model(name):
  """Builds the named node (the preview calls this too); halls have no skeleton."""
  return None, next(nodes[name] for nodes in HALLS.values() if name in nodes)()


def main():
  folder = R.output_folder()
  for file, builders in HALLS.items():
    R.reset_scene()
    nodes = [build() for build in builders.values()]
    for node in nodes:
      print(f"{node.name}: {S.triangles(node)} triangles")
    R.export_glb(os.path.join(folder, file + ".glb"), nodes)


if __name__ == "__main__":
  main()
