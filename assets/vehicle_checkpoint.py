# The vehicle checkpoint as one model: the road with its markings and the turn-off bay, the booth, the
# canopy over the lane, cones, lamps and a tree line on both sides; and the barrier, whose arm turns on
# its "Pivot" node in the barrier's clips.
#   blender -b --factory-startup -P assets/vehicle_checkpoint.py -- content/models
#
# Coordinates are the game's (y up, cars arrive along -z from +z and stop at the origin); the static
# pieces are merged by kind, so the whole place draws in a handful of meshes.
import os
import random
import sys

import bmesh
import bpy
from mathutils import Matrix

sys.path.append(os.path.dirname(os.path.abspath(__file__)))
import cars as C  # noqa: E402
import rig as R  # noqa: E402


def paint(name):
  return R.material(name, C.COLOURS[name])


def boxes(name, entries, parent=None):
  """Boxes [(centre, size, material, bevel), ...] joined into one object, their edges chamfered where asked:
  one cut each keeps the big place light."""
  parts = [C.box(f"{name}{i}", centre, size, paint(mat), bevel=bevel, segments=1)
           for i, (centre, size, mat, bevel) in enumerate(entries)]
  joined = R.join(parts, name)
  joined.parent = parent
  return joined


def flat(centre, size, mat):
  return (centre, size, mat, 0.0)


def round_box(centre, size, mat, bevel=0.04):
  return (centre, size, mat, bevel)


def ground(root):
  """Grass, the lane and the bay, and the kerbs along them."""
  grass = boxes("Ground", [flat((0, -0.02, -10), (140, 0.02, 140), "Grass")], root)
  road = boxes("Road", [flat((0, 0.0, -10), (7.4, 0.01, 110), "Asphalt"),
                        flat((21.5, 0.001, -1.7), (35.5, 0.01, 6.6), "Asphalt")], root)
  kerbs = boxes("Kerbs", [flat((-3.75, 0.07, -10), (0.3, 0.14, 110), "Kerb"),
                          flat((3.75, 0.07, 23.3), (0.3, 0.14, 43.4), "Kerb"),
                          flat((3.75, 0.07, -35.05), (0.3, 0.14, 59.9), "Kerb"),
                          flat((21.5, 0.07, 1.75), (35.5, 0.14, 0.3), "Kerb"),
                          flat((21.5, 0.07, -5.15), (35.5, 0.14, 0.3), "Kerb")], root)
  return [grass, road, kerbs]


def markings(root):
  """Edge lines, the centre dashes, the stop line, yellow hatching before the barrier and arrows."""
  paint_lines = [flat((x, 0.012, -10), (0.14, 0.01, 110), "RoadPaint") for x in (-3.3, 3.3)]
  paint_lines += [flat((0, 0.012, z), (0.14, 0.01, 2.0), "RoadPaint")
                  for z in (30.0, 25.5, 21.0, 16.5, 12.0, 7.5, 3.0, -10.5, -15.0, -19.5, -24.0, -28.5)]
  paint_lines.append(flat((0, 0.013, -2.9), (6.6, 0.01, 0.35), "RoadPaint"))
  hatch = [flat((x, 0.013, -4.3), (0.5, 0.01, 1.6), "RoadYellow") for x in (-2.5, -1.5, -0.5, 0.5, 1.5, 2.5)]
  lines = boxes("Markings", paint_lines + hatch, root)
  arrows = bmesh.new()
  for z in (6.0, 14.0):
    for x in (-1.7, 1.7):
      outline = [(x - 0.12, z + 1.0), (x + 0.12, z + 1.0), (x + 0.12, z - 0.2), (x + 0.4, z - 0.2), (x, z - 0.9),
                 (x - 0.4, z - 0.2), (x - 0.12, z - 0.2)]
      arrows.faces.new([arrows.verts.new(C.B(px, 0.014, pz)) for px, pz in outline])
  for face in arrows.faces:
    face.normal_update()
    if face.normal.z < 0:
      face.normal_flip()
  arrow = C.finish(arrows, "Arrows", paint("RoadPaint"), parent=root, outward=False)
  return [lines, arrow]


