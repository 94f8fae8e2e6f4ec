# The places the passengers are screened in: the airport, the club at night and the prison. Each is
# one static model, a body mesh and the copies of its repeated pieces, around the passenger lane, which
# is laid out here as the camera sees it: the queue beyond the scanner frame (z = 5), the inspection
# point (z = 3), the officer's post on the left (x = -2.2, z = 4.4) and the ways out past the camera's
# left (towards x = -2.8, z = 0.2), kept clear.
#   blender -b --factory-startup -P assets/environments.py -- content/models
#
# Everything is placed in the lane's frame (x right as the camera looks down the lane, y up, z away
# from the camera) and turned into Blender's here. The game's camera looks down the lane along -z, so
# the places' templates turn each model round about the inspection point (z = 3): a point (x, z) here
# stands at (-x, 6 - z) in the game, where the lane's tuning is written.
import json
import math
import os
import struct
import sys

import bmesh
import bpy
from mathutils import Matrix, Vector

sys.path.append(os.path.dirname(os.path.abspath(__file__)))
import rig as R  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


def content_colours():
  """The places' colours that content defines, so a model's material and its content material agree;
  content's own surface (unlit lamps and neon, see-through glass) then applies to the model's parts."""
  with open(os.path.join(HERE, "..", "content", "assets", "environments.json")) as source:
    text = "\n".join(line for line in source if not line.lstrip().startswith("//"))
  as_hex = lambda colour: colour if isinstance(colour, str) else "#" + "".join(
    f"{round(channel * 255):02x}" for channel in colour[:3])
  return {name: as_hex(entry["color"]) for name, entry in json.loads(text)["material"].items()}


# Colours only the models use: plain opaque surfaces the game draws in the model's own colour.
MODEL_COLOURS = {
  "PlaceWhite": "#f4f6f8", "PlaceBlue": "#2f7de1", "PlaceNavy": "#22335a", "PlaceYellow": "#ffc61a",
  "PlaceDark": "#1d2128", "PlaceRed": "#e8413c", "PlaceGreen": "#2fbf71",
  "PlaceTarmac": "#6e7680", "PlaneTail": "#e8413c", "AirportTile": "#c6d0dc", "CounterTop": "#f4f6f8",
  "PlantGreen": "#3fae4a", "PotBrown": "#8c5a3c",
  "ClubBrick": "#3b1f4a", "ClubDoor": "#5a1230", "ClubBuilding": "#2c2f5a", "ClubCanopy": "#141018",
  "ClubTilePink": "#b0307e", "ClubTileBlue": "#2a5ab8",
  "Concrete": "#a9aba4", "ConcreteDark": "#7d807a", "FenceWire": "#8e969c", "TowerWood": "#6b5a4a",
  "RoofRed": "#a8402e", "CellSteel": "#aab3bd",
}
COLOURS = {**content_colours(), **MODEL_COLOURS}


def paint(name):
  return R.material(name, COLOURS[name])


def smooth_sides(obj):
  """A round piece's sides shade smooth; its flat ends (more than four corners) stay flat."""
  for polygon in obj.data.polygons:
    polygon.use_smooth = len(polygon.vertices) == 4


def drop_underside(obj):
  """A box standing on the floor loses the face under it: nobody sees it, and the file is smaller."""
  mesh = bmesh.new()
  mesh.from_mesh(obj.data)
  hidden = [face for face in mesh.faces if face.normal.z < -0.99 and face.calc_center_median().z < 0.001]
  bmesh.ops.delete(mesh, geom=hidden, context="FACES")
  mesh.to_mesh(obj.data)
  mesh.free()


def keep_face(obj, direction, turn):
  """Only the faces looking along `direction` (Blender's axes, before the turn) stay."""
  facing = Matrix.Rotation(math.radians(turn), 3, "Z") @ Vector(direction)
  mesh = bmesh.new()
  mesh.from_mesh(obj.data)
  bmesh.ops.delete(mesh, geom=[face for face in mesh.faces if face.normal.dot(facing) < 0.99], context="FACES")
  mesh.to_mesh(obj.data)
  mesh.free()


def blender_point(x, y, z):
  """The game's (x right, y up, z forward) as Blender's (z up, the model facing -y)."""
  return (x, -z, y)


