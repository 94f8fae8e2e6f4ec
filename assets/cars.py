# The cars of the vehicle checkpoint: one model per body style, all on the same footprint so every car
# load fits every body, each with the hinged parts the inspection opens (bonnet, boot or tailgate, the
# driver's door) and four wheels that the car rig spins as it rolls.
#   blender -b --factory-startup -P assets/cars.py -- content/models
#
# Coordinates below are the game's: y up, the car's front towards -z, the boot towards +z, the driver's
# door on the -x side. `B` turns them into Blender's (z up), which the glTF export turns back.
import json
import math
import os
import sys
from dataclasses import dataclass

import bmesh
import bpy
from mathutils import Vector

sys.path.append(os.path.dirname(os.path.abspath(__file__)))
import rig as R  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))

# Shared by every style and by the car rig's content: the wheels' places and size.
WHEEL_RADIUS = 0.34
WHEEL_X = 0.83
WHEEL_WIDTH = 0.24


def content_colours(file_name):
  """The colours content gives the materials, so a model's preview and the game agree."""
  with open(os.path.join(HERE, "..", "content", "assets", file_name)) as source:
    text = "\n".join(line for line in source if not line.lstrip().startswith("//"))
  colours = {}
  for name, entry in json.loads(text)["material"].items():
    colour = entry["color"]
    if isinstance(colour, list):
      colour = "#" + "".join(f"{round(c * 255):02x}" for c in colour[:3])
    colours[name] = colour[:7]
  return colours


COLOURS = content_colours("vehicle.json")


def paint(name):
  return R.material(name, COLOURS[name], 0.45 if name == "CarPaint" else 0.7)


def B(x, y, z):
  """A game-space point in Blender's axes."""
  return Vector((x, -z, y))


def new_object(name, mesh_data, location=(0, 0, 0), parent=None):
  obj = bpy.data.objects.new(name, mesh_data)
  bpy.context.scene.collection.objects.link(obj)
  obj.location = B(*location)
  obj.parent = parent
  return obj


def finish(bm, name, material, location=(0, 0, 0), parent=None, bevel=0.0, segments=2, outward=True):
  """A bmesh made an object of one material, its edges rounded by `bevel` metres. Closed pieces get
  their faces turned outward first: the game culls back faces."""
  if outward:
    bmesh.ops.recalc_face_normals(bm, faces=bm.faces)
  mesh = bpy.data.meshes.new(name)
  bm.to_mesh(mesh)
  bm.free()
  obj = new_object(name, mesh, location, parent)
  obj.data.materials.append(material)
  if bevel > 0:
    modifier = obj.modifiers.new("Round", "BEVEL")
    modifier.width = bevel
    modifier.segments = segments
    modifier.limit_method = "ANGLE"
    modifier.angle_limit = math.radians(30)
    R.apply_modifiers(obj)
  return obj


def prism(name, profile, x0, x1, material, origin=(0, 0, 0), parent=None, bevel=0.0, segments=2):
  """A side profile [(z, y), ...] (game space, relative to `origin`) extruded across from x0 to x1."""
  bm = bmesh.new()
  left = [bm.verts.new(B(x0, y, z)) for z, y in profile]
  right = [bm.verts.new(B(x1, y, z)) for z, y in profile]
  bm.faces.new(left)
  bm.faces.new(list(reversed(right)))
  count = len(profile)
  for i in range(count):
    j = (i + 1) % count
    bm.faces.new((left[i], left[j], right[j], right[i]))
  return finish(bm, name, material, origin, parent, bevel, segments)


def box(name, centre, size, material, parent=None, bevel=0.0, origin=(0, 0, 0), segments=2):
  """An axis-aligned box, centre given relative to `origin` (where the object's own origin goes)."""
  cx, cy, cz = centre
  sx, sy, sz = (s / 2 for s in size)
  profile = [(cz - sz, cy - sy), (cz + sz, cy - sy), (cz + sz, cy + sy), (cz - sz, cy + sy)]
  return prism(name, profile, cx - sx, cx + sx, material, origin, parent, bevel, segments)


