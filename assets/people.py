# The people of the checkpoint: meshes built with skin, mirror and subdivision modifiers on one shared
# skeleton, automatic weights, and the clips the character controller's states play.
#   blender -b --factory-startup -P assets/people.py -- content/models
import math
import os
import sys

import bpy
from mathutils import Vector

sys.path.append(os.path.dirname(os.path.abspath(__file__)))
import rig as R  # noqa: E402

# The body's centre line and one side (mirrored): position, skin radii (x, y), chain to connect.
SPINE = [((0, 0, 0.9), (0.16, 0.11)), ((0, 0, 1.04), (0.15, 0.1)), ((0, 0, 1.26), (0.19, 0.12)),
         ((0, 0, 1.41), (0.16, 0.1)), ((0, 0, 1.5), (0.055, 0.055))]
LEFT_ARM = [((-0.21, 0, 1.41), (0.07, 0.07)), ((-0.24, 0, 1.15), (0.058, 0.058)),
            ((-0.265, -0.01, 0.93), (0.046, 0.046))]
LEFT_LEG = [((-0.1, 0, 0.88), (0.1, 0.1)), ((-0.1, 0.005, 0.5), (0.078, 0.078)),
            ((-0.1, 0.02, 0.11), (0.058, 0.058))]


def skin_body(name):
  """One mesh of vertices and edges that the skin modifier gives a body, mirrored and subdivided."""
  verts, edges, radii = [], [], []

  def chain(points, start_from=None):
    previous = start_from
    for position, radius in points:
      verts.append(position)
      radii.append(radius)
      index = len(verts) - 1
      if previous is not None:
        edges.append((previous, index))
      previous = index

  chain(SPINE)
  shoulders, pelvis = 3, 0
  chain(LEFT_ARM, shoulders)
  chain(LEFT_LEG, pelvis)
  mesh = bpy.data.meshes.new(name)
  mesh.from_pydata(verts, edges, [])
  body = bpy.data.objects.new(name, mesh)
  bpy.context.scene.collection.objects.link(body)
  body.modifiers.new("Mirror", "MIRROR")
  skin = body.modifiers.new("Skin", "SKIN")
  skin.use_smooth_shade = True
  for vertex, radius in zip(mesh.skin_vertices[0].data, radii):
    vertex.radius = radius
  mesh.skin_vertices[0].data[0].use_root = True
  body.modifiers.new("Subdivision", "SUBSURF").levels = 2
  R.apply_modifiers(body)
  R.canonical_faces(body)
  return body


def paint_regions(body, regions):
  """Materials by where a face sits: the first region whose test holds for the face's centre wins."""
  body.data.materials.clear()
  for _, mat in regions:
    body.data.materials.append(mat)
  for polygon in body.data.polygons:
    centre = polygon.center
    for index, (test, _) in enumerate(regions):
      if test(centre):
        polygon.material_index = index
        break


def part(kind, name, location, scale, mat, bone, rotation=(0, 0, 0), **options):
  """A rigid piece (head, hands, shoes, cap) that follows one bone."""
  add = {"sphere": bpy.ops.mesh.primitive_uv_sphere_add, "cylinder": bpy.ops.mesh.primitive_cylinder_add,
         "cube": bpy.ops.mesh.primitive_cube_add, "cone": bpy.ops.mesh.primitive_cone_add}[kind]
  if kind == "sphere":
    options.setdefault("segments", 20)
    options.setdefault("ring_count", 12)
  if kind in ("cylinder", "cone"):
    options.setdefault("vertices", 20)
  add(location=location, rotation=[math.radians(a) for a in rotation], **options)
  obj = bpy.context.view_layer.objects.active
  obj.name = name
  obj.scale = scale
  bpy.ops.object.transform_apply(location=False, rotation=True, scale=True)
  if kind == "cube":
    bevel = obj.modifiers.new("Bevel", "BEVEL")
    bevel.width, bevel.segments = min(scale) * 0.45, 3
    R.apply_modifiers(obj)
  R.assign_material(obj, mat)
  R.shade_smooth(obj) if kind != "cube" else None
  R.rigid_to_bone(obj, bone)
  return obj


def mirrored(kind, name, location, scale, mat, bone, **options):
  """The same rigid piece on both sides; `bone` names the left one."""
  x, y, z = location
  return [part(kind, name + " L", (x, y, z), scale, mat, bone, **options),
          part(kind, name + " R", (-x, y, z), scale, mat, bone.replace("TP L", "TP R"), **options)]


