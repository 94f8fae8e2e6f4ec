# The X-ray bodies the detector's lens shows: a man's and a woman's bare body outline with underwear,
# and a skeleton, each on the people's skeleton at the plain build. In the game the body is bound to
# the inspected passenger's own bones and stretched to that passenger's proportions, so whatever
# the passenger does (breathing, turning) the X-ray moves with it.
#   blender -b --factory-startup -P assets/xray.py -- content/models
import math
import os
import sys

from mathutils import Vector

sys.path.append(os.path.dirname(os.path.abspath(__file__)))
import people as P  # noqa: E402
import rig as R  # noqa: E402

# The glTF colours only matter for a model drawn without the game's content; the game draws these
# names with its own X-ray materials.
BODY, BONE, UNDERWEAR = "XRayBody", "XRayBone", "Underwear"
COLOURS = {BODY: "#8ccbff", BONE: "#eef3ff", UNDERWEAR: "#3b4fa8"}

MAN = P.Person("XRayMale", "CharSkinPale", "buzz", "CharHairBlack", "CharShirtWhite", "CharJeans")
WOMAN = P.Person("XRayFemale", "CharSkinPale", "buzz", "CharHairBlack", "CharShirtWhite", "CharJeans",
                 width=0.92, shoulders=0.88, hips=1.05, head=1.36)
SKELETON = P.Person("XRaySkeleton", "CharSkinPale", "buzz", "CharHairBlack", "CharShirtWhite", "CharJeans")


def paint(name):
  return R.material(name, COLOURS[name], 0.5)


def bones_of(build):
  """Each bone's head and tail on this build, in Blender's axes."""
  return {name: (Vector(build.at(*head)), Vector(build.at(*tail))) for name, _, head, tail in R.HUMAN_BONES}


def rigid_skin(rig, parts, name):
  """Pieces that each follow one bone, joined into one skinned mesh."""
  mesh = R.join(parts, name)
  modifier = mesh.modifiers.new("Armature", "ARMATURE")
  modifier.object = rig
  mesh.parent = rig
  R.canonical_faces(mesh)
  R.limit_weights(mesh)
  return mesh


# Bare bodies: the passengers' own body shape with a plain head, hands and feet, in one glowing
# material, and underwear in the shared underwear material the game tints.
def underwear(person, build):
  cloth = paint(UNDERWEAR)
  hip_z = build.at(0, 0, 0.86)[2]
  pieces = [P.part("cylinder", "Briefs", (0, 0, hip_z), (0.182 * person.hips * build.width, 0.13 * build.depth,
                                                         0.07), cloth, "Hips")]
  if person is WOMAN:
    chest_z = build.at(0, 0, 1.3)[2]
    pieces.append(P.part("cylinder", "Top", (0, 0, chest_z), (0.2 * person.shoulders * build.width,
                                                             0.14 * build.depth, 0.055), cloth, "Chest"))
  return pieces


def bare_body(person):
  build = P.Build(person)
  rig = R.human_armature(person.name, build.scale)
  glow = paint(BODY)
  body = P.skin_body(person, build)
  R.assign_material(body, glow)
  head = P.head_of(person, build)
  palm = build.at(-0.272, -0.014, 0.855)
  pieces = [P.part("sphere", "Skull", head.at(0, 0, 0), head.by(0.118, 0.116, 0.132), glow, "Head",
                   segments=14, ring_count=9)]
  pieces += P.mirrored("sphere", "Palm", palm, (0.05, 0.034, 0.075), glow, "TP L Hand")
  pieces += P.mirrored("cube", "Foot", (-0.1 * build.width, -0.05, 0.045), (0.06, 0.13, 0.04), glow, "TP L Foot")
  pieces += underwear(person, build)
  return rig, R.skin_to(rig, body, pieces)


# The skeleton: skull with eye sockets and jaw, a spine of vertebrae, ribs, collarbones, pelvis and
# the long bones with knobbed ends, each piece rigid on the bone it belongs to.
def along(name, start, end, radius, mat, bone, knobs=True):
  """A bone shaft from `start` to `end`, with a rounded knob at each end."""
  direction = end - start
  turn = Vector((0, 0, 1)).rotation_difference(direction).to_euler()
  middle = (start + end) / 2
  pieces = [P.part("cylinder", name, middle, (radius, radius, direction.length / 2), mat, bone,
                   rotation=[math.degrees(a) for a in turn], vertices=8)]
  if knobs:
    for index, end_point in enumerate((start, end)):
      pieces.append(P.part("sphere", f"{name}Knob{index}", end_point, (radius * 1.7,) * 3, mat, bone,
                           segments=6, ring_count=4))
  return pieces


