# Shared pieces of the asset scripts: a clean scene, flat materials, the people's skeleton, posing in
# armature space and the glTF export. Imported by the family scripts, which Blender runs headless:
#   blender -b --factory-startup -P assets/people.py -- <output folder>
import math
import os
import sys

import bpy
from mathutils import Euler, Matrix, Quaternion, Vector

FPS = 30


def output_folder():
  """The folder after '--' on Blender's command line; content/models beside this script otherwise."""
  argv = sys.argv[sys.argv.index("--") + 1:] if "--" in sys.argv else []
  here = os.path.dirname(os.path.abspath(__file__))
  folder = argv[0] if argv else os.path.join(here, "..", "content", "models")
  os.makedirs(folder, exist_ok=True)
  return folder


def reset_scene():
  """An empty scene at the clip frame rate: the factory startup's cube, light and camera go."""
  bpy.ops.wm.read_factory_settings(use_empty=True)
  scene = bpy.context.scene
  scene.render.fps = FPS
  scene.frame_start = 0
  return scene


def material(name, colour, roughness=0.7):
  """A flat Principled material; the game reads its name and base colour."""
  existing = bpy.data.materials.get(name)
  if existing:
    return existing
  mat = bpy.data.materials.new(name)
  mat.use_nodes = True
  bsdf = mat.node_tree.nodes["Principled BSDF"]
  rgb = [int(colour[i:i + 2], 16) / 255.0 for i in (1, 3, 5)]
  linear = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in rgb]
  bsdf.inputs["Base Color"].default_value = (*linear, 1.0)
  bsdf.inputs["Roughness"].default_value = roughness
  bsdf.inputs["Specular"].default_value = 0.2
  mat.diffuse_color = (*linear, 1.0)
  return mat


def select_only(*objects):
  bpy.ops.object.select_all(action="DESELECT")
  for obj in objects:
    obj.select_set(True)
  bpy.context.view_layer.objects.active = objects[0]


def apply_modifiers(obj):
  select_only(obj)
  for modifier in list(obj.modifiers):
    bpy.ops.object.modifier_apply(modifier=modifier.name)


def canonical_faces(obj):
  """Blender lists a mesh's faces in a different order from run to run (the skin modifier, joining):
  the same faces and vertices, so rebuild the mesh with each face starting at its lowest vertex and
  the faces sorted, keeping materials and weights, and the export is the same file on every run."""
  old = obj.data
  faces = []
  for polygon in old.polygons:
    vertices = list(polygon.vertices)
    first = vertices.index(min(vertices))
    faces.append((tuple(vertices[first:] + vertices[:first]), polygon.material_index, polygon.use_smooth))
  faces.sort()
  names = [group.name for group in obj.vertex_groups]
  weights = [[(names[g.group], g.weight) for g in v.groups] for v in old.vertices]
  mesh = bpy.data.meshes.new(old.name)
  mesh.from_pydata([v.co[:] for v in old.vertices], [], [f for f, _, _ in faces])
  for mat in old.materials:
    mesh.materials.append(mat)
  for polygon, (_, material_index, smooth) in zip(mesh.polygons, faces):
    polygon.material_index, polygon.use_smooth = material_index, smooth
  obj.data = mesh
  bpy.data.meshes.remove(old)
  mesh.name = obj.name
  for name in names:
    if name not in obj.vertex_groups:
      obj.vertex_groups.new(name=name)
  for index, groups in enumerate(weights):
    for name, weight in groups:
      obj.vertex_groups[name].add([index], weight, "REPLACE")


def assign_material(obj, mat):
  obj.data.materials.clear()
  obj.data.materials.append(mat)


def rigid_to_bone(obj, bone):
  """The whole part follows one bone: the head, the cap, the shoes."""
  group = obj.vertex_groups.new(name=bone)
  group.add(range(len(obj.data.vertices)), 1.0, "REPLACE")


def join(objects, name):
  select_only(*objects)
  bpy.ops.object.join()
  joined = bpy.context.view_layer.objects.active
  joined.name = name
  joined.data.name = name
  return joined


def shade_smooth(obj):
  for polygon in obj.data.polygons:
    polygon.use_smooth = True