def beam(bm, start, end, thickness):
  """A square bar from one game-space point to another, added to `bm`."""
  a, b = B(*start), B(*end)
  along = (b - a).normalized()
  side = along.cross(Vector((1, 0, 0)))
  if side.length < 1e-4:
    side = along.cross(Vector((0, 1, 0)))
  side = side.normalized() * thickness / 2
  up = along.cross(side).normalized() * thickness / 2
  corners = [side + up, -side + up, -side - up, side - up]
  first = [bm.verts.new(a + c) for c in corners]
  second = [bm.verts.new(b + c) for c in corners]
  bm.faces.new(first)
  bm.faces.new(list(reversed(second)))
  for i in range(4):
    j = (i + 1) % 4
    bm.faces.new((first[i], first[j], second[j], second[i]))


def cylinder_x(bm, centre, radius, width, segments, turn=0.0):
  """A cylinder whose axis runs across the car (x), added to `bm`."""
  cx, cy, cz = centre
  rings = []
  for x in (cx - width / 2, cx + width / 2):
    ring = []
    for k in range(segments):
      angle = 2 * math.pi * k / segments + turn
      ring.append(bm.verts.new(B(x, cy + radius * math.cos(angle), cz + radius * math.sin(angle))))
    rings.append(ring)
  bm.faces.new(rings[0])
  bm.faces.new(list(reversed(rings[1])))
  for k in range(segments):
    j = (k + 1) % segments
    bm.faces.new((rings[0][k], rings[0][j], rings[1][j], rings[1][k]))


@dataclass(frozen=True)
class Style:
  """One body style. Lengths in metres along z (front at -length/2), heights along y."""
  name: str
  length: float = 4.3
  width: float = 1.78
  ride: float = 0.3           # the underside
  nose: float = 0.74          # the top of the front face
  belt: float = 0.92          # where the windows start
  tail: float = 0.9           # the top of the rear face
  roof: float = 1.48
  screen_base: float = -0.95  # z where the windscreen meets the bonnet
  screen_top: float = -0.2    # z where it meets the roof
  roof_end: float = 1.0       # z where the roof ends
  back_base: float = 1.35     # z where the rear window meets the body
  tailgate: bool = False      # a hatch that lifts with its window, or a boot lid on a deck
  wheelbase: float = 2.7
  rear_seats: bool = True
  rails: bool = False         # roof rails, for the tall estate


STYLES = [
  Style("CarHatchback", length=3.96, nose=0.72, belt=0.92, tail=0.98, roof=1.5, screen_base=-0.8,
        screen_top=-0.05, roof_end=1.2, back_base=1.9, tailgate=True, wheelbase=2.55),
  Style("CarSaloon", length=4.4, nose=0.7, belt=0.9, tail=0.92, roof=1.44, screen_base=-0.95,
        screen_top=-0.2, roof_end=0.85, back_base=1.4, wheelbase=2.7),
  Style("CarEstate", length=4.36, ride=0.42, nose=0.86, belt=1.06, tail=1.08, roof=1.76, screen_base=-1.0,
        screen_top=-0.35, roof_end=2.0, back_base=2.14, tailgate=True, wheelbase=2.7, rails=True),
  Style("CarVan", length=4.46, width=1.84, ride=0.36, nose=0.9, belt=1.06, tail=1.06, roof=1.98,
        screen_base=-1.45, screen_top=-0.85, roof_end=2.17, back_base=2.2, tailgate=True, wheelbase=2.8,
        rear_seats=False),
]


def front(style):
  return -style.length / 2


def rear(style):
  return style.length / 2


def lower_body(style, parent):
  """The painted tub below the windows, its edges rounded; the bonnet and boot lid lie on it."""
  f, r = front(style), rear(style)
  deck_end = min(style.back_base, r - 0.14)
  profile = [(f, style.ride + 0.06), (f, style.nose), (f + 0.3, style.belt - 0.05), (style.screen_base, style.belt),
             (deck_end, style.belt), (r - 0.12, style.tail), (r, style.tail - 0.08), (r, style.ride + 0.06),
             (r - 0.35, style.ride), (f + 0.35, style.ride)]
  half = style.width / 2
  return prism("Tub", profile, -half, half, paint("CarPaint"), parent=parent, bevel=0.07)