def face(skin, head_z, size):
  """Eyes, brows, nose, mouth and ears on a head of `size` (its radius over 0.118 m) centred at head_z."""
  white = R.material("CharEyeWhite", "#f7f7f2", 0.3)
  dark = R.material("CharEyeDark", "#1b1410", 0.3)
  mouth = R.material("CharMouth", "#8a3b32")
  at = lambda x, y, z: (x * size, y * size, head_z + z * size)
  by = lambda x, y, z: (x * size, y * size, z * size)
  pieces = []
  pieces += mirrored("sphere", "Eye", at(-0.045, -0.105, 0.015), by(0.027, 0.016, 0.031), white, "Head")
  pieces += mirrored("sphere", "Pupil", at(-0.045, -0.119, 0.012), by(0.015, 0.008, 0.018), dark, "Head")
  pieces += mirrored("cube", "Brow", at(-0.047, -0.11, 0.058), by(0.026, 0.008, 0.007), dark, "Head")
  pieces.append(part("sphere", "Nose", at(0, -0.122, -0.015), by(0.02, 0.022, 0.026), skin, "Head"))
  pieces.append(part("sphere", "Mouth", at(0, -0.108, -0.06), by(0.034, 0.01, 0.01), mouth, "Head"))
  pieces += mirrored("sphere", "Ear", at(-0.116, 0, 0), by(0.018, 0.03, 0.038), skin, "Head")
  return pieces


def hands_and_feet(skin, shoes):
  """Big mitten hands with a thumb, and rounded shoes."""
  pieces = []
  pieces += mirrored("sphere", "Palm", (-0.272, -0.014, 0.855), (0.05, 0.035, 0.07), skin, "TP L Hand")
  pieces += mirrored("sphere", "Thumb", (-0.248, -0.048, 0.88), (0.018, 0.018, 0.036), skin, "TP L Hand")
  for shoe in mirrored("cube", "Shoe", (-0.1, -0.05, 0.05), (0.068, 0.14, 0.05), shoes, "TP L Foot"):
    pieces.append(shoe)
  return pieces


def officer():
  """The officer who makes the arrests: blue uniform, cap with a badge, belt, shoes."""
  skin = R.material("CharSkinBrown", "#a86b43")
  uniform = R.material("CharUniformBlue", "#1f3f8f")
  trousers = R.material("CharUniformDark", "#17295a")
  cap = R.material("CharCapBlue", "#15254f")
  gold = R.material("CharBadgeGold", "#d4af37", 0.35)
  belt = R.material("CharBeltBlack", "#1a1a1a", 0.5)
  shoes = R.material("CharShoesBlack", "#1b1b1b", 0.45)
  hair = R.material("CharHairBlack", "#1e1a18")

  rig = R.human_armature("Officer")
  body = skin_body("OfficerBody")
  paint_regions(body, [
    (lambda c: c.z > 1.46, skin),                      # the neck
    (lambda c: c.z > 0.95 or abs(c.x) > 0.19, uniform),  # shirt and sleeves
    (lambda c: True, trousers),
  ])
  head_z, size = 1.685, 1.25
  head = lambda x, y, z: (x * size, y * size, head_z + z * size)
  scaled = lambda x, y, z: (x * size, y * size, z * size)
  pieces = [part("sphere", "Skull", head(0, 0, 0), scaled(0.118, 0.116, 0.132), skin, "Head")]
  pieces.append(part("sphere", "Hair", head(0, 0.012, 0.018), scaled(0.122, 0.116, 0.123), hair, "Head"))
  pieces += face(skin, head_z, size)
  pieces.append(part("cylinder", "Cap", head(0, 0.005, 0.1), scaled(0.126, 0.128, 0.045), cap, "Head"))
  pieces.append(part("cylinder", "CapTop", head(0, 0.0, 0.14), scaled(0.138, 0.143, 0.014), cap, "Head"))
  pieces.append(part("cylinder", "Brim", head(0, -0.105, 0.062), scaled(0.1, 0.07, 0.008), cap, "Head",
                     rotation=(-10, 0, 0)))
  pieces.append(part("cube", "CapBadge", head(0, -0.127, 0.105), scaled(0.022, 0.006, 0.018), gold, "Head"))
  pieces.append(part("cylinder", "Belt", (0, 0, 0.975), (0.166, 0.116, 0.03), belt, "Hips"))
  pieces.append(part("cube", "Buckle", (0, -0.116, 0.975), (0.028, 0.008, 0.022), gold, "Hips"))
  pieces.append(part("cube", "Badge", (-0.085, -0.118, 1.3), (0.026, 0.008, 0.03), gold, "Chest",
                     rotation=(8, 0, 0)))
  pieces += hands_and_feet(skin, shoes)
  mesh = R.skin_to(rig, body, pieces)
  character_clips(rig)
  return rig, mesh


