# The people of the checkpoint: the officer, the passengers and the prisoners, each built by one
# function from a short description (build, skin, hair, clothes) on the one shared skeleton, with
# automatic weights and the clips the character controller's states play.
#   blender -b --factory-startup -P assets/people.py -- content/models
import json
import math
import os
import sys
from dataclasses import dataclass

import bpy
from mathutils import Euler, Vector

sys.path.append(os.path.dirname(os.path.abspath(__file__)))
import rig as R  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))


def content_colours():
  """The colours the game gives the people's materials, so a model and its content agree."""
  with open(os.path.join(HERE, "..", "content", "assets", "characters.json")) as source:
    text = "\n".join(line for line in source if not line.lstrip().startswith("//"))
  return {name: entry["color"] for name, entry in json.loads(text)["material"].items()}


# Colours only the models use: the faces, and clothes the content has no material for.
MODEL_COLOURS = {
  "CharEyeWhite": "#f7f7f2", "CharEyeDark": "#1b1410", "CharMouth": "#8a3b32",
  "CharJacketGrey": "#5d6470", "CharSockWhite": "#f2f2ee",
}
COLOURS = {**content_colours(), **MODEL_COLOURS}


def paint(name, roughness=0.7):
  return R.material(name, COLOURS[name], roughness)


@dataclass(frozen=True)
class Person:
  """What tells one person from another. Sizes are factors on the shared skeleton's."""
  name: str
  skin: str
  hair: str                  # short, buzz, balding, ponytail, bun, long
  hair_colour: str
  top: str
  bottom: str
  legs: str = "trousers"     # trousers, skirt, jumpsuit
  shoes: str = "CharShoesBlack"
  height: float = 1.0
  width: float = 1.0
  shoulders: float = 1.0
  hips: float = 1.0
  belly: float = 0.0         # metres the waist comes forward
  head: float = 1.4          # the skull's size over the rest head's
  sleeves: str = "long"      # long, short
  extras: tuple = ()         # beard, glasses, tie, jacket, stripe, uniform
  stride: float = 25.0       # the walk's thigh swing in degrees; short skirts ask for a smaller one
  lean: bool = False         # fewer segments on the round pieces, for an outfit of many pieces


PEOPLE = [
  Person("Officer", "CharSkinBrown", "short", "CharHairBlack", "CharUniformBlue", "CharUniformDark",
         width=1.06, shoulders=1.08, extras=("uniform",)),
  Person("PassengerMan1", "CharSkinPale", "short", "CharHairBrown", "CharShirtRed", "CharJeans",
         height=1.02, sleeves="short", shoes="CharShoesBlack"),
  Person("PassengerMan2", "CharSkinDark", "buzz", "CharHairBlack", "CharShirtGreen", "CharTrousersBeige",
         height=0.98, width=1.14, shoulders=1.06, belly=0.02, head=1.42, shoes="CharShoesBrown",
         extras=("beard",)),
  Person("PassengerMan3", "CharSkinTan", "balding", "CharHairGrey", "CharShirtWhite", "CharTrousersBlack",
         height=0.96, width=1.04, belly=0.035, head=1.36, extras=("glasses", "tie", "jacket")),
  Person("PassengerWoman1", "CharSkinPale", "ponytail", "CharHairBlonde", "CharTopPurple", "CharSkirtNavy",
         legs="skirt", height=0.95, width=0.9, shoulders=0.88, hips=1.04, head=1.36, sleeves="short",
         stride=20.0, lean=True),
  Person("PassengerWoman2", "CharSkinBrown", "bun", "CharHairBlack", "CharTopYellow", "CharJeans",
         height=0.93, width=0.96, shoulders=0.9, hips=1.08, head=1.34, shoes="CharShoesWhite"),
  Person("PassengerWoman3", "CharSkinTan", "long", "CharHairRed", "CharTopTeal", "CharSkirtPink",
         legs="skirt", height=0.97, width=0.86, shoulders=0.86, hips=1.0, head=1.36, shoes="CharShoesBrown",
         extras=("glasses",), stride=20.0, lean=True),
  Person("PrisonerMan", "CharSkinTan", "buzz", "CharHairBlack", "CharPrisonOrange", "CharPrisonOrange",
         legs="jumpsuit", height=1.03, width=1.1, shoulders=1.1, shoes="CharShoesWhite", extras=("stripe",)),
  Person("PrisonerWoman", "CharSkinDark", "bun", "CharHairBrown", "CharPrisonOrange", "CharPrisonOrange",
         legs="jumpsuit", height=0.94, width=0.92, shoulders=0.9, hips=1.05, head=1.34,
         shoes="CharShoesWhite", extras=("stripe",)),
]