def booth(root):
  """The guard's booth beside the barrier: walls, a window on three sides, a door, an overhanging roof."""
  cx, cz = 5.6, -8.6
  at = lambda x, y, z: (cx + x, y, cz + z)
  parts = [
    round_box(at(0, 0.1, 0), (2.6, 0.2, 2.9), "Concrete", 0.03),
    round_box(at(0, 1.35, 0), (2.2, 2.3, 2.5), "BoothWall", 0.05),
    round_box(at(1.12, 1.1, 0.3), (0.06, 1.9, 0.8), "BoothRoof", 0.02),
    round_box(at(1.16, 1.05, 0.05), (0.06, 0.06, 0.16), "HazardBlack", 0.01),
    round_box(at(0, 2.62, 0), (2.9, 0.24, 3.2), "BoothRoof", 0.06),
    flat(at(0, 2.45, 0), (2.92, 0.1, 3.22), "HazardYellow"),
    round_box(at(0, 3.0, -1.2), (1.6, 0.5, 0.12), "BoothRoof", 0.03),
    flat(at(0, 3.0, -1.27), (1.4, 0.32, 0.02), "HazardYellow"),
    round_box(at(0, 1.12, -1.28), (1.9, 0.08, 0.16), "CanopySteel", 0.02),
    round_box(at(-1.28, 1.12, 0), (0.16, 0.08, 2.1), "CanopySteel", 0.02),
  ]
  windows = [flat(at(0, 1.6, -1.26), (1.8, 0.9, 0.04), "BoothWindow"),
             flat(at(-1.11, 1.6, 0), (0.04, 0.9, 2.0), "BoothWindow"),
             flat(at(0, 1.6, 1.26), (1.8, 0.9, 0.04), "BoothWindow")]
  return [boxes("Booth", parts, root), boxes("BoothWindows", windows, root)]


def canopy(root):
  """The steel canopy over the lane, its striped fascia facing arriving cars, and its lights."""
  parts = [flat((x, 2.4, z), (0.35, 4.8, 0.35), "CanopySteel")
           for x in (-4.0, 4.0) for z in (-5.4, -11.0)]
  parts += [flat((x, 0.12, z), (0.6, 0.24, 0.6), "Concrete") for x in (-4.0, 4.0) for z in (-5.4, -11.0)]
  parts += [round_box((0, 4.95, -8.2), (9.4, 0.3, 6.6), "CanopySteel", 0.06),
            round_box((0, 4.75, -4.95), (9.5, 0.45, 0.12), "BoothRoof", 0.03)]
  parts += [flat((-4.4 + 0.8 * i, 4.75, -4.88), (0.4, 0.42, 0.02), "HazardYellow" if i % 2 == 0 else "HazardBlack")
            for i in range(12)]
  parts += [flat((x, 4.78, -8.2), (1.6, 0.06, 0.35), "LampGlow") for x in (-2.5, 0.0, 2.5)]
  return [boxes("Canopy", parts, root)]


def cones(root):
  bm_cones, bm_bands = bmesh.new(), bmesh.new()
  bases = []
  for x, z in ((5.0, 1.3), (8.0, 1.3), (11.0, 1.3), (5.0, -4.7), (8.0, -4.7), (11.0, -4.7)):
    place = Matrix.Translation(C.B(x, 0.38, z))
    bmesh.ops.create_cone(bm_cones, cap_ends=True, segments=8, radius1=0.19, radius2=0.03, depth=0.68,
                          matrix=place)
    band = Matrix.Translation(C.B(x, 0.42, z))
    bmesh.ops.create_cone(bm_bands, cap_ends=True, segments=8, radius1=0.125, radius2=0.105, depth=0.09,
                          matrix=band)
    bases.append(flat((x, 0.025, z), (0.46, 0.05, 0.46), "ConeOrange"))
  body = C.finish(bm_cones, "ConeBodies", paint("ConeOrange"))
  bands = C.finish(bm_bands, "ConeBands", paint("BarrierWhite"))
  feet = boxes("ConeFeet", bases)
  joined = R.join([body, bands, feet], "Cones")
  joined.parent = root
  return [joined]


def lamps(root):
  parts = []
  for x, z in ((-5.2, 16), (5.2, 16), (-5.2, 6), (-5.2, -18), (5.2, -18), (-5.2, -30), (5.2, -30)):
    side = 1 if x < 0 else -1
    parts += [flat((x, 2.6, z), (0.16, 5.2, 0.16), "LampPole"),
              flat((x, 0.15, z), (0.36, 0.3, 0.36), "LampPole"),
              flat((x + side * 0.5, 5.15, z), (1.1, 0.08, 0.12), "LampPole"),
              flat((x + side * 0.95, 5.06, z), (0.5, 0.12, 0.28), "LampPole"),
              flat((x + side * 0.95, 4.995, z), (0.42, 0.02, 0.22), "LampGlow")]
  return [boxes("Lamps", parts, root)]


def tree_spots():
  """Where the tree line stands: both sides of the road, behind the bay, none on a road or the booth."""
  rng = random.Random(7)
  spots = []
  for z in range(34, -48, -6):
    spots.append((-8.5 - rng.uniform(0, 3.0), z + rng.uniform(-1.2, 1.2)))
    if z % 12 == 10:
      spots.append((-15.0 - rng.uniform(0, 4.0), z + 3 + rng.uniform(-1.2, 1.2)))
    if z > 5 or z < -9:
      spots.append((8.5 + rng.uniform(0, 3.0), z + rng.uniform(-1.2, 1.2)))
  for x in range(16, 40, 7):
    spots.append((x + rng.uniform(-1.0, 1.0), 6.5 + rng.uniform(0, 2.5)))
    spots.append((x + rng.uniform(-1.0, 1.0), -10.0 - rng.uniform(0, 2.5)))
  return [(x, z, rng.uniform(0.85, 1.2), rng.random() < 0.35) for x, z in spots]