def greenhouse(style, parent):
  """The windows as one glass volume, so the seats show through, and the painted roof and pillars."""
  half = style.width / 2 - 0.08
  glass_profile = [(style.screen_base, style.belt - 0.02), (style.screen_top, style.roof),
                   (style.roof_end, style.roof), (style.back_base, style.belt - 0.02)]
  glass = prism("Glass", glass_profile, -half + 0.02, half - 0.02, paint("CarGlass"), parent=parent)
  bm = bmesh.new()
  thick = 0.08
  for x in (-half, half):
    beam(bm, (x, style.belt, style.screen_base), (x, style.roof, style.screen_top), thick)
    beam(bm, (x, style.roof, style.roof_end), (x, style.belt, style.back_base), thick)
    middle = (style.screen_top + style.roof_end) / 2 + 0.05
    beam(bm, (x, style.belt, middle), (x, style.roof, middle), thick + 0.02)
    if style.roof_end - style.screen_top > 2.0:
      behind = (middle + style.roof_end) / 2 + 0.1
      beam(bm, (x, style.belt, behind), (x, style.roof, behind), thick)
    beam(bm, (x, style.roof, style.screen_top), (x, style.roof, style.roof_end), thick)
    if style.rails:
      for z in (style.screen_top + 0.25, style.roof_end - 0.25):
        beam(bm, (x * 0.85, style.roof + 0.04, z), (x * 0.85, style.roof + 0.12, z), 0.06)
      beam(bm, (x * 0.85, style.roof + 0.12, style.screen_top + 0.15), (x * 0.85, style.roof + 0.12,
                                                                         style.roof_end - 0.15), 0.06)
  # The mirrors, by the foot of the windscreen.
  for side in (-1, 1):
    beam(bm, (side * (half + 0.06), style.belt + 0.08, style.screen_base + 0.22),
         (side * (half + 0.22), style.belt + 0.08, style.screen_base + 0.22), 0.12)
  frame = finish(bm, "Frame", paint("CarPaint"), parent=parent)
  roof_profile = [(style.screen_top + 0.02, style.roof - 0.02), (style.roof_end - 0.02, style.roof - 0.02),
                  (style.roof_end - 0.06, style.roof + 0.05), (style.screen_top + 0.08, style.roof + 0.05)]
  roof = prism("Roof", roof_profile, -half - 0.03, half + 0.03, paint("CarPaint"), parent=parent, bevel=0.03,
               segments=1)
  return [glass, frame, roof]


def bonnet(style, parent):
  """Hinged at its back edge by the windscreen: a positive turn about x lifts its front."""
  hinge = (0, style.belt, style.screen_base - 0.02)
  f = front(style)
  length = hinge[2] - (f + 0.22)
  width = style.width - 0.16
  drop = (style.nose + 0.12) - style.belt
  profile = [(-length, drop - 0.01), (0, -0.01), (0, 0.04), (-length, drop + 0.04)]
  return prism("Hood", profile, -width / 2, width / 2, paint("CarPaint"), origin=hinge, parent=parent, bevel=0.02,
               segments=1)


def boot(style, parent):
  """A boot lid hinged at its front edge, or a tailgate hinged at the roof: both lift with a negative turn
  about x. The tailgate carries the rear window."""
  r = rear(style)
  width = style.width - 0.16
  if not style.tailgate:
    hinge = (0, style.belt, style.back_base + 0.02)
    length = (r - 0.16) - hinge[2]
    rise = style.tail - style.belt
    profile = [(0, -0.01), (length, rise - 0.01), (length, rise + 0.04), (0, 0.04)]
    return [prism("TrunkLid", profile, -width / 2, width / 2, paint("CarPaint"), origin=hinge, parent=parent,
                  bevel=0.02, segments=1)]
  hinge = (0, style.roof, style.roof_end)
  bottom = style.ride + 0.28 - style.roof
  back = r - style.roof_end + 0.01
  belt = style.belt - style.roof
  profile = [(back - 0.05, belt), (back, bottom), (back + 0.04, bottom), (back + 0.04, belt + 0.02)]
  lid = prism("TrunkLid", profile, -width / 2, width / 2, paint("CarPaint"), origin=hinge, parent=parent,
              bevel=0.02, segments=1)
  window = [(0.0, 0.0), (back - 0.05, belt + 0.02), (back - 0.01, belt + 0.02), (0.04, 0.0)]
  prism("TrunkWindow", window, -width / 2 + 0.06, width / 2 - 0.06, paint("CarGlass"), origin=(0, 0, 0),
        parent=lid)
  return [lid]


