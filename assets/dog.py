# The sniffer dog: a friendly tan hound with floppy ears, a cream muzzle and a red collar, on a small
# skeleton of its own (body, head and jaw, ears, legs, tail), with the clips the "Dog" controller plays:
# an idle tail wag, an eager search while the player pans, a nose-down sniff, a bark that settles into
# pointing at the bag, the point held, and a happy wiggle.
#   blender -b --factory-startup -P assets/dog.py -- content/models
import math
import os
import sys

import bpy
from mathutils import Vector

sys.path.append(os.path.dirname(os.path.abspath(__file__)))
import rig as R  # noqa: E402
import shapes as S  # noqa: E402

COLOURS = S.content_colours("dogs")

BODY_Y = 0.42
HEAD = Vector((0, 0.58, 0.32))   # the neck's base, where the head turns
JAW = HEAD + Vector((0, -0.02, 0.12))
TAIL_ANGLE = 40.0                # the tail leaves the rump this far back from straight up

# Each bone: name, parent, head, tail, in the game's axes (facing +z).
BONES = [
  ("Body", None, (0, BODY_Y, -0.1), (0, BODY_Y, 0.12)),
  ("Head", "Body", tuple(HEAD), tuple(HEAD + Vector((0, 0.12, 0.06)))),
  ("Jaw", "Head", tuple(JAW), tuple(JAW + Vector((0, 0, 0.12)))),
  ("EarL", "Head", tuple(HEAD + Vector((-0.09, 0.11, 0.03))), tuple(HEAD + Vector((-0.1, 0.0, 0.03)))),
  ("EarR", "Head", tuple(HEAD + Vector((0.09, 0.11, 0.03))), tuple(HEAD + Vector((0.1, 0.0, 0.03)))),
  ("LegFL", "Body", (-0.075, 0.36, 0.2), (-0.075, 0.04, 0.2)),
  ("LegFR", "Body", (0.075, 0.36, 0.2), (0.075, 0.04, 0.2)),
  ("LegBL", "Body", (-0.08, 0.36, -0.22), (-0.08, 0.04, -0.22)),
  ("LegBR", "Body", (0.08, 0.36, -0.22), (0.08, 0.04, -0.22)),
  ("Tail", "Body", (0, 0.48, -0.31), (0, 0.48 + 0.24 * math.cos(math.radians(TAIL_ANGLE)),
                                       -0.31 - 0.24 * math.sin(math.radians(TAIL_ANGLE)))),
]


def paint(name):
  return R.material(name, COLOURS[name], 0.65)


def skeleton():
  data = bpy.data.armatures.new("DogRig")
  rig = bpy.data.objects.new("Dog", data)
  bpy.context.scene.collection.objects.link(rig)
  R.select_only(rig)
  bpy.ops.object.mode_set(mode="EDIT")
  for name, parent, head, tail in BONES:
    bone = data.edit_bones.new(name)
    bone.head, bone.tail = S.blender_point(head), S.blender_point(tail)
    bone.roll = 0.0
    if parent:
      bone.parent = data.edit_bones[parent]
  bpy.ops.object.mode_set(mode="OBJECT")
  return rig


def on(bone, *pieces):
  for piece in pieces:
    R.rigid_to_bone(piece, bone)
  return list(pieces)


def torso():
  fur, cream, patch = paint("DogFur"), paint("DogCream"), paint("DogPatch")
  collar, tag = paint("DogCollar"), paint("DogTag")
  return on("Body",
            S.ball((0, BODY_Y, 0), (0.27, 0.28, 0.68), fur, segments=12, rings=8),
            S.ball((0.01, BODY_Y + 0.1, -0.06), (0.22, 0.1, 0.34), patch, segments=10, rings=6),
            S.ball((0, BODY_Y - 0.03, 0.22), (0.22, 0.24, 0.2), cream, segments=10, rings=6),
            S.ball((0, BODY_Y - 0.08, 0.02), (0.19, 0.1, 0.42), cream, segments=10, rings=6),
            S.ring((0, BODY_Y + 0.08, 0.3), 0.085, 0.02, collar, axis="y", segments=14, tilt=(35, 0, 0)),
            S.ball((0, BODY_Y + 0.01, 0.385), (0.04, 0.04, 0.014), tag, segments=8, rings=4))