# Clips. Rotations are about the armature's axes: +x pitches a limb backwards (a leg's foot goes +y,
# behind the character), -x forwards; +z turns to the character's right.
def walk_cycle(swing=25.0, arm_swing=20.0, arms=None):
  """Key poses of one stride: contact, passing, opposite contact, passing, back to the start."""
  def stride(s):
    pose = {"TP L Thigh": (-swing * s, 0, 0), "TP R Thigh": (swing * s, 0, 0),
            "TP L Calf": (max(0, s) * 12 + 4, 0, 0), "TP R Calf": (max(0, -s) * 12 + 4, 0, 0),
            "Spine": (-3, 0, 4 * s), "Chest": (0, 0, -6 * s)}
    if arms is None:
      pose.update({"TP L UpperArm": (arm_swing * s, 0, 0), "TP R UpperArm": (-arm_swing * s, 0, 0),
                   "TP L Forearm": (-12 - 8 * max(0, -s), 0, 0), "TP R Forearm": (-12 - 8 * max(0, s), 0, 0)})
    else:
      pose.update(arms)
    return pose

  def passing(lifted):
    pose = stride(0)
    pose[lifted.replace("Thigh", "Calf")] = (35, 0, 0)
    return pose

  bob = lambda up: {"Hips": (0, 0, 0.03 if up else 0.0)}
  return [(0.0, stride(1), bob(False)), (0.2, passing("TP R Thigh"), bob(True)),
          (0.4, stride(-1), bob(False)), (0.6, passing("TP L Thigh"), bob(True)),
          (0.8, stride(1), bob(False))]


RELAXED = {"TP L UpperArm": (0, 0, 0), "TP R UpperArm": (0, 0, 0),
           "TP L Forearm": (-10, 0, 0), "TP R Forearm": (-10, 0, 0)}
# Wrists crossed behind the back, where the handcuffs sit.
BEHIND = {"TP L UpperArm": (22, 0, -8), "TP R UpperArm": (22, 0, 8),
          "TP L Forearm": (30, 0, -62), "TP R Forearm": (30, 0, 62)}


def with_arms(base, arms):
  merged = dict(base)
  merged.update(arms)
  return merged


def clip(rig, name, seconds, loop, keys):
  pose = R.Pose(rig, name, seconds, loop)
  for time, rotations, offsets in keys:
    pose.key(time, rotations, offsets)
  pose.finish()


def character_clips(rig):
  breathe = lambda t, depth: with_arms({"Spine": (-depth, 0, 0), "Chest": (-depth, 0, 0)}, RELAXED)
  clip(rig, "Idle", 2.4, True, [(0.0, breathe(0, 0), {}), (1.2, breathe(1, 2.0), {"Hips": (0, 0, 0.004)}),
                                (2.4, breathe(0, 0), {})])
  clip(rig, "Walk", 0.8, True, walk_cycle())
  nod = with_arms({"Head": (16, 0, 0), "Neck": (6, 0, 0)}, RELAXED)
  clip(rig, "Pass", 1.2, False, [(0.0, RELAXED, {}), (0.35, nod, {}), (0.7, RELAXED, {}),
                                 (1.2, RELAXED, {})])
  cuffed = with_arms({"Head": (8, 0, 0), "Chest": (4, 0, 0)}, BEHIND)
  clip(rig, "PutHandcuffsOn", 1.5, False, [(0.0, RELAXED, {}), (0.6, cuffed, {}), (1.5, cuffed, {})])
  clip(rig, "Cuffed", 1.0, True, [(0.0, cuffed, {}), (0.5, with_arms(cuffed, {"Spine": (-1.5, 0, 0)}), {}),
                                  (1.0, cuffed, {})])
  clip(rig, "CuffedWalk", 0.8, True, walk_cycle(swing=18.0, arms=BEHIND))
  reach = {"TP L UpperArm": (-48, 0, 8), "TP R UpperArm": (-48, 0, -8),
           "TP L Forearm": (-40, 0, 14), "TP R Forearm": (-40, 0, -14), "Chest": (-8, 0, 0)}
  clip(rig, "Handcuffing", 2.0, False, [(0.0, RELAXED, {}), (0.5, reach, {}), (1.5, reach, {}),
                                        (2.0, RELAXED, {})])
  for name, sign in (("TurnLeft", -1), ("TurnRight", 1)):
    step = lambda thigh: with_arms({thigh: (-18, 0, 0), thigh.replace("Thigh", "Calf"): (30, 0, 0),
                                    "Spine": (0, 0, 5 * sign)}, RELAXED)
    clip(rig, name, 1.0, True, [(0.0, step("TP L Thigh"), {}), (0.5, step("TP R Thigh"), {}),
                                (1.0, step("TP L Thigh"), {})])


def main():
  folder = R.output_folder()
  R.reset_scene()
  rig, mesh = officer()
  R.export_glb(os.path.join(folder, "Officer.glb"), [rig, mesh])


if __name__ == "__main__":
  main()