class Build:
  """Maps a point of the rest skeleton onto this person's: wider in x and y, taller in z."""

  def __init__(self, person):
    self.width, self.depth, self.height = person.width, (1 + person.width) / 2, person.height

  @property
  def scale(self):
    return (self.width, self.depth, self.height)

  def at(self, x, y, z):
    return (x * self.width, y * self.depth, z * self.height)

  def rest(self, point):
    return Vector((point[0] / self.width, point[1] / self.depth, point[2] / self.height))


# The body's centre line and one side (mirrored) on the rest skeleton: position, skin radii (x, y).
SPINE = [((0, 0, 0.9), (0.16, 0.11)), ((0, 0, 1.04), (0.15, 0.1)), ((0, 0, 1.26), (0.19, 0.12)),
         ((0, 0, 1.41), (0.16, 0.1)), ((0, 0, 1.5), (0.055, 0.055))]
LEFT_ARM = [((-0.21, 0, 1.41), (0.075, 0.075)), ((-0.24, 0, 1.15), (0.064, 0.064)),
            ((-0.265, -0.01, 0.93), (0.052, 0.052))]
LEFT_LEG = [((-0.1, 0, 0.88), (0.1, 0.1)), ((-0.1, 0.005, 0.5), (0.084, 0.084)),
            ((-0.1, 0.02, 0.11), (0.064, 0.064))]
# Where a face of the body belongs: the part whose skin surface (the chain segment less its radius)
# is nearest, on the rest skeleton.
LIMBS = [("hips", SPINE[0], SPINE[1]), ("torso", SPINE[1], SPINE[3]), ("neck", SPINE[3], SPINE[4]),
         ("arm", LEFT_ARM[0], LEFT_ARM[1]), ("forearm", LEFT_ARM[1], LEFT_ARM[2]),
         ("leg", LEFT_LEG[0], LEFT_LEG[2])]
WAIST, HEM, SHORT_SLEEVE = 0.95, 0.52, 1.2


def figure(person):
  """The spine's radii shaped by the person's shoulders, hips and belly."""
  shaped = []
  for index, (position, (rx, ry)) in enumerate(SPINE):
    factor = {0: person.hips, 1: (person.hips + person.shoulders) / 2, 2: person.shoulders}.get(index, 1.0)
    forward = person.belly if index in (1, 2) else 0.0
    shaped.append((position, (rx * factor, ry + forward)))
  return shaped


def skin_body(person, build):
  """One mesh of vertices and edges that the skin modifier gives a body, mirrored and subdivided."""
  verts, edges, radii = [], [], []

  def chain(points, start_from=None):
    previous = start_from
    for position, (rx, ry) in points:
      verts.append(build.at(*position))
      radii.append((rx * build.width, ry * build.depth))
      index = len(verts) - 1
      if previous is not None:
        edges.append((previous, index))
      previous = index

  chain(figure(person))
  shoulders, pelvis = 3, 0
  chain(LEFT_ARM, shoulders)
  chain(LEFT_LEG, pelvis)
  mesh = bpy.data.meshes.new(person.name + "Body")
  mesh.from_pydata(verts, edges, [])
  body = bpy.data.objects.new(mesh.name, mesh)
  bpy.context.scene.collection.objects.link(body)
  body.modifiers.new("Mirror", "MIRROR")
  skin = body.modifiers.new("Skin", "SKIN")
  skin.use_smooth_shade = True
  for vertex, radius in zip(mesh.skin_vertices[0].data, radii):
    vertex.radius = radius
  mesh.skin_vertices[0].data[0].use_root = True
  body.modifiers.new("Subdivision", "SUBSURF").levels = 1
  R.apply_modifiers(body)
  R.canonical_faces(body)
  return body