def head():
  fur, cream, patch = paint("DogFur"), paint("DogCream"), paint("DogPatch")
  at = lambda x, y, z: tuple(HEAD + Vector((x, y, z)))
  pieces = [S.ball(at(0, -0.05, -0.02), (0.13, 0.24, 0.14), fur, segments=10, rings=6, tilt=(30, 0, 0)),
            S.ball(at(0, 0.05, 0.05), (0.23, 0.21, 0.22), fur, segments=12, rings=8),
            S.ball(at(0, 0.085, 0.142), (0.05, 0.08, 0.03), cream, segments=8, rings=5, tilt=(35, 0, 0)),
            S.ball(at(0, 0.005, 0.16), (0.12, 0.1, 0.19), cream, segments=10, rings=6),
            S.ball(at(0, 0.028, 0.252), (0.06, 0.042, 0.042), paint("DogNose"), segments=8, rings=5)]
  for side in (-1, 1):
    pieces += [S.ball(at(side * 0.054, 0.088, 0.128), (0.042, 0.046, 0.03), paint("DogEye"), segments=8, rings=5),
               S.ball(at(side * 0.054 + 0.008, 0.098, 0.141), (0.013, 0.013, 0.008), paint("DogEyeShine"),
                      segments=6, rings=4),
               S.box(at(side * 0.052, 0.124, 0.12), (0.036, 0.01, 0.012), patch, round_by=0.0,
                     tilt=(0, 0, -side * 12))]
  jaw = [S.ball(at(0, -0.045, 0.15), (0.09, 0.04, 0.15), cream, segments=10, rings=5),
         S.ball(at(0, -0.035, 0.2), (0.045, 0.014, 0.07), paint("DogTongue"), segments=8, rings=4)]
  ears = [S.ball(at(side * 0.102, 0.025, 0.03), (0.04, 0.2, 0.11), paint("DogEar"), segments=10, rings=6,
                 tilt=(0, 0, side * 8)) for side in (-1, 1)]
  return on("Head", *pieces) + on("Jaw", *jaw) + on("EarL", ears[0]) + on("EarR", ears[1])


def legs():
  fur, cream = paint("DogFur"), paint("DogCream")
  pieces = []
  for bone, x, z in (("LegFL", -0.075, 0.2), ("LegFR", 0.075, 0.2), ("LegBL", -0.08, -0.22),
                     ("LegBR", 0.08, -0.22)):
    parts = [S.ball((x, 0.2, z), (0.095, 0.38, 0.095), fur, segments=8, rings=6),
             S.ball((x, 0.03, z + 0.025), (0.105, 0.06, 0.13), cream, segments=8, rings=5)]
    if bone.startswith("LegB"):
      parts.append(S.ball((x, 0.34, z), (0.11, 0.18, 0.16), fur, segments=8, rings=6))
    pieces += on(bone, *parts)
  return pieces


def tail():
  up = Vector((0, math.cos(math.radians(TAIL_ANGLE)), -math.sin(math.radians(TAIL_ANGLE))))
  root = Vector((0, 0.48, -0.31))
  return on("Tail",
            S.ball(tuple(root + up * 0.11), (0.05, 0.26, 0.05), paint("DogFur"), segments=8, rings=5,
                   tilt=(-TAIL_ANGLE, 0, 0)),
            S.ball(tuple(root + up * 0.225), (0.05, 0.07, 0.05), paint("DogCream"), segments=8, rings=5,
                   tilt=(-TAIL_ANGLE, 0, 0)))


def dog_model():
  rig = skeleton()
  mesh = S.solid("DogMesh", torso() + head() + legs() + tail())
  modifier = mesh.modifiers.new("Armature", "ARMATURE")
  modifier.object = rig
  mesh.parent = rig
  clips(rig)
  return rig, mesh


# Clips, sampled from a pose at time t. Rotations are degrees about Blender's axes: +x pitches the
# nose down and swings a paw backwards, +z turns the nose towards the game's +x, +y rolls the top
# towards +x; offsets are metres, Blender's z up.
STEP = 0.1


def clip(rig, name, seconds, loop, pose_at, step=STEP):
  # Only the body is ever moved (its hops); every other bone only turns.
  pose = R.Pose(rig, name, seconds, loop, moved=("Body",))
  frames = round(seconds / step)
  for i in range(frames + 1):
    t = i * step
    rotations, offsets = pose_at(t)
    pose.key(t, rotations, offsets)
  pose.finish()
  thin(pose.action)


def thin(action):
  """Keeps the file small: a bone's channel that holds still through a clip keeps only its first and
  last keys (it must still be keyed, or a bone another clip moved would stay where that clip left it)."""
  channels = {}
  for fcurve in action.fcurves:
    channels.setdefault(fcurve.data_path, []).append(fcurve)
  for path, curves in channels.items():
    values = [[point.co[1] for point in curve.keyframe_points] for curve in curves]
    still = all(max(v) - min(v) < 1e-5 for v in values)
    if not still:
      continue
    for curve in curves:
      points = curve.keyframe_points
      while len(points) > 2:
        points.remove(points[1])