# The people's skeleton, in metres, Blender's axes (z up, the character faces -y, so glTF's +z).
# "TP L" bones are on the -x side. Each entry: name, parent, head, tail.
HUMAN_BONES = [
  ("Hips", None, (0, 0, 0.92), (0, 0, 1.04)),
  ("Spine", "Hips", (0, 0, 1.04), (0, 0, 1.22)),
  ("Chest", "Spine", (0, 0, 1.22), (0, 0, 1.44)),
  ("Neck", "Chest", (0, 0, 1.44), (0, 0, 1.53)),
  ("Head", "Neck", (0, 0, 1.53), (0, 0, 1.86)),
  ("TP L UpperArm", "Chest", (-0.2, 0, 1.41), (-0.24, 0, 1.15)),
  ("TP L Forearm", "TP L UpperArm", (-0.24, 0, 1.15), (-0.265, -0.01, 0.92)),
  ("TP L Hand", "TP L Forearm", (-0.265, -0.01, 0.92), (-0.27, -0.015, 0.8)),
  ("TP R UpperArm", "Chest", (0.2, 0, 1.41), (0.24, 0, 1.15)),
  ("TP R Forearm", "TP R UpperArm", (0.24, 0, 1.15), (0.265, -0.01, 0.92)),
  ("TP R Hand", "TP R Forearm", (0.265, -0.01, 0.92), (0.27, -0.015, 0.8)),
  ("TP L Thigh", "Hips", (-0.1, 0, 0.9), (-0.1, 0.005, 0.5)),
  ("TP L Calf", "TP L Thigh", (-0.1, 0.005, 0.5), (-0.1, 0.02, 0.09)),
  ("TP L Foot", "TP L Calf", (-0.1, 0.02, 0.09), (-0.1, -0.13, 0.03)),
  ("TP R Thigh", "Hips", (0.1, 0, 0.9), (0.1, 0.005, 0.5)),
  ("TP R Calf", "TP R Thigh", (0.1, 0.005, 0.5), (0.1, 0.02, 0.09)),
  ("TP R Foot", "TP R Calf", (0.1, 0.02, 0.09), (0.1, -0.13, 0.03)),
]


def human_armature(name, scale=(1.0, 1.0, 1.0)):
  """The shared skeleton, stretched per axis for a taller, shorter, broader or slimmer build."""
  stretch = lambda point: Vector([c * k for c, k in zip(point, scale)])
  data = bpy.data.armatures.new(name + "Rig")
  rig = bpy.data.objects.new(name, data)
  bpy.context.scene.collection.objects.link(rig)
  select_only(rig)
  bpy.ops.object.mode_set(mode="EDIT")
  for bone_name, parent, head, tail in HUMAN_BONES:
    bone = data.edit_bones.new(bone_name)
    bone.head, bone.tail = stretch(head), stretch(tail)
    bone.roll = 0.0
    if parent:
      bone.parent = data.edit_bones[parent]
      bone.use_connect = (bone.head - data.edit_bones[parent].tail).length < 1e-6
  bpy.ops.object.mode_set(mode="OBJECT")
  return rig


def skin_to(rig, body, rigid_parts):
  """Automatic weights for the soft body, then the rigid parts joined in with their own groups."""
  select_only(rig)
  body.select_set(True)
  bpy.context.view_layer.objects.active = rig
  bpy.ops.object.parent_set(type="ARMATURE_AUTO")
  mesh = join([body, *rigid_parts], body.name)
  if not any(m.type == "ARMATURE" for m in mesh.modifiers):
    modifier = mesh.modifiers.new("Armature", "ARMATURE")
    modifier.object = rig
  mesh.parent = rig
  canonical_faces(mesh)
  limit_weights(mesh)
  return mesh


def limit_weights(mesh, most=4):
  """At most four bones a vertex, normalised: what the engine's skinning takes."""
  select_only(mesh)
  bpy.ops.object.mode_set(mode="WEIGHT_PAINT")
  bpy.ops.object.vertex_group_limit_total(group_select_mode="ALL", limit=most)
  bpy.ops.object.vertex_group_normalize_all(group_select_mode="ALL", lock_active=False)
  bpy.ops.object.mode_set(mode="OBJECT")