class Place:
  """Collects the pieces of one place by node: each node is one joined mesh under the place's root,
  and a repeated piece (a post, a bar, a lamp) is one mesh shared by all its copies."""

  def __init__(self, name):
    self.root = bpy.data.objects.new(name, None)
    bpy.context.scene.collection.objects.link(self.root)
    self.nodes = {}
    self.copies = []

  def _keep(self, node, obj, mat):
    R.assign_material(obj, paint(mat))
    self.nodes.setdefault(node, []).append(obj)
    return obj

  def box(self, node, centre, size, mat, bevel=0.0, turn=0.0, only=None):
    """A box of `size` (x, y, z) around `centre`, turned `turn` degrees about the vertical; `bevel`
    rounds its edges (metres). `only` keeps a single face of a thin box, for a decal: "up" on the
    floor, "front" facing the camera."""
    bpy.ops.mesh.primitive_cube_add(size=1, location=blender_point(*centre), rotation=(0, 0, math.radians(turn)))
    obj = bpy.context.view_layer.objects.active
    obj.scale = (size[0], size[2], size[1])
    bpy.ops.object.transform_apply(location=False, rotation=True, scale=True)
    if bevel > 0:
      modifier = obj.modifiers.new("Bevel", "BEVEL")
      modifier.width, modifier.segments = bevel, 1
      R.apply_modifiers(obj)
    drop_underside(obj)
    if only:
      keep_face(obj, {"up": (0, 0, 1), "front": (0, 1, 0)}[only], turn)
    return self._keep(node, obj, mat)

  def disc(self, node, centre, radius, mat, sides=16):
    """A flat round patch on the floor: a pool of light."""
    bpy.ops.mesh.primitive_circle_add(vertices=sides, radius=radius, fill_type="NGON",
                                      location=blender_point(*centre))
    return self._keep(node, bpy.context.view_layer.objects.active, mat)

  def post(self, node, foot, radius, height, mat, sides=10, smooth=True):
    """An upright cylinder standing on `foot`."""
    x, y, z = foot
    bpy.ops.mesh.primitive_cylinder_add(vertices=sides, radius=radius, depth=height,
                                        location=blender_point(x, y + height / 2, z))
    obj = bpy.context.view_layer.objects.active
    if smooth:
      smooth_sides(obj)
    return self._keep(node, obj, mat)

  def rod(self, node, start, end, radius, mat, sides=6):
    """A thin cylinder from `start` to `end`: a rope, a wire, a bar lying down."""
    a, b = [blender_point(*p) for p in (start, end)]
    centre = [(a[i] + b[i]) / 2 for i in range(3)]
    span = [b[i] - a[i] for i in range(3)]
    length = math.sqrt(sum(s * s for s in span))
    bpy.ops.mesh.primitive_cylinder_add(vertices=sides, radius=radius, depth=length, location=centre,
                                        end_fill_type="NOTHING")
    obj = bpy.context.view_layer.objects.active
    obj.rotation_mode = "QUATERNION"
    obj.rotation_quaternion = Vector((0, 0, 1)).rotation_difference(Vector(span))
    bpy.ops.object.transform_apply(location=False, rotation=True, scale=True)
    smooth_sides(obj)
    return self._keep(node, obj, mat)

  def ball(self, node, centre, radii, mat, segments=10, rings=6):
    bpy.ops.mesh.primitive_uv_sphere_add(segments=segments, ring_count=rings, location=blender_point(*centre))
    obj = bpy.context.view_layer.objects.active
    obj.scale = (radii[0], radii[2], radii[1])
    bpy.ops.object.transform_apply(location=False, rotation=True, scale=True)
    R.shade_smooth(obj)
    return self._keep(node, obj, mat)

  def cone(self, node, foot, radius, top_radius, height, mat, sides=10, open_ends=False):
    """An upright cone or frustum standing on `foot`; `open_ends` leaves its ends off (a beam of light)."""
    x, y, z = foot
    bpy.ops.mesh.primitive_cone_add(vertices=sides, radius1=radius, radius2=top_radius, depth=height,
                                    location=blender_point(x, y + height / 2, z),
                                    end_fill_type="NOTHING" if open_ends else "NGON")
    obj = bpy.context.view_layer.objects.active
    smooth_sides(obj)
    return self._keep(node, obj, mat)

  def copies_of(self, node, places):
    """The pieces made under `node` become one mesh drawn at each of `places` ((x, y, z) or
    ((x, y, z), turn)): the file holds the mesh once, whatever the number of copies."""
    mesh_object = self._joined(node, self.nodes.pop(node))
    for index, place in enumerate(places):
      where, turn = place if isinstance(place[0], (tuple, list)) else (place, 0.0)
      copy = bpy.data.objects.new(f"{node}{index}", mesh_object.data)
      bpy.context.scene.collection.objects.link(copy)
      copy.location = blender_point(*where)
      copy.rotation_euler = (0, 0, math.radians(turn))
      copy.parent = self.root
      self.copies.append(copy)
    bpy.data.objects.remove(mesh_object)

  def _joined(self, node, pieces):
    """One mesh of the pieces, its vertices where the pieces were placed: joining keeps the first
    piece's origin, which would shift every copy of a shared mesh by that piece's place."""
    obj = R.join(pieces, node)
    obj.data.transform(obj.matrix_world)
    obj.matrix_world = Matrix.Identity(4)
    R.canonical_faces(obj)
    return obj

  def finish(self):
    """Every piece that is not a copy joins one mesh, the place's body, so each colour is one draw
    however many pieces wear it; returns everything to export."""
    body = self._joined(self.root.name + "Body", [piece for node in sorted(self.nodes) for piece in self.nodes[node]])
    body.parent = self.root
    return [self.root, body] + self.copies


def shell(place, floor, wall, height):
  """The floor the lane runs on and the room's side walls; the back is each place's own."""
  place.box("Shell", (0, -0.05, 1), (14, 0.1, 24), floor)
  for x in (-7.1, 7.1):
    place.box("Shell", (x, height / 2, 1), (0.2, height, 24), wall)


def scanner_frame(place, frame, trim, lamp_on, lamp_off):
  """The walk-through frame over the lane at z = 5: two thick posts, a head with the lamps."""
  for x in (-0.62, 0.62):
    place.box("ScannerFrame", (x, 1.1, 5.0), (0.2, 2.2, 0.55), frame, bevel=0.05)
    place.box("ScannerFrame", (x, 0.05, 5.0), (0.32, 0.1, 0.7), trim, bevel=0.03)
  place.box("ScannerFrame", (0, 2.33, 5.0), (1.5, 0.28, 0.6), frame, bevel=0.06)
  place.box("ScannerFrame", (0, 2.33, 4.69), (1.1, 0.12, 0.03), trim)
  place.ball("ScannerFrame", (0.35, 2.33, 4.68), (0.06, 0.06, 0.03), lamp_on, segments=8, rings=4)
  place.ball("ScannerFrame", (-0.35, 2.33, 4.68), (0.06, 0.06, 0.03), lamp_off, segments=8, rings=4)


