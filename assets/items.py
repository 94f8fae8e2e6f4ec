# The inspectable items: every item of the catalogue as one node of content/models/Items.glb, at its
# real size and centred where its collider is, in the X-ray materials of its parts' densities (metal,
# plastic, organic, glass), so the lens shows allowed and restricted items apart by colour.
#   blender -b --factory-startup -P assets/items.py -- content/models
#
# Each item is modelled in the game's axes (x right, y up, z through the item from front to back, the
# thin side facing the lens) and turned to Blender's z-up before export, so the glTF comes out in the
# game's axes again.
import json
import math
import os
import sys

import bmesh
import bpy

sys.path.append(os.path.dirname(os.path.abspath(__file__)))
import rig as R  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
XRAY_KINDS = ("XRayMetal", "XRayPlastic", "XRayOrganic", "XRayGlass")


def xray_colours():
  """The lens colours of the item materials; the game draws the parts with these content materials."""
  with open(os.path.join(HERE, "..", "content", "assets", "xray.json")) as source:
    text = "\n".join(line for line in source if not line.lstrip().startswith("//"))
  materials = json.loads(text)["material"]
  to_hex = lambda rgba: "#" + "".join(f"{round(c * 255):02x}" for c in rgba[:3])
  return {name: to_hex(materials[name]["color"]) for name in XRAY_KINDS}


COLOURS = xray_colours()
METAL, PLASTIC, ORGANIC, GLASS = XRAY_KINDS


def paint(kind):
  return R.material(kind, COLOURS[kind], roughness=0.35 if kind in (METAL, GLASS) else 0.7)


def placed(obj, name, kind, location=(0, 0, 0), rotation=(0, 0, 0), scale=(1, 1, 1), smooth=True):
  """Pose, size and paint a fresh piece, with its transform applied so the pieces join cleanly.
  Smooth shading unless the piece set its own: the big faces keep their normals, edges and bevels
  soften, and the file stays small since no vertex is split between flat faces."""
  obj.name = name
  obj.location = location
  obj.rotation_euler = [math.radians(a) for a in rotation]
  obj.scale = scale
  R.select_only(obj)
  bpy.ops.object.transform_apply(location=True, rotation=True, scale=True)
  R.assign_material(obj, paint(kind))
  if smooth:
    R.shade_smooth(obj)
  return obj


def rounded(obj, width):
  """A bevel on every edge: the chunky, soft-cornered look, and a highlight along each edge."""
  bevel = obj.modifiers.new("Bevel", "BEVEL")
  bevel.width, bevel.segments, bevel.limit_method = width, 1, "ANGLE"
  R.apply_modifiers(obj)
  return obj


def box(name, size, location, kind, rotation=(0, 0, 0), bevel=0.3):
  """A box of `size` metres with its edges rounded by `bevel` of its thinnest side."""
  bpy.ops.mesh.primitive_cube_add(size=1)
  obj = placed(bpy.context.view_layer.objects.active, name, kind, location, rotation, size)
  return rounded(obj, min(size) * bevel) if bevel else obj


def disc(name, radius, depth, location, kind, rotation=(0, 0, 0), vertices=12, scale=(1, 1, 1)):
  """A cylinder along z (facing the lens); rotate it for other axes."""
  bpy.ops.mesh.primitive_cylinder_add(vertices=vertices, radius=radius, depth=depth)
  obj = bpy.context.view_layer.objects.active
  for polygon in obj.data.polygons:
    polygon.use_smooth = abs(polygon.normal.z) < 0.5  # round sides, flat ends
  return placed(obj, name, kind, location, rotation, scale, smooth=False)


def rod(name, radius, length, location, kind, vertices=8):
  """A cylinder standing along y: barrels, stems, needles."""
  return disc(name, radius, length, location, kind, rotation=(90, 0, 0), vertices=vertices)


def ball(name, radii, location, kind, segments=10, rings=6):
  bpy.ops.mesh.primitive_uv_sphere_add(segments=segments, ring_count=rings, radius=1)
  return placed(bpy.context.view_layer.objects.active, name, kind, location, (0, 0, 0), radii)