def limb_of(point):
  """The body part a rest-skeleton point lies on: the chain segment nearest to it."""
  mirrored_point = Vector((-abs(point.x), point.y, point.z))
  best, nearest = None, math.inf
  for name, (start, start_radii), (end, end_radii) in LIMBS:
    a, b = Vector(start), Vector(end)
    along = max(0.0, min(1.0, (mirrored_point - a).dot(b - a) / (b - a).length_squared))
    radius = start_radii[0] + (end_radii[0] - start_radii[0]) * along
    distance = (mirrored_point - (a + (b - a) * along)).length - radius
    if distance < nearest:
      best, nearest = name, distance
  return best


def clothing(person, limb, p):
  """The material name a face of the body wears, from its body part and rest-skeleton position."""
  if limb == "neck" and p.z > 1.45:
    return person.skin
  if limb == "forearm" and person.sleeves == "short":
    return person.skin
  if limb == "arm" and person.sleeves == "short" and p.z < SHORT_SLEEVE:
    return person.skin
  if "stripe" in person.extras and limb in ("torso", "arm") and 1.27 < p.z < 1.33:
    return "CharPrisonStripe"
  if "jacket" in person.extras and limb != "leg" and 0.86 < p.z < 1.47:
    open_front = limb == "torso" and p.y < 0 and abs(p.x) < 0.035 + (p.z - 1.0) * 0.12
    return person.top if open_front else "CharJacketGrey"
  if limb in ("torso", "neck", "arm", "forearm") or (limb == "hips" and p.z > WAIST):
    return person.top
  if person.legs == "skirt":
    return "CharSockWhite" if p.z < 0.2 else person.skin
  return person.bottom


def paint_body(body, person, build):
  names = []
  for polygon in body.data.polygons:
    p = build.rest(polygon.center)
    names.append(clothing(person, limb_of(p), p))
  used = sorted(set(names))
  body.data.materials.clear()
  for name in used:
    body.data.materials.append(paint(name))
  for polygon, name in zip(body.data.polygons, names):
    polygon.material_index = used.index(name)


def part(kind, name, location, scale, mat, bone, rotation=(0, 0, 0), **options):
  """A rigid piece (head, hands, shoes, hair, cap) that follows one bone."""
  add = {"sphere": bpy.ops.mesh.primitive_uv_sphere_add, "cylinder": bpy.ops.mesh.primitive_cylinder_add,
         "cube": bpy.ops.mesh.primitive_cube_add, "cone": bpy.ops.mesh.primitive_cone_add,
         "torus": bpy.ops.mesh.primitive_torus_add}[kind]
  if kind == "sphere":
    options.setdefault("segments", 10)
    options.setdefault("ring_count", 7)
  if kind in ("cylinder", "cone"):
    options.setdefault("vertices", 12)
  if kind == "torus":
    options.setdefault("major_segments", 12)
    options.setdefault("minor_segments", 4)
  add(location=location, rotation=[math.radians(a) for a in rotation], **options)
  obj = bpy.context.view_layer.objects.active
  obj.name = name
  obj.scale = scale
  bpy.ops.object.transform_apply(location=False, rotation=True, scale=True)
  if kind == "cube":
    bevel = obj.modifiers.new("Bevel", "BEVEL")
    # Small pieces (badges, brows, buckles) are a few pixels: one bevel segment rounds them enough.
    bevel.width, bevel.segments = min(scale) * 0.45, 2 if max(scale) > 0.04 else 1
    R.apply_modifiers(obj)
  R.assign_material(obj, mat)
  if kind != "cube":
    R.shade_smooth(obj)
  R.rigid_to_bone(obj, bone)
  return obj