def queue_posts(place, node, mat, top_mat, points, rope_mat, rope_height=0.9, rope_radius=0.025):
  """Stanchions at `points` with a rope or tape between each neighbouring pair."""
  place.post(node, (0, 0, 0), 0.17, 0.04, top_mat, sides=10)
  place.post(node, (0, 0.04, 0), 0.03, 0.94, mat, sides=8)
  place.ball(node, (0, 0.99, 0), (0.05, 0.05, 0.05), top_mat, segments=8, rings=4)
  place.copies_of(node, points)
  for a, b in zip(points, points[1:]):
    sag = ((a[0] + b[0]) / 2, rope_height - 0.08, (a[2] + b[2]) / 2)
    place.rod("Ropes", (a[0], rope_height, a[2]), sag, rope_radius, rope_mat)
    place.rod("Ropes", sag, (b[0], rope_height, b[2]), rope_radius, rope_mat)


# The airport: a bright hall with a glass wall on the apron, check-in counters on the right, the bag
# X-ray on the right of the frame, signs overhead.
def Airport():
  place = Place("Airport")
  shell(place, "AirportFloor", "AirportWall", 6.0)
  airport_floor_lines(place)
  floor_tiles(place)
  roof_beams(place)
  glass_wall(place)
  apron(place)
  scanner_frame(place, "ScannerFrame", "PlaceBlue", "PlaceGreen", "PlaceRed")
  bag_scanner(place)
  counters(place)
  departure_board(place)
  signs(place)
  queue_posts(place, "QueuePost", "Chrome", "PlaceDark",
              [(0.6, 0, 6.4), (0.6, 0, 8.6), (0.6, 0, 10.8), (-0.6, 0, 10.8), (-0.6, 0, 8.6), (-0.6, 0, 6.4)],
              "QueueTape", rope_radius=0.03)
  plants(place, [(6.3, 0, 11.6), (-6.3, 0, 11.6), (6.3, 0, -2.0)])
  seats(place)
  return place.finish()


def airport_floor_lines(place):
  """A blue stripe down each side of the lane: the way to walk, readable from the camera."""
  for x in (-1.05, 1.05):
    place.box("Shell", (x, 0.004, 7.5), (0.12, 0.008, 9.0), "PlaceBlue", only="up")


def glass_wall(place):
  """The back of the hall: a curtain wall of glass between white mullions, full height."""
  place.box("Shell", (0, 0.2, 12.6), (14.4, 0.4, 0.3), "AirportWall")
  place.box("Shell", (0, 5.85, 12.6), (14.4, 0.3, 0.3), "AirportWall")
  for index in range(8):
    x = -7.0 + index * 2.0
    place.box("Shell", (x, 3.0, 12.6), (0.16, 5.6, 0.22), "PlaceWhite")
  place.box("Shell", (0, 2.9, 12.6), (14.4, 0.1, 0.16), "PlaceWhite")
  place.box("Glass", (0, 3.0, 12.62), (14.2, 5.4, 0.04), "AirportWindow")


def apron(place):
  """Outside the glass: the tarmac and an airliner waiting at its stand."""
  place.box("Apron", (0, -0.06, 30), (80, 0.1, 34), "PlaceTarmac")
  for x in (-12, -4, 4, 12):
    place.box("Apron", (x, 0.0, 22), (3.0, 0.02, 0.25), "PlaceYellow", only="up")
  body = (1.0, 3.2, 24.0)
  place.rod("Plane", (-14, body[1], body[2]), (9, body[1], body[2]), 1.6, "PlaceWhite", sides=10)
  place.ball("Plane", (9, body[1], body[2]), (2.6, 1.6, 1.6), "PlaceWhite", segments=10, rings=5)
  place.ball("Plane", (-14, body[1] + 0.2, body[2]), (3.2, 1.4, 1.4), "PlaceWhite", segments=8, rings=5)
  place.box("Plane", (10.2, body[1] + 0.6, body[2] - 1.0), (1.0, 0.5, 0.6), "PlaceNavy", turn=-20)
  for index in range(12):
    place.box("Plane", (-11 + index * 1.6, body[1] + 0.45, body[2] - 1.58), (0.5, 0.45, 0.04), "PlaceNavy",
              only="front")
  place.box("Plane", (-2.0, body[1] - 0.6, body[2] - 4.0), (3.4, 0.25, 7.0), "PlaceWhite", turn=-28)
  place.rod("Plane", (-2.8, body[1] - 1.4, body[2] - 4.2), (-0.6, body[1] - 1.4, body[2] - 4.8), 0.55,
            "PlaceBlue", sides=10)
  place.box("Plane", (-15.0, body[1] + 2.2, body[2]), (2.6, 3.2, 0.3), "PlaneTail", bevel=0.1)
  place.box("Plane", (-15.0, body[1] + 0.4, body[2] - 1.8), (2.2, 0.2, 2.4), "PlaceWhite")
  for x in (-3.0, 7.0):
    place.post("Plane", (x, 0, body[2]), 0.12, body[1] - 1.4, "PlaceDark", sides=6, smooth=False)
    place.rod("Plane", (x - 0.35, 0.45, body[2]), (x + 0.35, 0.45, body[2]), 0.45, "PlaceDark", sides=10)