def trees(root):
  """Round broadleaf trees and a few stacked pines, merged into one mesh per colour."""
  trunks, leaves, light = bmesh.new(), bmesh.new(), bmesh.new()
  for index, (x, z, size, pine) in enumerate(tree_spots()):
    height = 1.1 * size if pine else 2.0 * size
    bmesh.ops.create_cone(trunks, cap_ends=True, segments=6, radius1=0.16 * size, radius2=0.12 * size,
                          depth=height, matrix=Matrix.Translation(C.B(x, height / 2, z)))
    if pine:
      for level, (radius, depth) in enumerate(((1.3, 1.8), (1.0, 1.5), (0.65, 1.2))):
        y = height + 0.6 * size + level * 0.95 * size
        bmesh.ops.create_cone((leaves if level != 1 else light), cap_ends=True, segments=6,
                              radius1=radius * size, radius2=0.05, depth=depth * size,
                              matrix=Matrix.Translation(C.B(x, y, z)))
    else:
      crown = Matrix.Translation(C.B(x, height + 0.9 * size, z)) @ Matrix.Diagonal((1.2 * size, 1.2 * size,
                                                                                     1.05 * size, 1))
      bmesh.ops.create_icosphere(leaves, subdivisions=1, radius=1.0, matrix=crown)
      if index % 2:
        continue
      top = Matrix.Translation(C.B(x + 0.3 * size, height + 1.75 * size, z - 0.2 * size)) @ Matrix.Diagonal(
        (0.7 * size, 0.7 * size, 0.62 * size, 1))
      bmesh.ops.create_icosphere(light, subdivisions=1, radius=1.0, matrix=top)
  crowns = [C.finish(leaves, "Leaves", paint("TreeLeaves")), C.finish(light, "LeavesLight", paint("TreeLeavesLight"))]
  for crown in crowns:
    R.shade_smooth(crown)
  parts = [C.finish(trunks, "Trunks", paint("TreeTrunk")), *crowns]
  joined = R.join(parts, "TreeLine")
  joined.parent = root
  return [joined]


def barrier():
  """The barrier on its own root (the scene places it): the post and its housing, the striped arm on
  "Pivot" (1 m up, the arm along -x), and the rest that holds the arm's tip."""
  root = bpy.data.objects.new("Barrier", None)
  bpy.context.scene.collection.objects.link(root)
  post = boxes("Post", [round_box((0, 0.55, 0), (0.36, 1.1, 0.36), "BarrierPost", 0.05),
                        round_box((0, 1.16, 0), (0.46, 0.12, 0.46), "HazardBlack", 0.03),
                        round_box((0.12, 1.0, 0), (0.5, 0.3, 0.3), "BarrierPost", 0.05),
                        round_box((0, 0.04, 0), (0.6, 0.08, 0.6), "Concrete", 0.02)], root)
  pivot = bpy.data.objects.new("Pivot", None)
  bpy.context.scene.collection.objects.link(pivot)
  pivot.parent = root
  pivot.location = C.B(0, 1.0, 0)
  stripes = [flat((-0.35 - 0.6 * i, 0, 0), (0.6, 0.12, 0.08), "BarrierRed" if i % 2 == 0 else "BarrierWhite")
             for i in range(8)]
  stripes.append(flat((-5.03, 0, 0), (0.06, 0.14, 0.1), "BarrierRed"))
  arm = boxes("Arm", stripes, pivot)
  rest = boxes("Rest", [round_box((-5.0, 0.45, 0), (0.12, 0.9, 0.12), "HazardBlack", 0.02),
                        round_box((-5.0, 0.92, 0), (0.22, 0.05, 0.14), "BarrierPost", 0.015)], root)
  return root, [root, post, pivot, arm, rest]


def place():
  root = bpy.data.objects.new("VehicleCheckpoint", None)
  bpy.context.scene.collection.objects.link(root)
  parts = [*ground(root), *markings(root), *booth(root), *canopy(root), *cones(root), *lamps(root), *trees(root)]
  for obj in parts:
    R.canonical_faces(obj)
  return root, [root, *parts]


def model(name):
  """Builds the place or the barrier in a clean scene (a preview calls this too)."""
  root, _ = place() if name == "VehicleCheckpoint" else barrier()
  return root, None


def main():
  folder = R.output_folder()
  R.reset_scene()
  place_root, place_objects = place()
  barrier_root, barrier_objects = barrier()
  for obj in barrier_objects:
    if obj.type == "MESH":
      R.canonical_faces(obj)
  R.export_glb(os.path.join(folder, "VehicleCheckpoint.glb"), place_objects + barrier_objects)


if __name__ == "__main__":
  main()