def small(kind, *args, **options):
  """A face detail: few segments, since it is only a few pixels on a phone."""
  if kind == "sphere":
    options.update(segments=8, ring_count=5)
  return part(kind, *args, **options)


# The segments a lean person's round pieces use instead of the usual ones: still round at phone size.
LEAN_SPHERE, LEAN_SKULL, LEAN_TORUS = (dict(segments=8, ring_count=5), dict(segments=12, ring_count=8),
                                       dict(major_segments=10, minor_segments=3))


def rounds(person, lean_options, usual_options=None):
  """The segment options of one round piece for this person."""
  return lean_options if person.lean else (usual_options or {})


def mirrored(kind, name, location, scale, mat, bone, maker=part, **options):
  """The same rigid piece on both sides; `bone` names the left one."""
  x, y, z = location
  return [maker(kind, name + " L", (x, y, z), scale, mat, bone, **options),
          maker(kind, name + " R", (-x, y, z), scale, mat, bone.replace("TP L", "TP R"), **options)]


class Head:
  """Places pieces on a head of `size` (its radius over 0.118 m) centred at `centre`."""

  def __init__(self, centre, size):
    self.centre, self.size = centre, size

  def at(self, x, y, z):
    return (x * self.size, self.centre[1] + y * self.size, self.centre[2] + z * self.size)

  def by(self, x, y, z):
    return (x * self.size, y * self.size, z * self.size)


# The eyelids hang from a bone of their own above the eyes: at rest they are a thin line at the top of
# each eye, and stretching that bone downwards closes them over the eyes for a blink.
EYELIDS, OPEN_LID = "Eyelids", 0.12


def eye_centre(head):
  return head.at(-0.045, -0.105, 0.015)


def eyelid_bone(rig, head):
  """A child of the head at the top of the eyes, pointing up, so its length runs down over them."""
  _, y, z = eye_centre(head)
  top = z + 0.031 * head.size
  R.select_only(rig)
  bpy.ops.object.mode_set(mode="EDIT")
  bone = rig.data.edit_bones.new(EYELIDS)
  bone.head, bone.tail, bone.roll = (0, y, top), (0, y, top + 0.04), 0.0
  bone.parent = rig.data.edit_bones["Head"]
  bpy.ops.object.mode_set(mode="OBJECT")


def eyelids(person, head):
  """Skin-coloured lids a little larger than the eyes, squashed up to the eye's top edge."""
  skin = paint(person.skin)
  x, y, z = eye_centre(head)
  top = z + 0.031 * head.size
  lids = mirrored("sphere", "Eyelid", (x, y - 0.002 * head.size, z), head.by(0.03, 0.026, 0.034), skin,
                  "Head", maker=small)
  for lid in lids:
    lid.vertex_groups.clear()
    R.rigid_to_bone(lid, EYELIDS)
    edge = top - lid.location.z  # the lid's vertices are kept about its own origin
    for vertex in lid.data.vertices:
      vertex.co.z = edge + (vertex.co.z - edge) * OPEN_LID
  return lids


def face(person, head):
  """Eyes, brows, nose, mouth and ears."""
  skin, white, dark = paint(person.skin), paint("CharEyeWhite", 0.3), paint("CharEyeDark", 0.3)
  mouth_forward = 0.02 if "beard" in person.extras else 0.0
  pieces = []
  pieces += mirrored("sphere", "Eye", eye_centre(head), head.by(0.027, 0.016, 0.031), white, "Head",
                     maker=small)
  pieces += mirrored("sphere", "Pupil", head.at(-0.045, -0.119, 0.012), head.by(0.015, 0.008, 0.018), dark,
                     "Head", maker=small)
  pieces += mirrored("cube", "Brow", head.at(-0.047, -0.11, 0.058), head.by(0.026, 0.008, 0.007),
                     paint(person.hair_colour), "Head")
  pieces.append(small("sphere", "Nose", head.at(0, -0.122, -0.015), head.by(0.02, 0.022, 0.026), skin, "Head"))
  pieces.append(small("sphere", "Mouth", head.at(0, -0.108 - mouth_forward, -0.06), head.by(0.034, 0.01, 0.01),
                      paint("CharMouth"), "Head"))
  pieces += mirrored("sphere", "Ear", head.at(-0.116, 0, 0), head.by(0.018, 0.03, 0.038), skin, "Head",
                     maker=small)
  return pieces