class Pose:
  """Keys a clip by rotations given about the armature's own axes, whatever each bone's rest roll."""

  def __init__(self, rig, clip_name, seconds, loop, turned=None, moved=None):
    """`turned` and `moved` name the bones that get rotation and location keys (every bone when not
    given); a bone left out holds its rest pose and costs the file nothing."""
    self.rig = rig
    self.turned, self.moved = turned, moved
    self.action = bpy.data.actions.new(clip_name)
    self.frames = round(seconds * FPS)
    self.loop = loop
    rig.animation_data_create()
    rig.animation_data.action = self.action
    for pose_bone in rig.pose.bones:
      pose_bone.rotation_mode = "QUATERNION"

  def _local(self, bone_name, armature_rotation):
    rest = self.rig.data.bones[bone_name].matrix_local.to_quaternion()
    return rest.inverted() @ armature_rotation @ rest

  def key(self, seconds, rotations=None, offsets=None):
    """rotations: bone -> (x, y, z) degrees about the armature's axes; offsets: bone -> metres."""
    frame = round(seconds * FPS)
    for pose_bone in self.rig.pose.bones:
      if self.turned is None or pose_bone.name in self.turned:
        degrees = (rotations or {}).get(pose_bone.name, (0, 0, 0))
        turn = Euler([math.radians(d) for d in degrees], "XYZ").to_quaternion()
        pose_bone.rotation_quaternion = self._local(pose_bone.name, turn)
        pose_bone.keyframe_insert("rotation_quaternion", frame=frame)
      if self.moved is None or pose_bone.name in self.moved:
        offset = Vector((offsets or {}).get(pose_bone.name, (0, 0, 0)))
        rest = self.rig.data.bones[pose_bone.name].matrix_local.to_3x3()
        pose_bone.location = rest.inverted() @ offset
        pose_bone.keyframe_insert("location", frame=frame)

  def key_scale(self, seconds, bone_name, scale):
    """Only this bone's scale, along its own axes (y along the bone), independent of the other keys."""
    pose_bone = self.rig.pose.bones[bone_name]
    pose_bone.scale = scale
    pose_bone.keyframe_insert("scale", frame=round(seconds * FPS))

  def finish(self):
    """Each clip is its own NLA track, which the exporter writes as one glTF animation of that name."""
    track = self.rig.animation_data.nla_tracks.new()
    track.name = self.action.name
    track.strips.new(self.action.name, 0, self.action)
    track.mute = False
    self.rig.animation_data.action = None
    for fcurve in self.action.fcurves:
      for point in fcurve.keyframe_points:
        point.interpolation = "LINEAR"


def fix_normals(obj):
  """Normals summed in one fixed order and stored as custom normals. Blender's own are summed on
  several threads, so two runs differ in the last bit and the exporter then splits vertices
  differently: the same script would not give the same file."""
  mesh = obj.data
  summed = [Vector((0, 0, 0)) for _ in mesh.vertices]
  for polygon in mesh.polygons:
    for index in polygon.vertices:
      summed[index] += polygon.normal * polygon.area
  loop_normals = []
  for polygon in mesh.polygons:
    for loop_index in polygon.loop_indices:
      vertex = mesh.loops[loop_index].vertex_index
      normal = summed[vertex] if polygon.use_smooth else polygon.normal
      loop_normals.append(normal.normalized() if normal.length > 0 else Vector((0, 0, 1)))
  mesh.use_auto_smooth = True
  mesh.normals_split_custom_set(loop_normals)


def export_glb(path, objects):
  for obj in objects:
    if obj.type == "MESH":
      fix_normals(obj)
  select_only(*objects)
  bpy.context.scene.frame_end = max(
    (int(a.frame_range[1]) for a in bpy.data.actions), default=1)
  bpy.ops.export_scene.gltf(
    filepath=path, export_format="GLB", use_selection=True, export_apply=True,
    export_animations=True, export_nla_strips=True, export_frame_range=False,
    export_force_sampling=False, export_skins=True, export_morph=False,
    export_colors=False, export_extras=False, export_yup=True, export_texcoords=False,
    export_normals=True, export_current_frame=False)