def loop(name, radius, thickness, location, kind, rotation=(0, 0, 0), scale=(1, 1, 1), segments=12):
  """A ring facing the lens: finger loops, key rings, frames."""
  bpy.ops.mesh.primitive_torus_add(major_radius=radius, minor_radius=thickness, major_segments=segments,
                                   minor_segments=4)
  return placed(bpy.context.view_layer.objects.active, name, kind, location, rotation, scale)


def slab(name, outline, depth, kind, z=0.0, bevel=0.0, rotation=(0, 0, 0), location=(0, 0, 0)):
  """A flat shape cut from a sheet `depth` thick: `outline` is its edge in x, y, in either winding."""
  mesh = bpy.data.meshes.new(name)
  shape = bmesh.new()
  face = shape.faces.new([shape.verts.new((x, y, z - depth / 2)) for x, y in outline])
  grown = bmesh.ops.extrude_face_region(shape, geom=[face])
  lifted = [element for element in grown["geom"] if isinstance(element, bmesh.types.BMVert)]
  bmesh.ops.translate(shape, vec=(0, 0, depth), verts=lifted)
  bmesh.ops.recalc_face_normals(shape, faces=shape.faces)
  shape.to_mesh(mesh)
  shape.free()
  obj = bpy.data.objects.new(name, mesh)
  bpy.context.scene.collection.objects.link(obj)
  placed(obj, name, kind, location, rotation)
  return rounded(obj, bevel) if bevel else obj


def lathe(name, profile, kind, segments=12):
  """A round body turned about y from its `profile` of (radius, height) points, bottom to top."""
  mesh = bpy.data.meshes.new(name)
  shape = bmesh.new()
  rings = []
  for radius, height in profile:
    steps = 1 if radius == 0 else segments
    rings.append([shape.verts.new((radius * math.cos(2 * math.pi * i / steps), height,
                                   radius * math.sin(2 * math.pi * i / steps))) for i in range(steps)])
  for lower, upper in zip(rings, rings[1:]):
    for i in range(segments):
      corners = [lower[i % len(lower)], lower[(i + 1) % len(lower)], upper[(i + 1) % len(upper)],
                 upper[i % len(upper)]]
      unique = list(dict.fromkeys(corners))
      if len(unique) >= 3:
        shape.faces.new(unique)
  bmesh.ops.recalc_face_normals(shape, faces=shape.faces)
  shape.to_mesh(mesh)
  shape.free()
  obj = bpy.data.objects.new(name, mesh)
  bpy.context.scene.collection.objects.link(obj)
  return placed(obj, name, kind)


def arc(centre, radius, start_degrees, end_degrees, steps):
  """Points along a circle, for outlines with round ends."""
  return [(centre[0] + radius * math.cos(math.radians(a)), centre[1] + radius * math.sin(math.radians(a)))
          for a in (start_degrees + (end_degrees - start_degrees) * i / steps for i in range(steps + 1))]


# ---- the restricted items: shapes everyone knows, mostly metal, so they show blue in the lens ----

def scissors():
  blade = [(-0.005, -0.006), (0.006, -0.006), (0.005, 0.06), (0.001, 0.096), (-0.003, 0.07)]
  return [
    slab("BladeA", blade, 0.003, METAL, z=-0.0018, rotation=(0, 0, -9)),
    slab("BladeB", [(-x, y) for x, y in blade], 0.003, METAL, z=0.0018, rotation=(0, 0, 9)),
    disc("Pivot", 0.005, 0.008, (0, 0, 0), METAL, vertices=8),
    slab("ShankA", [(-0.003, 0.0), (0.004, 0.0), (0.02, -0.04), (0.012, -0.042)], 0.004, PLASTIC, z=-0.0018),
    slab("ShankB", [(0.003, 0.0), (-0.004, 0.0), (-0.02, -0.04), (-0.012, -0.042)], 0.004, PLASTIC, z=0.0018),
    loop("LoopA", 0.014, 0.0042, (0.021, -0.06, -0.0018), PLASTIC, scale=(1, 1.25, 1)),
    loop("LoopB", 0.014, 0.0042, (-0.021, -0.06, 0.0018), PLASTIC, scale=(1, 1.25, 1)),
  ]