def skull(person, build, mat):
  head = P.head_of(person, build)
  pieces = [P.part("sphere", "Cranium", head.at(0, 0.005, 0.02), head.by(0.102, 0.11, 0.112), mat, "Head",
                   segments=14, ring_count=9),
            P.part("sphere", "Jaw", head.at(0, -0.055, -0.085), head.by(0.07, 0.06, 0.04), mat, "Head",
                   segments=10, ring_count=6)]
  pieces += P.mirrored("torus", "Socket", head.at(-0.04, -0.104, 0.0), (1, 1, 1), mat, "Head",
                       rotation=(90, 0, 0), major_radius=0.024 * head.size, minor_radius=0.006 * head.size)
  return pieces


def spine(bones, mat):
  """Vertebrae from the pelvis to the skull, each on the bone whose length it lies along."""
  bottom, top = bones["Hips"][0].z + 0.02, bones["Head"][0].z + 0.03
  count = 12
  pieces = []
  for index in range(count):
    z = bottom + (top - bottom) * index / (count - 1)
    owner = next(name for name in ("Hips", "Spine", "Chest", "Neck", "Head")
                 if z < bones[name][1].z or name == "Head")
    size = 0.024 if owner in ("Neck", "Head") else 0.03
    pieces.append(P.part("cylinder", f"Vertebra{index}", (0, 0.045, z), (size, size * 0.8, 0.012), mat, owner,
                         vertices=8))
  return pieces


def ribcage(bones, build, mat):
  chest = bones["Chest"][0].z
  pieces = []
  for index in range(5):
    z = chest + 0.015 + index * 0.04
    width = (0.1 + 0.03 * math.sin(math.pi * (index + 1) / 6)) * build.width
    pieces.append(P.part("torus", f"Rib{index}", (0, 0.005, z), (width / 0.1, 0.8 * build.depth, 0.6), mat,
                         "Chest", rotation=(-12, 0, 0), major_radius=0.1, minor_radius=0.012,
                         major_segments=18))
  pieces.append(P.part("cube", "Sternum", (0, -0.085 * build.depth, chest + 0.09), (0.016, 0.008, 0.08), mat,
                       "Chest"))
  left_shoulder = bones["TP L UpperArm"][0]
  for side, sign in (("L", 1), ("R", -1)):
    shoulder = Vector((left_shoulder.x * sign, -0.01, left_shoulder.z + 0.01))
    pieces += along(f"Clavicle {side}", Vector((0, -0.06, left_shoulder.z + 0.005)), shoulder, 0.01, mat,
                    "Chest", knobs=False)
  return pieces


def pelvis(bones, build, mat):
  hips = bones["Hips"][0].z
  return [P.part("torus", "Pelvis", (0, 0.0, hips + 0.0), (1.45 * build.width, 1.0 * build.depth, 1.2), mat,
                 "Hips", rotation=(-18, 0, 0), major_radius=0.09, minor_radius=0.022)]


def limbs(bones, mat):
  """Upper arm, forearm, thigh and shin bones, hands and feet, on both sides."""
  radii = {"UpperArm": 0.016, "Forearm": 0.013, "Thigh": 0.02, "Calf": 0.016}
  pieces = []
  for side in ("L", "R"):
    for segment, radius in radii.items():
      name = f"TP {side} {segment}"
      start, end = bones[name]
      inset = (end - start) * 0.06
      pieces += along(f"{segment} {side}", start + inset, end - inset, radius, mat, name)
    hand_start, hand_end = bones[f"TP {side} Hand"]
    pieces.append(P.part("sphere", f"Hand {side}", hand_start.lerp(hand_end, 0.4), (0.035, 0.018, 0.05), mat,
                         f"TP {side} Hand", segments=8, ring_count=6))
    foot_start, foot_end = bones[f"TP {side} Foot"]
    pieces.append(P.part("sphere", f"Foot {side}", foot_start.lerp(foot_end, 0.5), (0.03, 0.085, 0.025), mat,
                         f"TP {side} Foot", segments=8, ring_count=6))
  return pieces


def skeleton(person):
  build = P.Build(person)
  rig = R.human_armature(person.name, build.scale)
  mat = paint(BONE)
  bones = bones_of(build)
  pieces = skull(person, build, mat) + spine(bones, mat) + ribcage(bones, build, mat)
  pieces += pelvis(bones, build, mat) + limbs(bones, mat)
  return rig, rigid_skin(rig, pieces, person.name + "Bones")


BODIES = {MAN.name: lambda: bare_body(MAN), WOMAN.name: lambda: bare_body(WOMAN),
          SKELETON.name: lambda: skeleton(SKELETON)}


def model(name):
  """Builds the named X-ray body in a clean scene (the preview calls this too)."""
  return BODIES[name]()


def main():
  folder = R.output_folder()
  for name, build in BODIES.items():
    R.reset_scene()
    rig, mesh = build()
    R.export_glb(os.path.join(folder, name + ".glb"), [rig, mesh])


if __name__ == "__main__":
  main()