def driver_door(style, parent):
  """The driver's door panel, hinged at its front edge: a negative turn about y swings it out to -x."""
  half = style.width / 2
  hinge = (-half - 0.005, 0, style.screen_base + 0.1)
  length = 1.05 if style.rear_seats else 1.0
  profile = [(0, style.ride + 0.1), (length, style.ride + 0.1), (length, style.belt - 0.02), (0, style.belt - 0.02)]
  door = prism("DoorFL", profile, -0.05, 0.0, paint("CarPaint"), origin=hinge, parent=parent, bevel=0.015,
               segments=1)
  box("DoorHandle", (-0.015, style.belt - 0.14, length - 0.22), (0.03, 0.05, 0.16), paint("CarRim"), parent=door)
  return door


def trim(style, parent):
  """Bumpers, grille, seams, number plates and lamps: the dark and bright details that say 'car'."""
  f, r = front(style), rear(style)
  half = style.width / 2
  bm = bmesh.new()
  for z in (f + 0.03, r - 0.03):
    beam(bm, (-half - 0.02, style.ride + 0.14, z), (half + 0.02, style.ride + 0.14, z), 0.24)
  beam(bm, (-0.45, style.nose - 0.14, f - 0.01), (0.45, style.nose - 0.14, f - 0.01), 0.13)
  door_end = style.screen_base + 0.1 + (1.05 if style.rear_seats else 1.0)
  if style.rear_seats:
    for x in (-half - 0.004, half + 0.004):
      beam(bm, (x, style.ride + 0.12, door_end + 0.9), (x, style.belt - 0.04, door_end + 0.9), 0.02)
  beam(bm, (half + 0.004, style.ride + 0.12, door_end), (half + 0.004, style.belt - 0.04, door_end), 0.02)
  # Dark arches over the wheels, so the wheels read against the body from the side.
  for z in (-style.wheelbase / 2, style.wheelbase / 2):
    for x in (-half - 0.01, half + 0.01):
      arc = [(x, WHEEL_RADIUS + 0.43 * math.sin(a), z + 0.43 * math.cos(a))
             for a in (math.pi * k / 6 for k in range(7))]
      for start, end in zip(arc, arc[1:]):
        if min(start[1], end[1]) >= style.ride - 0.02:
          beam(bm, start, end, 0.07)
  parts = [finish(bm, "Trim", paint("CarTrim"), parent=parent)]
  lamps = bmesh.new()
  for x in (-half + 0.32, half - 0.32):
    beam(lamps, (x - 0.17, style.nose - 0.12, f - 0.015), (x + 0.17, style.nose - 0.12, f - 0.015), 0.13)
  parts.append(finish(lamps, "Headlights", paint("CarHeadlight"), parent=parent))
  tails = bmesh.new()
  for x in (-half + 0.12, half - 0.12):
    beam(tails, (x, style.tail - 0.32, r + 0.005), (x, style.tail - 0.08, r + 0.005), 0.14)
  parts.append(finish(tails, "Taillights", paint("CarTaillight"), parent=parent))
  plates = bmesh.new()
  for z in (f - 0.1, r + 0.1):
    beam(plates, (-0.25, style.ride + 0.15, z), (0.25, style.ride + 0.15, z), 0.11)
  parts.append(finish(plates, "Plates", paint("CarPlate"), parent=parent))
  return parts