def pistol():
  grip = [(-0.028, 0.02), (-0.075, 0.02), (-0.096, -0.062), (-0.062, -0.068), (-0.036, -0.012),
          (-0.02, -0.012), (-0.02, 0.02)]
  return [
    box("Slide", (0.175, 0.034, 0.028), (0.01, 0.036, 0), METAL, bevel=0.2),
    box("Frame", (0.15, 0.014, 0.024), (0.015, 0.013, 0), METAL, bevel=0.2),
    slab("Grip", grip, 0.026, METAL, bevel=0.004),
    disc("Muzzle", 0.008, 0.012, (0.098, 0.036, 0), METAL, rotation=(0, 90, 0), vertices=8),
    loop("Guard", 0.015, 0.0028, (0.004, -0.002, 0), METAL, scale=(1.1, 0.8, 1), segments=10),
    slab("Trigger", [(-0.002, 0.008), (0.004, 0.008), (0.0, -0.01), (-0.004, -0.008)], 0.006, METAL),
    box("Sight", (0.008, 0.008, 0.006), (0.088, 0.055, 0), METAL, bevel=0),
  ]


def knife():
  blade = [(-0.013, -0.012), (0.014, -0.012), (0.014, 0.1), (0.01, 0.124), (0.003, 0.134),
           (-0.004, 0.118), (-0.011, 0.085), (-0.013, 0.05)]
  return [
    slab("Blade", blade, 0.005, METAL, bevel=0.0012),
    box("Guard", (0.046, 0.01, 0.016), (0, -0.017, 0), METAL),
    box("Handle", (0.027, 0.096, 0.019), (0, -0.07, 0), PLASTIC, bevel=0.45),
    disc("RivetA", 0.003, 0.021, (0, -0.048, 0), METAL, vertices=6),
    disc("RivetB", 0.003, 0.021, (0, -0.09, 0), METAL, vertices=6),
  ]


def syringe():
  return [
    rod("Barrel", 0.008, 0.09, (0, 0, 0), GLASS, vertices=10),
    rod("Stopper", 0.007, 0.008, (0, -0.02, 0), PLASTIC, vertices=10),
    box("Flange", (0.026, 0.004, 0.01), (0, -0.046, 0), PLASTIC),
    rod("Plunger", 0.0028, 0.048, (0, -0.07, 0), PLASTIC, vertices=6),
    rod("Thumb", 0.011, 0.004, (0, -0.095, 0), PLASTIC, vertices=10),
    rod("Hub", 0.004, 0.01, (0, 0.05, 0), PLASTIC, vertices=6),
    rod("Needle", 0.0012, 0.045, (0, 0.077, 0), METAL, vertices=4),
  ]


def grenade():
  lever = [(0.004, 0.05), (0.03, 0.046), (0.037, 0.03), (0.039, -0.02), (0.033, -0.021), (0.03, 0.03),
           (0.024, 0.039), (0.004, 0.042)]
  return [
    ball("Body", (0.034, 0.042, 0.034), (0, -0.02, 0), METAL, segments=8, rings=6),
    rod("Fuse", 0.011, 0.024, (0, 0.03, 0), METAL, vertices=8),
    rod("Top", 0.008, 0.012, (0, 0.047, 0), METAL, vertices=8),
    slab("Lever", lever, 0.008, METAL),
    loop("Pin", 0.011, 0.0022, (-0.02, 0.047, 0), METAL, segments=10),
  ]


def lighter():
  """A pocket lighter: the plastic case, the metal hood over the flint wheel and the gas button."""
  return [
    box("Case", (0.025, 0.064, 0.013), (0, -0.013, 0), PLASTIC, bevel=0.45),
    box("Hood", (0.022, 0.02, 0.012), (0.001, 0.028, 0), METAL, bevel=0.1),
    disc("Wheel", 0.0065, 0.007, (-0.003, 0.039, 0), METAL, rotation=(0, 90, 0), vertices=10),
    box("Button", (0.011, 0.008, 0.01), (0.006, 0.041, 0), PLASTIC, bevel=0.3),
  ]