# Each hair style as spheres about the head: (centre, radii), all in the rest head's metres.
CROWN = [((0, 0.012, 0.018), (0.122, 0.116, 0.123))]
HAIR_STYLES = {
  "short": CROWN + [((0, -0.06, 0.085), (0.085, 0.05, 0.045))],
  "buzz": CROWN,
  "balding": [((0, 0.02, -0.03), (0.122, 0.106, 0.085))],
  "ponytail": CROWN + [((0, 0.125, -0.02), (0.035, 0.035, 0.035)), ((0, 0.15, -0.12), (0.042, 0.04, 0.1))],
  "bun": CROWN + [((0, 0.07, 0.125), (0.06, 0.06, 0.055))],
  "long": CROWN + [((0, 0.045, -0.1), (0.125, 0.085, 0.17)), ((0, -0.055, 0.08), (0.1, 0.06, 0.05))],
}


def hair(person, head):
  colour = paint(person.hair_colour)
  # The crown fits the skull closely, so it keeps its segments: coarser facets would let the skull show.
  pieces = [part("sphere", f"Hair{index}", head.at(*centre), head.by(*radii), colour, "Head",
                 **({} if (centre, radii) in CROWN else rounds(person, LEAN_SPHERE)))
            for index, (centre, radii) in enumerate(HAIR_STYLES[person.hair])]
  if "beard" in person.extras:
    pieces.append(part("sphere", "Beard", head.at(0, -0.065, -0.085), head.by(0.104, 0.068, 0.065), colour, "Head"))
  return pieces


def glasses(person, head):
  frame = paint("CharGlasses", 0.4)
  pieces = mirrored("torus", "Lens", head.at(-0.047, -0.128, 0.014), (1, 1, 1), frame, "Head", rotation=(90, 0, 0),
                    major_radius=0.034 * head.size, minor_radius=0.006 * head.size, **rounds(person, LEAN_TORUS))
  pieces.append(small("cube", "Bridge", head.at(0, -0.13, 0.02), head.by(0.014, 0.005, 0.005), frame, "Head"))
  return pieces


def head_of(person, build):
  """The head sits on the neck, whatever the height."""
  return Head((0, 0, build.at(0, 0, 1.53)[2] + 0.132 * person.head), person.head)


def skull(person, build):
  """The head and everything on it."""
  head = head_of(person, build)
  skin = paint(person.skin)
  pieces = [part("sphere", "Skull", head.at(0, 0, 0), head.by(0.118, 0.116, 0.132), skin, "Head",
                 **rounds(person, LEAN_SKULL, dict(segments=16, ring_count=10)))]
  pieces += face(person, head) + eyelids(person, head) + hair(person, head)
  if "glasses" in person.extras:
    pieces += glasses(person, head)
  if "uniform" in person.extras:
    pieces += cap(head)
  return pieces


def cap(head):
  cloth, gold = paint("CharCapBlue"), paint("CharBadgeGold", 0.35)
  return [part("cylinder", "Cap", head.at(0, 0.005, 0.1), head.by(0.126, 0.128, 0.045), cloth, "Head"),
          part("cylinder", "CapTop", head.at(0, 0.0, 0.14), head.by(0.138, 0.143, 0.014), cloth, "Head"),
          part("cylinder", "Brim", head.at(0, -0.105, 0.062), head.by(0.1, 0.07, 0.008), cloth, "Head",
               rotation=(-10, 0, 0)),
          part("cube", "CapBadge", head.at(0, -0.127, 0.105), head.by(0.022, 0.006, 0.018), gold, "Head")]