def bag_scanner(place):
  """The bag X-ray on the right of the frame: a belt on legs, a tunnel with its curtains, trays."""
  x, start, end = 1.8, 3.2, 7.6
  length, middle = end - start, (start + end) / 2
  place.box("BagScanner", (x, 0.74, middle), (0.7, 0.08, length), "Conveyor", bevel=0.02)
  for side in (-0.37, 0.37):
    place.box("BagScanner", (x + side, 0.7, middle), (0.06, 0.16, length), "Chrome")
  for z in (start + 0.3, end - 0.3):
    for side in (-0.3, 0.3):
      place.box("BagScanner", (x + side, 0.33, z), (0.06, 0.66, 0.06), "Chrome")
  place.box("BagScanner", (x, 1.2, 5.6), (1.0, 1.0, 1.6), "ScannerFrame", bevel=0.12)
  place.box("BagScanner", (x, 0.42, 5.6), (1.0, 0.4, 1.6), "PlaceBlue", bevel=0.06)
  place.box("BagScanner", (x, 1.78, 5.6), (1.04, 0.14, 1.64), "PlaceBlue", bevel=0.05)
  for z in (4.79, 6.41):
    place.box("BagScanner", (x, 1.07, z), (0.7, 0.58, 0.02), "Conveyor")
  place.box("BagScanner", (x - 0.25, 1.32, 4.78), (0.2, 0.08, 0.02), "PlaceYellow")
  for z in (3.7, 4.3, 7.0):
    place.box("Trays", (x, 0.84, z), (0.56, 0.1, 0.42), "PlaceDark", bevel=0.03)
  place.box("Trays", (x - 0.05, 0.93, 3.7), (0.34, 0.1, 0.24), "PlaceRed")
  place.box("Trays", (x + 0.05, 0.93, 7.0), (0.3, 0.22, 0.2), "PlaceYellow")
  # The screen the scanner's operator would watch, on a stand beside the exit of the tunnel.
  place.box("BagScanner", (x + 0.75, 0.55, 4.3), (0.1, 1.1, 0.1), "Chrome")
  place.box("BagScanner", (x + 0.75, 1.3, 4.3), (0.12, 0.45, 0.6), "PlaceDark", bevel=0.03)
  place.box("BagScanner", (x + 0.68, 1.3, 4.3), (0.02, 0.36, 0.5), "DepartureBoard")


def counters(place):
  """Check-in counters along the right wall, each with a screen and a number board over it."""
  place.box("Counter", (0, 0.55, 0), (1.0, 1.1, 1.6), "AirportDesk", bevel=0.06)
  place.box("Counter", (-0.08, 1.13, 0), (1.2, 0.06, 1.7), "CounterTop")
  place.box("Counter", (-0.5, 0.35, 0), (0.04, 0.5, 1.4), "PlaceBlue")
  place.box("Counter", (0.2, 1.35, -0.4), (0.08, 0.34, 0.46), "PlaceDark", turn=-30)
  place.box("Counter", (0.9, 3.2, 0), (0.1, 0.6, 1.2), "PlaceBlue")
  place.copies_of("Counter", [(5.7, 0, z) for z in (6.5, 8.5, 10.5)])
  for index, z in enumerate((6.5, 8.5, 10.5)):
    for digit in range(index + 1):
      place.box("Shell", (6.54, 3.2, z - 0.25 + digit * 0.25), (0.02, 0.36, 0.08), "PlaceWhite")
  place.box("Shell", (6.2, 0.1, 8.5), (0.9, 0.2, 5.6), "Conveyor")


def roof_beams(place):
  """Two beams across the top of the hall that the board and the signs hang from."""
  for z in (8.0, 11.8):
    place.box("Shell", (0, 6.0, z), (14.2, 0.3, 0.3), "PlaceWhite")


def floor_tiles(place):
  """Big pale tiles in two shades either side of the lane, so the floor is not one white sheet."""
  for row in range(6):
    for column in (-3, -2, 2, 3):
      if (row + column) % 2 == 0:
        place.box("Shell", (column * 1.6 - math.copysign(0.4, column), 0.002, -1.4 + row * 2.4),
                  (1.6, 0.004, 2.4), "AirportTile", only="up")


def departure_board(place):
  """A flight board high on the right, its rows lit; it hangs from the roof on two rods."""
  centre = (2.6, 3.6, 11.8)
  place.box("Board", centre, (3.4, 1.4, 0.16), "DepartureBoard", bevel=0.04)
  place.box("Board", (centre[0], centre[1] + 0.6, centre[2] - 0.09), (3.2, 0.16, 0.02), "PlaceYellow", only="front")
  for row in range(4):
    y = centre[1] + 0.3 - row * 0.26
    for column, width in enumerate((0.5, 1.2, 0.5, 0.4)):
      x = centre[0] - 1.4 + (0.0, 0.65, 2.0, 2.65)[column] + width / 2
      colour = "BoardLight" if column != 3 else ("PlaceGreen" if row % 2 == 0 else "PlaceRed")
      place.box("Board", (x, y, centre[2] - 0.09), (width, 0.12, 0.02), colour, only="front")
  for x in (centre[0] - 1.4, centre[0] + 1.4):
    place.box("Board", (x, 5.1, centre[2]), (0.05, 1.6, 0.05), "Chrome")


def signs(place):
  """Yellow signs over the lane: an arrow to the gates past the check, a bag sign over the belt."""
  for x in (-0.9, 0.9):
    place.box("Signs", (x, 5.1, 8.0), (0.05, 1.6, 0.05), "Chrome")
  place.box("Signs", (0, 4.0, 8.0), (2.4, 0.7, 0.12), "PlaceYellow", bevel=0.06)
  place.box("Signs", (-0.3, 4.0, 7.93), (1.0, 0.14, 0.02), "PlaceDark", only="front")
  place.box("Signs", (0.62, 4.0, 7.93), (0.44, 0.44, 0.02), "PlaceDark", only="front")
  place.box("Signs", (0.62, 4.06, 7.92), (0.14, 0.22, 0.02), "PlaceYellow", only="front")
  place.box("Signs", (0.62, 3.9, 7.92), (0.26, 0.1, 0.02), "PlaceYellow", only="front")
  place.box("Signs", (1.8, 2.6, 5.6), (0.8, 0.36, 0.08), "PlaceBlue", bevel=0.04)
  place.box("Signs", (1.8, 2.6, 5.55), (0.3, 0.2, 0.02), "PlaceWhite", only="front")
  place.box("Signs", (1.8, 2.24, 5.6), (0.04, 0.4, 0.04), "Chrome")
  # The arrow's head, two strokes meeting at its left end.
  place.rod("Signs", (-0.85, 4.0, 7.91), (-0.6, 4.16, 7.91), 0.05, "PlaceDark", sides=4)
  place.rod("Signs", (-0.85, 4.0, 7.91), (-0.6, 3.84, 7.91), 0.05, "PlaceDark", sides=4)