def knuckles():
  grip = arc((-0.045, -0.017), 0.01, 90, 270, 3) + arc((0.045, -0.017), 0.01, -90, 90, 3)
  return [loop(f"Ring{i + 1}", 0.0115, 0.0042, (-0.036 + 0.024 * i, 0.01, 0), METAL, segments=10)
          for i in range(4)] + [slab("Grip", grip, 0.013, METAL, bevel=0.002)]


def taser():
  bolt = [(-0.006, 0.018), (0.007, 0.018), (0.001, 0.004), (0.008, 0.004), (-0.007, -0.02), (-0.002, -0.003),
          (-0.009, -0.003)]
  return [
    box("Body", (0.044, 0.11, 0.03), (0, -0.022, 0), PLASTIC, bevel=0.35),
    box("Head", (0.05, 0.024, 0.034), (0, 0.045, 0), PLASTIC, bevel=0.3),
    box("ProngA", (0.006, 0.022, 0.006), (0.014, 0.066, 0), METAL, bevel=0),
    box("ProngB", (0.006, 0.022, 0.006), (-0.014, 0.066, 0), METAL, bevel=0),
    slab("Bolt", bolt, 0.004, METAL, z=-0.016),
    slab("BoltBack", bolt, 0.004, METAL, z=0.016),
    disc("Switch", 0.005, 0.034, (0, -0.055, 0), METAL, vertices=8),
  ]


# ---- the allowed and unwanted items: what passengers carry every day ----

def key(name, location, rotation, length):
  """A house key hanging from the ring: a round bow and a blade with its teeth along one side."""
  teeth = [(-0.004, -length + 0.006 + 0.007 * i) for i in range(4)]
  blade = [(-0.0035, 0.0), (0.0035, 0.0), (0.0035, -length), (0.0, -length - 0.005)]
  for x, y in teeth:
    blade += [(x, y), (x - 0.004, y + 0.0025), (x, y + 0.005)]
  return [loop(name + "Bow", 0.009, 0.0045, location, METAL, rotation=rotation, scale=(1, 1, 0.45), segments=10),
          slab(name + "Blade", [(x, y - 0.012) for x, y in blade], 0.003, METAL, location=location,
               rotation=rotation)]


def keys():
  return [
    loop("Ring", 0.014, 0.0026, (0, 0.032, 0), METAL, segments=10),
    *key("KeyA", (0.01, 0.01, -0.002), (0, 0, 20), 0.042),
    *key("KeyB", (-0.012, 0.012, 0.002), (0, 0, -24), 0.036),
    ball("Fob", (0.012, 0.017, 0.006), (0.03, 0.034, 0), PLASTIC, segments=8, rings=5),
  ]


def phone():
  return [
    box("Case", (0.07, 0.145, 0.008), (0, 0, 0), PLASTIC, bevel=0.45),
    box("Screen", (0.062, 0.13, 0.002), (0, 0.002, 0.004), GLASS, bevel=0),
    box("CameraBump", (0.02, 0.028, 0.003), (0.018, 0.052, -0.005), METAL, bevel=0.3),
    disc("Camera", 0.005, 0.002, (0.018, 0.058, -0.0066), GLASS, vertices=8),
  ]


def glasses():
  parts = []
  for side, sign in (("L", 1), ("R", -1)):
    parts += [
      disc("Lens" + side, 0.021, 0.003, (0.035 * sign, 0, 0), GLASS, vertices=12, scale=(1.15, 0.9, 1)),
      loop("Frame" + side, 0.0215, 0.0028, (0.035 * sign, 0, 0), PLASTIC, scale=(1.15, 0.9, 1)),
      box("Arm" + side, (0.07, 0.005, 0.004), (0.03 * sign, 0.008, 0.009), PLASTIC, bevel=0),
      box("Hinge" + side, (0.006, 0.007, 0.01), (0.062 * sign, 0.008, 0.004), METAL, bevel=0),
    ]
  bridge = arc((0, 0.0), 0.01, 30, 150, 4) + arc((0, 0.0), 0.0065, 150, 30, 4)
  return parts + [slab("Bridge", bridge, 0.003, METAL)]