def interior(style, parent):
  """Seats and the dashboard, seen through the windows."""
  seats = bmesh.new()
  seat_z = style.screen_base + 0.75
  for x in (-0.4, 0.4):
    beam(seats, (x - 0.24, style.ride + 0.5, seat_z), (x + 0.24, style.ride + 0.5, seat_z), 0.42)
    beam(seats, (x, style.ride + 0.55, seat_z + 0.2), (x, style.belt + 0.35, seat_z + 0.28), 0.14)
  if style.rear_seats:
    bench_z = seat_z + 0.95
    beam(seats, (-0.68, style.ride + 0.48, bench_z), (0.68, style.ride + 0.48, bench_z), 0.4)
    beam(seats, (-0.68, style.belt + 0.1, bench_z + 0.25), (0.68, style.belt + 0.1, bench_z + 0.25), 0.3)
  dash = bmesh.new()
  beam(dash, (-style.width / 2 + 0.15, style.belt - 0.02, style.screen_base + 0.2),
       (style.width / 2 - 0.15, style.belt - 0.02, style.screen_base + 0.2), 0.2)
  cylinder_x(dash, (-0.4, style.belt + 0.08, style.screen_base + 0.38), 0.16, 0.04, 8)
  return [finish(seats, "Seats", paint("CarSeat"), parent=parent), finish(dash, "Dashboard", paint("CarTrim"),
                                                                         parent=parent)]


def wheel_mesh():
  """One wheel, the same from either side so all four share it: a bevelled tyre, a rim with three
  spokes across it, so a turning wheel is seen to turn."""
  tyre = bmesh.new()
  cylinder_x(tyre, (0, 0, 0), WHEEL_RADIUS, WHEEL_WIDTH, 14)
  tyre_obj = finish(tyre, "Tyre", paint("CarTyre"), bevel=0.05)
  rim = bmesh.new()
  cylinder_x(rim, (0, 0, 0), 0.2, WHEEL_WIDTH + 0.02, 10)
  rim_obj = finish(rim, "Rim", paint("CarRim"))
  spokes = bmesh.new()
  for k in range(3):
    angle = math.pi * k / 3
    dy, dz = 0.19 * math.cos(angle), 0.19 * math.sin(angle)
    for x in (-(WHEEL_WIDTH / 2 + 0.02), WHEEL_WIDTH / 2 + 0.02):
      beam(spokes, (x, -dy, -dz), (x, dy, dz), 0.05)
  spokes_obj = finish(spokes, "Spokes", paint("CarTrim"))
  wheel = R.join([tyre_obj, rim_obj, spokes_obj], "Wheel")
  R.canonical_faces(wheel)
  return wheel.data


def wheels(style, parent):
  mesh = wheel_mesh()
  axle = style.wheelbase / 2
  objects = []
  for name, x, z in (("WheelFL", -WHEEL_X, -axle), ("WheelFR", WHEEL_X, -axle), ("WheelRL", -WHEEL_X, axle),
                     ("WheelRR", WHEEL_X, axle)):
    objects.append(new_object(name, mesh, (x, WHEEL_RADIUS, z), parent))
  bpy.data.objects.remove(bpy.data.objects["Wheel"])
  return objects


def car_model(style):
  """Builds one body style in a clean scene; returns its root and every object under it."""
  root = bpy.data.objects.new(style.name, None)
  bpy.context.scene.collection.objects.link(root)
  parts = [lower_body(style, root), *greenhouse(style, root), bonnet(style, root), *boot(style, root),
           driver_door(style, root), *trim(style, root), *interior(style, root), *wheels(style, root)]
  meshes = [obj for obj in bpy.context.scene.objects if obj.type == "MESH"]
  for obj in meshes:
    if obj.data.users == 1:
      R.canonical_faces(obj)
  return root, [root, *meshes]


def model(name):
  """Builds the named style in a clean scene (a preview calls this too)."""
  root, _ = car_model(next(s for s in STYLES if s.name == name))
  return root, None


def main():
  folder = R.output_folder()
  for style in STYLES:
    R.reset_scene()
    root, objects = car_model(style)
    R.export_glb(os.path.join(folder, style.name + ".glb"), objects)


if __name__ == "__main__":
  main()