def seats(place):
  """Rows of three waiting seats along the walls of the hall's near end, facing the middle."""
  place.box("Seats", (0, 0.4, 0), (0.5, 0.06, 1.8), "Chrome")
  for leg in (-0.7, 0.7):
    place.box("Seats", (0, 0.2, leg), (0.08, 0.4, 0.08), "Chrome")
  for seat in (-0.6, 0.0, 0.6):
    place.box("Seats", (0, 0.48, seat), (0.5, 0.1, 0.54), "PlaceBlue")
    place.box("Seats", (-0.24, 0.8, seat), (0.08, 0.55, 0.54), "PlaceBlue")
  place.copies_of("Seats", [((-6.5, 0, z), 0) for z in (-7.0, -4.5)] + [((6.5, 0, z), 180) for z in (-7.0, -4.5)])


def plants(place, spots):
  place.post("Plant", (0, 0, 0), 0.32, 0.55, "PotBrown", sides=10)
  place.ball("Plant", (0, 0.95, 0), (0.45, 0.55, 0.45), "PlantGreen", segments=8, rings=6)
  place.ball("Plant", (0.15, 1.35, 0.1), (0.3, 0.35, 0.3), "PlantGreen", segments=8, rings=5)
  place.copies_of("Plant", spots)

# The club at night: an open yard behind the club under the night sky, brick walls with neon along
# their tops, the entrance door with its velvet rope at the back, lamps in pink and blue on a truss,
# the bar on the right and the dance floor behind the camera, where the guests go on.
def Club():
  place = Place("Club")
  shell(place, "ClubFloor", "ClubBrick", 4.5)
  club_back(place)
  neon_trims(place)
  scanner_frame(place, "ClubBar", "NeonFrame", "NeonSign", "ClubLightPink")
  club_rope(place)
  lamp_truss(place)
  bar(place)
  dj_booth(place)
  dance_floor(place)
  skyline(place)
  return place.finish()


def club_back(place):
  """The back wall with the entrance the queue comes out of: a double door under a canopy and a
  neon cocktail glass over it."""
  door_x = 3.4
  place.box("Shell", (-2.0, 2.25, 12.6), (10.4, 4.5, 0.3), "ClubBrick")
  place.box("Shell", (6.15, 2.25, 12.6), (1.7, 4.5, 0.3), "ClubBrick")
  place.box("Shell", (door_x, 3.6, 12.6), (3.8, 1.8, 0.3), "ClubBrick")
  for side in (-0.55, 0.55):
    place.box("Door", (door_x + side, 1.35, 12.55), (1.04, 2.7, 0.1), "ClubDoor", bevel=0.03)
    place.box("Door", (door_x + side * 0.25, 1.3, 12.48), (0.06, 0.5, 0.06), "Brass")
  place.box("Door", (door_x, 2.75, 12.5), (2.6, 0.12, 0.2), "Brass")
  place.box("Door", (door_x, 3.05, 11.9), (3.2, 0.16, 1.4), "ClubCanopy", bevel=0.05)
  place.box("Door", (door_x, 2.96, 11.2), (3.2, 0.06, 0.05), "NeonSign")
  # The cocktail glass: a bowl of two strokes and a rim, a stem and a foot, in pink neon.
  glass = (door_x, 3.85, 12.42)
  place.rod("Sign", (glass[0] - 0.4, glass[1] + 0.3, glass[2]), (glass[0] + 0.4, glass[1] + 0.3, glass[2]), 0.035,
            "NeonFrame")
  place.rod("Sign", (glass[0] - 0.4, glass[1] + 0.3, glass[2]), (glass[0], glass[1] - 0.1, glass[2]), 0.035,
            "NeonFrame")
  place.rod("Sign", (glass[0] + 0.4, glass[1] + 0.3, glass[2]), (glass[0], glass[1] - 0.1, glass[2]), 0.035,
            "NeonFrame")
  place.rod("Sign", (glass[0], glass[1] - 0.1, glass[2]), (glass[0], glass[1] - 0.45, glass[2]), 0.035, "NeonFrame")
  place.rod("Sign", (glass[0] - 0.2, glass[1] - 0.45, glass[2]), (glass[0] + 0.2, glass[1] - 0.45, glass[2]), 0.035,
            "NeonFrame")
  place.ball("Sign", (glass[0] + 0.22, glass[1] + 0.36, glass[2]), (0.07, 0.07, 0.03), "NeonSign", segments=8, rings=4)


def neon_trims(place):
  """A neon tube along the top of each wall, pink on the sides, teal at the back."""
  for x in (-6.97, 6.97):
    place.box("Neon", (x, 4.2, 1), (0.06, 0.08, 24), "NeonFrame")
  place.box("Neon", (0, 4.2, 12.42), (14, 0.08, 0.06), "NeonSign")
  for x in (-6.97, 6.97):
    place.box("Neon", (x, 0.3, 1), (0.04, 0.05, 24), "NeonSign")


def club_rope(place):
  """Brass posts with a velvet rope either side of the queue, from the door to the frame."""
  direction, across = (0.6, 0.8), (0.8, -0.6)
  start, posts = (0.8, 6.65), 5
  for offset in (-0.6, 0.6):
    points = [(start[0] + direction[0] * step * 1.2 + across[0] * offset, 0,
               start[1] + direction[1] * step * 1.2 + across[1] * offset) for step in range(posts)]
    queue_posts(place, "RopePost" if offset < 0 else "RopePostR", "Brass", "Brass", points, "VelvetRope",
                rope_height=0.85, rope_radius=0.035)