def uniform(build):
  """The officer's belt, buckle and chest badge."""
  gold, belt = paint("CharBadgeGold", 0.35), paint("CharBeltBlack", 0.5)
  waist = build.at(0, 0, 0.975)
  return [part("cylinder", "Belt", waist, (0.166 * build.width, 0.116 * build.depth, 0.03), belt, "Hips"),
          part("cube", "Buckle", (0, -0.116 * build.depth, waist[2]), (0.028, 0.008, 0.022), gold, "Hips"),
          part("cube", "Badge", build.at(-0.085, -0.118, 1.3), (0.026, 0.008, 0.03), gold, "Chest",
               rotation=(8, 0, 0))]


def tie(person, build):
  navy = paint("CharTieNavy")
  front = -(0.12 + person.belly) * build.depth
  knot_z, blade_z = build.at(0, 0, 1.41)[2], build.at(0, 0, 1.24)[2]
  return [small("sphere", "TieKnot", (0, front * 0.85, knot_z), (0.022, 0.015, 0.02), navy, "Chest"),
          part("sphere", "Tie", (0, front, blade_z), (0.028, 0.012, 0.15), navy, "Chest", rotation=(-6, 0, 0))]


def neckline(person, build):
  """A rolled collar where the clothes meet the neck, and the jumpsuit's zip down the chest."""
  cloth = paint("CharJacketGrey" if "jacket" in person.extras else person.top)
  base = build.at(0, 0, 1.43)
  pieces = [part("torus", "Collar", base, (build.width, build.depth, 1.0), cloth, "Chest",
                 major_radius=0.066, minor_radius=0.02, **rounds(person, LEAN_TORUS))]
  if person.legs == "jumpsuit":
    front = -(0.118 + person.belly) * build.depth
    pieces.append(part("cube", "Zip", (0, front, build.at(0, 0, 1.2)[2]), (0.01, 0.01, 0.2),
                       paint("CharPrisonStripe"), "Chest", rotation=(-4, 0, 0)))
  return pieces


def skirt(person, build):
  """A flared skirt from the waist to the knees, its own mesh so it hangs over the legs; the lower
  it reaches, the more it follows the thigh on its side, so a stride does not push a knee through."""
  rings, around = 3, 12
  top_z, hem_z = build.at(0, 0, WAIST + 0.03)[2], build.at(0, 0, HEM)[2]
  top = (0.165 * person.hips * build.width, 0.12 * build.depth)
  hem = (0.25 * person.hips * build.width, 0.2 * build.depth)
  verts, faces, weights = [], [], []
  for ring in range(rings):
    t = ring / (rings - 1)
    z = top_z + (hem_z - top_z) * t
    rx, ry = (top[i] + (hem[i] - top[i]) * t ** 0.8 for i in (0, 1))
    for step in range(around):
      angle = 2 * math.pi * step / around
      x, y = math.sin(angle) * rx, -math.cos(angle) * ry
      verts.append((x, y, z))
      side = max(0.0, min(1.0, 0.5 - x / (2 * rx)))
      follow = 0.7 * t
      weights.append({"Hips": 1 - follow, "TP L Thigh": follow * side, "TP R Thigh": follow * (1 - side)})
  for ring in range(rings - 1):
    for step in range(around):
      a, b = ring * around + step, ring * around + (step + 1) % around
      faces.append((a, b, b + around, a + around))
  mesh = bpy.data.meshes.new("Skirt")
  mesh.from_pydata(verts, [], faces)
  obj = bpy.data.objects.new("Skirt", mesh)
  bpy.context.scene.collection.objects.link(obj)
  R.assign_material(obj, paint(person.bottom))
  R.shade_smooth(obj)
  for bone in ("Hips", "TP L Thigh", "TP R Thigh"):
    group = obj.vertex_groups.new(name=bone)
    for index, weight in enumerate(weights):
      if weight[bone] > 0:
        group.add([index], weight[bone], "REPLACE")
  solid = obj.modifiers.new("Solidify", "SOLIDIFY")
  solid.thickness, solid.offset = 0.012, 1.0
  R.apply_modifiers(obj)
  return [obj]