def wave(t, period, phase=0.0):
  return math.sin(2 * math.pi * (t / period + phase))


def wag(t, period, degrees, lift=0.0):
  return (lift, 0, degrees * wave(t, period))


def idle(t):
  return ({"Head": (-3 * abs(wave(t, 2.0)), 0, 0), "Tail": wag(t, 0.5, 22),
           "EarL": (0, 6, 0), "EarR": (0, -6, 0), "Jaw": (0, 0, 0)},
          {"Body": (0, 0, 0.006 * (1 - math.cos(2 * math.pi * t / 2.0)))})


def sniff(t):
  down = 38 + 3 * wave(t, 0.2)
  return ({"Head": (down, 0, 9 * wave(t, 0.8)), "Tail": wag(t, 0.4, 14),
           "EarL": (0, 12, 0), "EarR": (0, -12, 0)},
          {})


def search(t):
  """Eager, nose low over the belt, the head sweeping from side to side with the player's pan."""
  paddle = 8 * wave(t, 0.5)
  return ({"Head": (20 + 4 * wave(t, 0.25), 0, 24 * wave(t, 1.0)), "Tail": wag(t, 0.25, 30),
           "EarL": (0, -4, 0), "EarR": (0, 4, 0), "Jaw": (0, 0, 0),
           "LegFL": (paddle, 0, 0), "LegFR": (-paddle, 0, 0)},
          {"Body": (0, 0, 0.008 * abs(wave(t, 0.5)))})


POINT = {"Head": (12, 0, 0), "Tail": (-50, 0, 0), "EarL": (0, -6, 0), "EarR": (0, 6, 0),
         "LegFL": (-55, 0, 0), "Body": (-3, 0, 0)}


def bark(t, at):
  """The jaw opens and the head jerks up for a bark starting at `at` seconds."""
  k = max(0.0, 1.0 - abs(t - at - 0.07) / 0.07)
  return 28 * k, -10 * k


def with_bark(pose, t, starts):
  jaw, head = max((bark(t, s) for s in starts), key=lambda b: b[0])
  rotations = dict(pose)
  rotations["Jaw"] = (jaw, 0, 0)
  x, y, z = rotations.get("Head", (0, 0, 0))
  rotations["Head"] = (x + head, y, z)
  return rotations


def found_restricted(t):
  settle = min(1.0, t / 0.6)
  pose = {name: tuple(v * settle for v in value) for name, value in POINT.items()}
  hop = 0.03 * max(0.0, math.sin(math.pi * t / 0.15)) if t < 0.6 else 0.0
  return with_bark(pose, t, (0.05, 0.35)), {"Body": (0, 0, hop)}


def alert(t):
  return with_bark(POINT, t, (1.05,)), {}


def found_allowed(t):
  fade = min(1.0, (1.6 - t) / 0.2)
  wiggle = 10 * wave(t, 0.4) * fade
  hop = 0.02 * abs(wave(t, 0.4)) * fade
  # Every move fades out over the last fifth of a second, so the idle that follows starts from this pose.
  return ({"Body": (0, 0, wiggle), "Head": (-6 * fade, 0, -wiggle * 1.4), "Tail": wag(t, 0.1, 32 * fade, lift=-10 * fade),
           "EarL": (0, 10 * fade, 0), "EarR": (0, -10 * fade, 0)},
          {"Body": (0, 0, hop)})


def clips(rig):
  clip(rig, "Idle", 2.0, True, idle, step=0.125)
  clip(rig, "Sniff", 0.8, True, sniff)
  clip(rig, "Search", 1.0, True, search, step=0.05)
  clip(rig, "FoundRestricted", 1.2, False, found_restricted, step=0.05)
  clip(rig, "Alert", 1.4, True, alert, step=0.05)
  clip(rig, "FoundAllowed", 1.6, False, found_allowed, step=0.05)


def model(name):
  """Builds the dog in a clean scene (the preview calls this too)."""
  return dog_model()


def main():
  folder = R.output_folder()
  R.reset_scene()
  rig, mesh = dog_model()
  print(f"Dog: {S.triangles(mesh)} triangles")
  R.export_glb(os.path.join(folder, "Dog.glb"), [rig, mesh])


if __name__ == "__main__":
  main()