def apple():
  fruit = [(0.0, -0.034), (0.018, -0.036), (0.032, -0.024), (0.038, -0.004), (0.036, 0.018), (0.026, 0.033),
           (0.012, 0.034), (0.0, 0.027)]
  leaf = [(0.0, 0.0), (0.008, 0.006), (0.02, 0.006), (0.012, -0.002)]
  return [
    lathe("Fruit", fruit, ORGANIC, segments=12),
    rod("Stem", 0.0022, 0.02, (0.001, 0.036, 0), ORGANIC, vertices=5),
    slab("Leaf", leaf, 0.002, ORGANIC, location=(0.002, 0.038, 0), rotation=(0, 0, 12)),
  ]


def book():
  return [
    box("Pages", (0.124, 0.182, 0.026), (0.004, 0, 0), ORGANIC, bevel=0),
    box("Front", (0.132, 0.19, 0.004), (0, 0, -0.0148), ORGANIC, bevel=0.3),
    box("Back", (0.132, 0.19, 0.004), (0, 0, 0.0148), ORGANIC, bevel=0.3),
    disc("Spine", 0.0165, 0.19, (-0.064, 0, 0), ORGANIC, rotation=(90, 0, 0), vertices=10, scale=(0.45, 1, 1)),
    box("Ribbon", (0.006, 0.016, 0.002), (0.02, -0.095, 0.0), ORGANIC, bevel=0),
  ]


def bottle():
  shell = [(0.0, -0.115), (0.028, -0.115), (0.033, -0.108), (0.033, -0.06), (0.03, -0.052), (0.033, -0.044),
           (0.033, 0.02), (0.029, 0.048), (0.014, 0.07), (0.011, 0.078), (0.0, 0.078)]
  return [
    lathe("Body", shell, PLASTIC, segments=12),
    lathe("Water", [(0.0, -0.104), (0.0345, -0.104), (0.0345, -0.062), (0.0, -0.062)], GLASS, segments=12),
    rod("Cap", 0.014, 0.03, (0, 0.095, 0), PLASTIC, vertices=12),
  ]


def coins():
  return [
    disc("CoinA", 0.013, 0.003, (0, 0, 0), METAL, vertices=14),
    disc("CoinB", 0.012, 0.003, (0.014, 0.008, 0.004), METAL, vertices=14),
    disc("CoinC", 0.011, 0.003, (-0.012, 0.01, -0.004), METAL, vertices=14),
  ]


def comb():
  edge = [(-0.075, 0.017), (0.075, 0.017), (0.075, -0.015)]
  for tooth in range(22):
    x = 0.072 - tooth * 0.0068
    edge += [(x, -0.015), (x, 0.004), (x - 0.0034, 0.004), (x - 0.0034, -0.015)]
  edge += [(-0.075, -0.015)]
  return [slab("Comb", edge, 0.005, PLASTIC)]


def earbuds():
  parts = [ball("Case", (0.028, 0.016, 0.014), (0, -0.008, 0), PLASTIC, segments=12, rings=6)]
  for side, sign in (("L", 1), ("R", -1)):
    parts += [ball("Bud" + side, (0.0085, 0.0085, 0.0085), (0.012 * sign, 0.014, 0), METAL, segments=8, rings=5),
              rod("Stem" + side, 0.0028, 0.016, (0.016 * sign, 0.004, 0), METAL, vertices=6)]
  return parts


def passport():
  return [
    box("Cover", (0.088, 0.125, 0.007), (0, 0, 0), ORGANIC, bevel=0.3),
    disc("Crest", 0.013, 0.002, (0, 0.018, 0.0036), METAL, vertices=12),
    box("Chip", (0.02, 0.015, 0.002), (0.02, -0.04, 0.0036), METAL, bevel=0),
  ]