def lamp_truss(place):
  """A truss across the yard with lamps pointing down in the club's colours."""
  for z in (3.0, 7.5):
    place.box("Truss", (0, 4.4, z), (14, 0.14, 0.14), "PlaceDark")
    place.box("Truss", (0, 4.1, z), (14, 0.06, 0.06), "PlaceDark")
  place.cone("Lamp", (0, -0.3, 0), 0.16, 0.1, 0.3, "PlaceDark", sides=8)
  place.ball("Lamp", (0, -0.3, 0), (0.14, 0.03, 0.14), "ClubLightPink", segments=8, rings=3)
  place.copies_of("Lamp", [(-5, 4.4, 3.0), (-2, 4.4, 3.0), (3, 4.4, 3.0), (6, 4.4, 3.0),
                           (-4, 4.4, 7.5), (4.5, 4.4, 7.5)])
  place.cone("LampBlue", (0, -0.3, 0), 0.16, 0.1, 0.3, "PlaceDark", sides=8)
  place.ball("LampBlue", (0, -0.3, 0), (0.14, 0.03, 0.14), "ClubLightBlue", segments=8, rings=3)
  place.copies_of("LampBlue", [(-3.5, 4.4, 3.0), (1.5, 4.4, 3.0), (-1.5, 4.4, 7.5), (1.5, 4.4, 7.5)])
  # Beams from three of the lamps, out of the lane's way, and pools of light on the floor.
  for x, z, colour in ((-4, 7.5, "ClubBeamPink"), (-1.5, 7.5, "ClubBeamBlue"), (4.5, 7.5, "ClubBeamBlue")):
    place.cone("Beams", (x, 0.0, z), 0.75, 0.1, 4.05, colour, sides=12, open_ends=True)
  # Pools of light on the floor under some of the lamps, away from the lane.
  for x, z, colour in ((-5, 3.0, "ClubPoolPink"), (6, 3.0, "ClubPoolBlue"), (-4, 7.5, "ClubPoolBlue"),
                       (4.8, 7.5, "ClubPoolPink"), (-3.5, 10.5, "ClubPoolPink"), (-1.9, 8.2, "ClubPoolBlue"),
                       (2.2, 10.6, "ClubPoolPink")):
    place.disc("Pools", (x, 0.005, z), 1.0, colour)


def bar(place):
  """The bar on the right: a counter with a neon edge, bottles, stools."""
  place.box("Bar", (5.4, 0.55, 4.0), (1.0, 1.1, 3.6), "ClubBar", bevel=0.06)
  place.box("Bar", (5.3, 1.13, 4.0), (1.25, 0.07, 3.8), "Brass", bevel=0.02)
  place.box("Bar", (4.88, 0.95, 4.0), (0.04, 0.06, 3.6), "NeonSign")
  place.box("Bar", (6.6, 1.6, 4.0), (0.5, 0.06, 3.6), "ClubBar")
  place.box("Bar", (6.6, 2.3, 4.0), (0.5, 0.06, 3.6), "ClubBar")
  for index in range(7):
    z = 2.75 + index * 0.42
    place.post("Bar", (6.6, 1.63, z), 0.07, 0.32, ("PlaceGreen", "PlaceRed", "PlaceYellow")[index % 3], sides=5)
    place.post("Bar", (6.6, 2.33, z + 0.2), 0.07, 0.3, ("PlaceBlue", "PlaceGreen", "PlaceRed")[index % 3], sides=5)
  place.post("Stool", (0, 0, 0), 0.04, 0.75, "Chrome", sides=6)
  place.post("Stool", (0, 0.75, 0), 0.2, 0.08, "VelvetRope", sides=10)
  place.copies_of("Stool", [(4.4, 0, z) for z in (2.8, 3.8, 4.8)])


def dj_booth(place):
  """The booth at the back left, with two tall speakers."""
  place.box("Booth", (-3.6, 0.6, 11.6), (1.8, 1.2, 0.8), "ClubBar", bevel=0.06)
  place.box("Booth", (-3.6, 0.8, 11.19), (1.6, 0.08, 0.02), "NeonFrame")
  place.post("Booth", (-3.95, 1.2, 11.6), 0.17, 0.05, "PlaceDark", sides=10)
  place.post("Booth", (-3.25, 1.2, 11.6), 0.17, 0.05, "PlaceDark", sides=10)
  for x in (-5.2, -2.0):
    place.box("Booth", (x, 1.0, 11.8), (0.8, 2.0, 0.7), "PlaceDark", bevel=0.05)
    for y in (0.6, 1.4):
      place.post("Booth", (x, y, 11.44), 0.24, 0.02, "ClubDoor", sides=10)


def dance_floor(place):
  """Behind the camera, where the guests go on: tiles in the club's colours."""
  for row in range(4):
    for column in range(5):
      colour = ("DanceFloor", "ClubTilePink", "ClubTileBlue")[(row + column) % 3]
      place.box("DanceFloor", (-2.0 + column * 1.0, 0.01, -5.5 + row * 1.0), (0.96, 0.02, 0.96), colour, only="up")


