# Rounded low-poly pieces placed in the game's own axes (x right, y up, z away from the camera), so a
# script can copy places and sizes straight from the content that reads them. Blender is z up with the
# front at -y: a game point (x, y, z) is Blender's (x, -z, y), and the glTF export turns it back.
import json
import math
import os

import bmesh
import bpy
from mathutils import Euler, Matrix

import rig as R


CONTENT_ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content", "assets")


def content_colours(*files):
  """The colours the game gives the named materials of content/assets/<file>.json, as "#rrggbb", so
  a model made with those material names looks in a preview as it will in the game."""
  colours = {}
  for file in files:
    with open(os.path.join(CONTENT_ASSETS, file + ".json")) as source:
      text = "\n".join(line for line in source if not line.lstrip().startswith("//"))
    for name, entry in json.loads(text)["material"].items():
      colour = entry["color"]
      if not isinstance(colour, str):
        colour = "#" + "".join(f"{round(c * 255):02x}" for c in colour[:3])
      colours[name] = colour[:7]
  return colours


def blender_point(point):
  x, y, z = point
  return (x, -z, y)


# Which of Blender's axes a round piece's own axis (its local z) is turned onto, for each game axis.
AXIS_TURNS = {"y": (0, 0, 0), "x": (0, 90, 0), "z": (90, 0, 0)}


def _added(add, centre, size, turn, **options):
  add(**options)
  obj = bpy.context.view_layer.objects.active
  obj.scale = size
  obj.rotation_euler = Euler([math.radians(a) for a in turn], "XYZ")
  obj.location = blender_point(centre)
  bpy.ops.object.transform_apply(location=True, rotation=True, scale=True)
  return obj


def _finish(obj, mat, smooth):
  R.assign_material(obj, mat)
  if smooth:
    R.shade_smooth(obj)
  return obj


def box(centre, size, mat, round_by=0.3, tilt=(0, 0, 0)):
  """A box of game size (w, h, d); round_by is the edge bevel as a share of the smallest side.
  tilt turns it about the game's x, y and z axes, in degrees."""
  w, h, d = size
  obj = _added(bpy.ops.mesh.primitive_cube_add, (0, 0, 0), (w / 2, d / 2, h / 2), (0, 0, 0))
  rounded = round_by > 0 and min(size) >= 0.015
  if rounded:
    # Small pieces are a few pixels on a phone: one bevel step is round enough there.
    bevel = obj.modifiers.new("Bevel", "BEVEL")
    bevel.width, bevel.segments = min(size) * round_by, 2 if min(size) >= 0.1 else 1
    R.apply_modifiers(obj)
  place(obj, centre, tilt)
  return _finish(obj, mat, rounded)


def place(obj, centre, tilt=(0, 0, 0)):
  """Turns a piece built at the origin about the game's axes (x, then y, then z), then moves it."""
  gx, gy, gz = [math.radians(a) for a in tilt]
  turn = Matrix.Rotation(-gz, 4, "Y") @ Matrix.Rotation(gy, 4, "Z") @ Matrix.Rotation(gx, 4, "X")
  obj.data.transform(Matrix.Translation(blender_point(centre)) @ turn)
  obj.data.update()


def cylinder(centre, radius, length, mat, axis="y", sides=12, tilt=(0, 0, 0), radius2=None):
  """A round bar along a game axis; radius2 makes it an ellipse across (the second width)."""
  second = radius if radius2 is None else radius2
  obj = _added(bpy.ops.mesh.primitive_cylinder_add, (0, 0, 0), (radius, second, length / 2),
               AXIS_TURNS[axis], vertices=sides)
  place(obj, centre, tilt)
  return _finish(obj, mat, True)


def ball(centre, size, mat, segments=12, rings=8, tilt=(0, 0, 0)):
  """An ellipsoid of game size (w, h, d)."""
  w, h, d = size
  obj = _added(bpy.ops.mesh.primitive_uv_sphere_add, (0, 0, 0), (w / 2, d / 2, h / 2), (0, 0, 0),
               segments=segments, ring_count=rings)
  place(obj, centre, tilt)
  return _finish(obj, mat, True)


def ring(centre, radius, thickness, mat, axis="z", segments=12, minor=4, tilt=(0, 0, 0), cut_below=None):
  """A torus about a game axis (a wheel's tyre, a handle's loop); cut_below drops what lies lower
  than that height over the ring's middle, leaving the arch of a carry handle."""
  obj = _added(bpy.ops.mesh.primitive_torus_add, (0, 0, 0), (1, 1, 1), AXIS_TURNS[axis],
               major_segments=segments, minor_segments=minor, major_radius=radius, minor_radius=thickness)
  if cut_below is not None:
    _keep_upper(obj, cut_below)
  place(obj, centre, tilt)
  return _finish(obj, mat, True)


def _keep_upper(obj, above):
  """Removes the vertices below Blender height `above` (and the faces they carry)."""
  mesh = bmesh.new()
  mesh.from_mesh(obj.data)
  low = [v for v in mesh.verts if v.co.z < above - 1e-6]
  bmesh.ops.delete(mesh, geom=low, context="VERTS")
  mesh.to_mesh(obj.data)
  mesh.free()


def solid(name, pieces):
  """The pieces joined into one mesh object of that name, with a face order that is the same on
  every run."""
  obj = R.join(pieces, name)
  R.canonical_faces(obj)
  return obj


def triangles(obj):
  return sum(len(p.vertices) - 2 for p in obj.data.polygons)