def pen():
  return [
    rod("Barrel", 0.0052, 0.09, (0, -0.015, 0), PLASTIC, vertices=8),
    lathe("Tip", [(0.0, -0.072), (0.0018, -0.072), (0.0052, -0.06), (0.0, -0.06)], PLASTIC, segments=8),
    rod("Nib", 0.0012, 0.006, (0, -0.0745, 0), METAL, vertices=4),
    rod("Cap", 0.006, 0.045, (0, 0.045, 0), PLASTIC, vertices=8),
    box("Clip", (0.003, 0.036, 0.003), (0, 0.043, 0.0068), METAL, bevel=0),
    rod("Button", 0.003, 0.008, (0, 0.071, 0), METAL, vertices=6),
  ]


def perfume():
  return [
    box("Flask", (0.055, 0.066, 0.03), (0, -0.017, 0), GLASS, bevel=0.35),
    box("Scent", (0.045, 0.04, 0.022), (0, -0.026, 0), ORGANIC, bevel=0.2),
    rod("Collar", 0.008, 0.012, (0, 0.021, 0), METAL, vertices=8),
    ball("Cap", (0.016, 0.016, 0.014), (0, 0.036, 0), PLASTIC, segments=10, rings=6),
  ]


def wallet():
  return [
    box("Leather", (0.105, 0.085, 0.02), (0, -0.002, 0), ORGANIC, bevel=0.35),
    box("Card", (0.07, 0.05, 0.002), (-0.008, 0.018, -0.004), PLASTIC, bevel=0),
    box("Flap", (0.04, 0.03, 0.003), (0.033, -0.002, 0.0105), ORGANIC, bevel=0.3),
    disc("Snap", 0.005, 0.004, (0.04, -0.002, 0.012), METAL, vertices=8),
    disc("Coin", 0.011, 0.003, (0.025, -0.018, -0.0105), METAL, vertices=10),
  ]


def watch():
  strap = [(-0.01, 0.0), (0.01, 0.0), (0.009, 0.04), (-0.009, 0.04)]
  return [
    disc("Case", 0.02, 0.01, (0, 0, 0), METAL, vertices=14),
    disc("Glass", 0.017, 0.002, (0, 0, -0.0055), GLASS, vertices=14),
    box("HourHand", (0.002, 0.009, 0.001), (0.0, 0.004, -0.0056), PLASTIC, bevel=0),
    box("MinuteHand", (0.013, 0.0016, 0.001), (0.006, 0.0, -0.0056), PLASTIC, bevel=0),
    disc("Crown", 0.003, 0.006, (0.022, 0, 0), METAL, rotation=(0, 90, 0), vertices=6),
    slab("StrapTop", strap, 0.004, ORGANIC, location=(0, 0.018, 0.001)),
    slab("StrapBottom", strap, 0.004, ORGANIC, location=(0, -0.018, 0.001), rotation=(0, 0, 180)),
    loop("Buckle", 0.007, 0.0014, (0, -0.054, 0.001), METAL, scale=(1.3, 0.9, 1), segments=8),
  ]


ITEMS = {
  "Apple": apple, "Book": book, "Bottle": bottle, "Coins": coins, "Comb": comb, "Earbuds": earbuds,
  "Glasses": glasses, "Grenade": grenade, "Keys": keys, "Knife": knife, "Knuckles": knuckles,
  "Lighter": lighter, "Passport": passport, "Pen": pen, "Perfume": perfume, "Phone": phone,
  "Pistol": pistol, "Scissors": scissors, "Syringe": syringe, "Taser": taser, "Wallet": wallet,
  "Watch": watch,
}


def model(name):
  """One item as one mesh object named after it, turned into Blender's z-up axes."""
  item = R.join(ITEMS[name](), name)
  item.rotation_euler = (math.radians(90), 0, 0)
  R.select_only(item)
  bpy.ops.object.transform_apply(location=True, rotation=True, scale=True)
  R.canonical_faces(item)
  return item


def main():
  R.reset_scene()
  items = [model(name) for name in sorted(ITEMS)]
  R.export_glb(os.path.join(R.output_folder(), "Items.glb"), items)


if __name__ == "__main__":
  main()