def skyline(place):
  """The town beyond the back wall at night: dark blocks with a few lit windows, the moon, stars."""
  blocks = [(-11, 7, 18), (-5, 10, 20), (1, 7.5, 19), (7, 11, 21), (13, 6.5, 18)]
  for x, height, z in blocks:
    place.box("Town", (x, height / 2, z), (5.6, height, 3), "ClubBuilding")
    for row in range(int(height // 2.2)):
      for column in range(3):
        if (row * 3 + column + x) % 4 != 0:
          continue
        place.box("Town", (x - 1.8 + column * 1.8, 1.6 + row * 2.2, z - 1.52), (0.7, 0.8, 0.02), "BoardLight",
                  only="front")
  place.ball("Sky", (2.2, 12.0, 26), (1.0, 1.0, 0.2), "PrisonLamp", segments=12, rings=6)
  for index in range(24):
    x = -16 + (index * 7.3) % 32
    y = 8 + (index * 5.1) % 9
    place.box("Sky", (x, y, 26 + (index % 3)), (0.12, 0.12, 0.02), "ClubStar", only="front")


# The prison: a yard in front of the cell block, the watchtower over the back corner, wire fences
# down the sides, the guard's booth by the way out, floodlights on poles.
def Prison():
  place = Place("Prison")
  shell(place, "PrisonFloor", "PrisonWall", 4.5)
  cell_block(place)
  perimeter(place)
  watchtower(place)
  fences(place)
  scanner_frame(place, "PrisonFrame", "WarningPaint", "PlaceGreen", "PlaceRed")
  guard_booth(place)
  yard(place)
  return place.finish()


def cell_block(place):
  """The back: a concrete block with a row of barred cells on the ground and small barred windows
  above, a painted number over each cell."""
  place.box("Shell", (0, 3.6, 12.6), (14.4, 1.8, 0.4), "PrisonWall")
  place.box("Shell", (0, 4.55, 12.6), (14.6, 0.2, 0.6), "ConcreteDark")
  cells = [-4.8, -2.4, 0.0, 2.4, 4.8]
  for x in cells:
    place.box("Shell", (x - 1.15, 1.35, 12.6), (0.3, 2.7, 0.4), "PrisonWall")
    place.box("Shell", (x, 1.35, 12.8), (2.2, 2.7, 0.02), "PlaceDark", only="front")
    place.box("Shell", (x + 0.6, 0.25, 12.7), (0.8, 0.5, 0.2), "PrisonBars")
  place.box("Shell", (6.6, 1.35, 12.6), (1.0, 2.7, 0.4), "PrisonWall")
  place.box("CellFront", (0, 2.62, 0), (2.0, 0.08, 0.08), "CellSteel")
  place.box("CellFront", (0, 1.3, 0), (2.0, 0.06, 0.06), "CellSteel")
  for index in range(9):
    place.post("CellFront", (-0.9 + index * 0.225, 0, 0), 0.035, 2.62, "CellSteel", sides=6)
  place.copies_of("CellFront", [(x, 0, 12.42) for x in cells])
  for x in cells:
    place.box("Numbers", (x, 3.2, 12.38), (0.5, 0.4, 0.04), "WarningPaint", only="front")
  place.box("Window", (0, 0, 0.05), (0.8, 0.5, 0.1), "PlaceDark")
  for index in range(4):
    place.post("Window", (-0.3 + index * 0.2, -0.25, 0), 0.02, 0.5, "PrisonBars", sides=4, smooth=False)
  place.copies_of("Window", [(x, 3.8, 12.38) for x in (-3.6, -1.2, 1.2, 3.6)])


def barbed_wire(place, node, start, end, height):
  """A zig-zag of wire along the top of a wall or fence."""
  steps = max(2, int(math.dist(start, end) / 0.6))
  points = []
  for step in range(steps + 1):
    t = step / steps
    points.append((start[0] + (end[0] - start[0]) * t, height + (0.12 if step % 2 else 0.0),
                   start[1] + (end[1] - start[1]) * t))
  for a, b in zip(points, points[1:]):
    place.rod(node, a, b, 0.02, "FenceWire", sides=3)


def perimeter(place):
  """The outer wall beyond the block, taller, with wire along its top."""
  place.box("Perimeter", (0, 3.5, 16.0), (40, 7.0, 0.6), "Concrete")
  place.box("Perimeter", (0, 6.0, 15.68), (40, 0.3, 0.04), "WarningPaint", only="front")
  for x in range(-18, 19, 4):
    place.box("Perimeter", (x, 3.5, 15.65), (0.4, 7.0, 0.1), "ConcreteDark")
  for x in (-7.1, 7.1):
    barbed_wire(place, "Wire", (x, 12.6), (x, -4.0), 4.5)


def watchtower(place):
  """The tower at the back left corner of the yard: legs, a cabin with windows all round, a roof and
  a searchlight."""
  x, z, deck = -5.2, 10.6, 4.6
  for dx in (-0.8, 0.8):
    for dz in (-0.8, 0.8):
      place.post("Tower", (x + dx, 0, z + dz), 0.1, deck, "TowerWood", sides=6, smooth=False)
  for y in (1.5, 3.1):
    for dz in (-0.8, 0.8):
      place.box("Tower", (x, y, z + dz), (1.7, 0.1, 0.1), "TowerWood")
  place.box("Tower", (x, deck, z), (2.4, 0.2, 2.4), "TowerWood", bevel=0.04)
  place.box("Tower", (x, deck + 0.5, z), (2.2, 0.8, 2.2), "Concrete", bevel=0.04)
  for turn in (0, 90, 180, 270):
    angle = math.radians(turn)
    place.box("Tower", (x + math.sin(angle) * 1.11, deck + 1.2, z - math.cos(angle) * 1.11),
              (1.9, 0.6, 0.04), "PlaceDark", turn=turn)
  for dx in (-1.0, 1.0):
    for dz in (-1.0, 1.0):
      place.box("Tower", (x + dx, deck + 1.2, z + dz), (0.16, 0.6, 0.16), "Concrete")
  place.cone("Tower", (x, deck + 1.5, z), 1.8, 0.05, 1.0, "RoofRed", sides=4)
  place.ball("Tower", (x + 0.9, deck + 1.1, z - 1.15), (0.2, 0.2, 0.2), "PlaceDark", segments=8, rings=5)
  place.ball("Tower", (x + 0.9, deck + 1.1, z - 1.34), (0.15, 0.15, 0.04), "PrisonLamp", segments=8, rings=4)
  place.box("Tower", (x + 0.9, 2.3, z - 0.9), (0.5, deck, 0.06), "PrisonBars")


def fences(place):
  """Wire fences down the yard's sides: posts, rails and a diamond mesh, with wire on top."""
  width, height = 2.4, 3.0
  place.post("Fence", (-width / 2, 0, 0), 0.05, height, "FenceWire", sides=6)
  for y in (0.05, height / 2, height):
    place.rod("Fence", (-width / 2, y, 0), (width / 2, y, 0), 0.025, "FenceWire", sides=4)
  spacing = 0.3
  count = int(width / spacing)
  for index in range(-count, count + 1):
    for slope in (1, -1):
      x0, x1 = index * spacing, index * spacing + slope * height
      a, b = clip_to_panel((x0, 0.05), (x1, height), width / 2)
      if a:
        place.rod("Fence", (a[0], a[1], 0), (b[0], b[1], 0), 0.008, "FenceWire", sides=3)
  barbed_wire(place, "Fence", (-width / 2, 0), (width / 2, 0), height)
  place.copies_of("Fence", [((-4.4, 0, z), 90) for z in (5.4, 7.8, 10.2)] +
                           [((4.9, 0, z), 90) for z in (5.0, 7.4, 9.8)])


def clip_to_panel(a, b, half):
  """The part of the segment a-b whose x lies within [-half, half], or (None, None)."""
  (x0, y0), (x1, y1) = a, b
  lo, hi = max(min(x0, x1), -half), min(max(x0, x1), half)
  if hi - lo < 1e-3:
    return None, None
  at = lambda x: (x, y0 + (y1 - y0) * (x - x0) / (x1 - x0))
  ends = sorted((at(lo), at(hi)), key=lambda p: p[1])
  return ends[0], ends[1]


def guard_booth(place):
  """The guards' booth by the way out, at the end of the left fence: a concrete hut with a window
  band, a door and a lamp."""
  x, z = -4.8, 3.0
  place.box("Booth", (x, 1.2, z), (1.6, 2.4, 1.6), "PrisonWall", bevel=0.06)
  place.box("Booth", (x, 2.5, z), (1.9, 0.16, 1.9), "PrisonFrame", bevel=0.04)
  place.box("Booth", (x + 0.81, 1.6, z), (0.04, 0.6, 1.2), "AirportWindow")
  place.box("Booth", (x, 1.6, z + 0.81), (1.2, 0.6, 0.04), "AirportWindow")
  place.box("Booth", (x + 0.2, 0.95, z - 0.81), (0.7, 1.9, 0.04), "PrisonFrame")
  place.ball("Booth", (x, 2.7, z), (0.14, 0.12, 0.14), "PlaceRed", segments=8, rings=4)


def yard(place):
  """The lane's stop line, a bench, a hoop, and floodlights on poles."""
  place.box("Yard", (0, 0.005, 6.2), (3.0, 0.01, 0.12), "WarningPaint", only="up")
  place.box("Yard", (3.2, 0.42, 8.3), (2.2, 0.08, 0.5), "PrisonBars", bevel=0.02)
  for dx in (-0.9, 0.9):
    place.box("Yard", (3.2 + dx, 0.2, 8.3), (0.08, 0.4, 0.45), "PrisonBars")
  place.post("Yard", (5.6, 0, 11.0), 0.08, 3.2, "PrisonBars", sides=8)
  place.box("Yard", (5.6, 3.25, 10.8), (1.2, 0.8, 0.06), "PlaceWhite", bevel=0.02)
  place.box("Yard", (5.6, 3.1, 10.76), (0.4, 0.3, 0.02), "PlaceRed")
  place.rod("Yard", (5.35, 2.95, 10.45), (5.85, 2.95, 10.45), 0.02, "PlaceRed", sides=4)
  place.rod("Yard", (5.35, 2.95, 10.45), (5.6, 2.95, 10.2), 0.02, "PlaceRed", sides=4)
  place.rod("Yard", (5.85, 2.95, 10.45), (5.6, 2.95, 10.2), 0.02, "PlaceRed", sides=4)
  place.post("Flood", (0, 0, 0), 0.1, 5.0, "PrisonBars", sides=8)
  place.box("Flood", (0, 5.0, -0.3), (0.1, 0.1, 0.7), "PrisonBars")
  place.box("Flood", (0, 4.9, -0.65), (0.5, 0.25, 0.25), "PrisonFrame", bevel=0.03)
  place.box("Flood", (0, 4.77, -0.65), (0.42, 0.02, 0.18), "PrisonLamp")
  place.copies_of("Flood", [((-6.4, 0, 6.0), 0), ((6.4, 0, 3.0), 0), ((6.4, 0, 11.5), 0)])



def slim_materials(path):
  """The game reads a material's name and base colour only: the exporter's other material fields
  (roughness, specular and index-of-refraction extensions) go, which makes the file a few KB smaller."""
  with open(path, "rb") as source:
    data = source.read()
  length = struct.unpack_from("<I", data, 12)[0]
  gltf = json.loads(data[20:20 + length])
  gltf.pop("extensionsUsed", None)
  gltf["materials"] = [{"name": m["name"], "pbrMetallicRoughness": {
    "baseColorFactor": m["pbrMetallicRoughness"]["baseColorFactor"]}} for m in gltf["materials"]]
  text = json.dumps(gltf, separators=(",", ":")).encode()
  text += b" " * (-len(text) % 4)
  binary = data[20 + length:]
  with open(path, "wb") as out:
    out.write(struct.pack("<III", 0x46546C67, 2, 12 + 8 + len(text) + len(binary)))
    out.write(struct.pack("<II", len(text), 0x4E4F534A) + text + binary)


def main():
  folder = R.output_folder()
  for build in (Airport, Club, Prison):
    R.reset_scene()
    objects = build()
    path = os.path.join(folder, objects[0].name + ".glb")
    R.export_glb(path, objects)
    slim_materials(path)


if __name__ == "__main__":
  main()