def hands_and_feet(person, build):
  """Big mitten hands with a thumb, and rounded shoes."""
  skin, shoes = paint(person.skin), paint(person.shoes, 0.45)
  palm, thumb = build.at(-0.272, -0.014, 0.855), build.at(-0.248, -0.048, 0.88)
  pieces = []
  pieces += mirrored("sphere", "Palm", palm, (0.058, 0.04, 0.078), skin, "TP L Hand", **rounds(person, LEAN_SPHERE))
  pieces += mirrored("sphere", "Thumb", thumb, (0.021, 0.021, 0.04), skin, "TP L Hand", maker=small)
  pieces += mirrored("cube", "Shoe", (-0.1 * build.width, -0.05, 0.05), (0.07, 0.145, 0.05), shoes, "TP L Foot")
  return pieces


def person_model(person):
  """The armature and the one skinned mesh of a person, with every clip."""
  build = Build(person)
  rig = R.human_armature(person.name, build.scale)
  eyelid_bone(rig, head_of(person, build))
  body = skin_body(person, build)
  paint_body(body, person, build)
  pieces = skull(person, build) + hands_and_feet(person, build)
  if "uniform" in person.extras:
    pieces += uniform(build)
  if "tie" in person.extras:
    pieces += tie(person, build)
  if person.legs == "skirt":
    pieces += skirt(person, build)
  pieces += neckline(person, build)
  mesh = R.skin_to(rig, body, pieces)
  character_clips(rig, person)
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


def two_strides(keys):
  """A stride's keys played twice over, so a walk can blink less often than it steps."""
  return keys + [(time + keys[-1][0], rotations, offsets) for time, rotations, offsets in keys[1:]]


RELAXED = {"TP L UpperArm": (0, 0, 0), "TP R UpperArm": (0, 0, 0),
           "TP L Forearm": (-10, 0, 0), "TP R Forearm": (-10, 0, 0)}


def aimed(rest_direction, target_direction, parent_degrees=(0, 0, 0)):
  """The turn, in degrees about the armature's axes, that points a bone from its rest direction along
  `target_direction` once its parent has turned by `parent_degrees`."""
  parent = Euler([math.radians(d) for d in parent_degrees], "XYZ").to_quaternion()
  whole = Vector(rest_direction).rotation_difference(Vector(target_direction))
  return tuple(math.degrees(a) for a in (parent.inverted() @ whole).to_euler("XYZ"))


def arms_aimed(upper_target, fore_target):
  """Upper arms and forearms pointed along the given directions (the left arm's; the right mirrors it)."""
  upper_rest, fore_rest = (-0.04, 0, -0.26), (-0.025, -0.01, -0.23)
  flip = lambda v: (-v[0], v[1], v[2])
  pose = {}
  for side, mirror in (("L", lambda v: v), ("R", flip)):
    upper = aimed(mirror(upper_rest), mirror(upper_target))
    pose[f"TP {side} UpperArm"] = upper
    pose[f"TP {side} Forearm"] = aimed(mirror(fore_rest), mirror(fore_target), upper)
  return pose


# Elbows back and the forearms reaching in, so the wrists meet behind the lower back, where the
# handcuffs sit.
BEHIND = arms_aimed((0.0, 0.1, -0.24), (0.17, 0.07, -0.15))
# Both hands up beside the head, elbows a little bent: giving up.
RAISED = arms_aimed((-0.13, -0.02, 0.22), (0.02, -0.04, 0.23))


def with_arms(base, arms):
  merged = dict(base)
  merged.update(arms)
  return merged


# The skeleton's bones turn; only the hips move (the walk's bob). The lids only stretch.
TURNED, MOVED = tuple(name for name, *_ in R.HUMAN_BONES), ("Hips",)


def clip(rig, name, seconds, loop, keys, blinks=()):
  """Every clip holds the lids open, so no state is left with them shut; `blinks` are the moments
  they close."""
  pose = R.Pose(rig, name, seconds, loop, turned=TURNED, moved=MOVED)
  for time, rotations, offsets in keys:
    pose.key(time, rotations, offsets)
  opened, shut = (1, 1, 1), (1, 1 / OPEN_LID, 1)
  for time in (0.0, seconds):
    pose.key_scale(time, EYELIDS, opened)
  for time in blinks:
    pose.key_scale(time - 0.07, EYELIDS, opened)
    pose.key_scale(time, EYELIDS, shut)
    pose.key_scale(time + 0.1, EYELIDS, opened)
  pose.finish()


def character_clips(rig, person):
  breathe = lambda t, depth: with_arms({"Spine": (-depth, 0, 0), "Chest": (-depth, 0, 0)}, RELAXED)
  clip(rig, "Idle", 2.4, True, [(0.0, breathe(0, 0), {}), (1.2, breathe(1, 2.0), {"Hips": (0, 0, 0.004)}),
                                (2.4, breathe(0, 0), {})], blinks=(1.7,))
  clip(rig, "Walk", 1.6, True, two_strides(walk_cycle(swing=person.stride)), blinks=(1.1,))
  nod = with_arms({"Head": (16, 0, 0), "Neck": (6, 0, 0)}, RELAXED)
  clip(rig, "Pass", 1.2, False, [(0.0, RELAXED, {}), (0.35, nod, {}), (0.7, RELAXED, {}),
                                 (1.2, RELAXED, {})])
  cuffed = with_arms({"Head": (8, 0, 0), "Chest": (4, 0, 0)}, BEHIND)
  # Stopped: the hands go up, then down behind the back before the cuffs close a second in.
  raised = with_arms({"Head": (-4, 0, 0)}, RAISED)
  clip(rig, "PutHandcuffsOn", 1.5, False, [(0.0, RELAXED, {}), (0.3, raised, {}), (0.6, raised, {}),
                                           (0.95, cuffed, {}), (1.5, cuffed, {})], blinks=(0.45,))
  clip(rig, "Cuffed", 1.0, True, [(0.0, cuffed, {}), (0.5, with_arms(cuffed, {"Spine": (-1.5, 0, 0)}), {}),
                                  (1.0, cuffed, {})])
  clip(rig, "CuffedWalk", 0.8, True, walk_cycle(swing=min(18.0, person.stride), arms=BEHIND))
  reach = {"TP L UpperArm": (-48, 0, 8), "TP R UpperArm": (-48, 0, -8),
           "TP L Forearm": (-40, 0, 14), "TP R Forearm": (-40, 0, -14), "Chest": (-8, 0, 0)}
  clip(rig, "Handcuffing", 2.0, False, [(0.0, RELAXED, {}), (0.5, reach, {}), (1.5, reach, {}),
                                        (2.0, RELAXED, {})])
  for name, sign in (("TurnLeft", -1), ("TurnRight", 1)):
    step = lambda thigh: with_arms({thigh: (-18, 0, 0), thigh.replace("Thigh", "Calf"): (30, 0, 0),
                                    "Spine": (0, 0, 5 * sign)}, RELAXED)
    clip(rig, name, 1.0, True, [(0.0, step("TP L Thigh"), {}), (0.5, step("TP R Thigh"), {}),
                                (1.0, step("TP L Thigh"), {})])


def model(name):
  """Builds the named person in a clean scene (the preview calls this too)."""
  return person_model(next(p for p in PEOPLE if p.name == name))


def main():
  folder = R.output_folder()
  for person in PEOPLE:
    R.reset_scene()
    rig, mesh = person_model(person)
    R.export_glb(os.path.join(folder, person.name + ".glb"), [rig, mesh])


if __name__ == "__main__":
  main()
