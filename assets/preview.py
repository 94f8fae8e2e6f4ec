# Renders a model of an asset script from four sides, posed at a moment of one of its clips, so an
# author can look at it without opening Blender's window:
#   blender -b --factory-startup -P assets/preview.py -- <family> <model> <clip> <seconds> <out.png>
# e.g. `-- people Officer Walk 0.2 /tmp/officer.png`, or `-- bags Suitcase - 0 /tmp/suitcase.png` for a
# model without a skeleton. Cycles on the CPU, so no display is needed.
import importlib
import math
import os
import sys

import bpy
from mathutils import Vector

sys.path.append(os.path.dirname(os.path.abspath(__file__)))
import rig as R  # noqa: E402


def pose_at(armature, clip, seconds):
  armature.animation_data_create()
  for track in armature.animation_data.nla_tracks:
    track.mute = True
  armature.animation_data.action = bpy.data.actions[clip]
  bpy.context.scene.frame_set(round(seconds * R.FPS))


def light_and_world(scene):
  world = bpy.data.worlds.new("Preview")
  world.use_nodes = True
  world.node_tree.nodes["Background"].inputs["Color"].default_value = (0.55, 0.6, 0.68, 1)
  world.node_tree.nodes["Background"].inputs["Strength"].default_value = 0.9
  scene.world = world
  sun = bpy.data.objects.new("Sun", bpy.data.lights.new("Sun", "SUN"))
  sun.data.energy = 3.5
  sun.rotation_euler = (math.radians(50), 0, math.radians(-30))
  scene.collection.objects.link(sun)


def camera_around(scene, angle_degrees, target, distance):
  angle = math.radians(angle_degrees)
  camera = bpy.data.objects.new("Camera", bpy.data.cameras.new("Camera"))
  scene.collection.objects.link(camera)
  camera.location = target + Vector((math.sin(angle) * distance, -math.cos(angle) * distance, 0.25))
  direction = target - camera.location
  camera.rotation_euler = direction.to_track_quat("-Z", "Y").to_euler()
  camera.data.lens = 50
  scene.camera = camera
  return camera


def render_sides(scene, out, low, high):
  scene.render.engine = "CYCLES"
  scene.cycles.device = "CPU"
  scene.cycles.samples = 24
  scene.cycles.use_denoising = False
  scene.render.resolution_x, scene.render.resolution_y = 320, 480
  target = Vector((0, 0, (low + high) / 2))
  parts = []
  for index, angle in enumerate((0, 45, 90, 180)):
    camera_around(scene, angle, target, (high - low) * 2.4)
    scene.render.filepath = f"{out}.{index}.png"
    bpy.ops.render.render(write_still=True)
    parts.append(scene.render.filepath)
  return parts


def heights(scene):
  """The lowest and highest points of the scene's meshes, so a bag fills the picture as a person does."""
  points = [(obj.matrix_world @ Vector(corner)).z for obj in scene.objects if obj.type == "MESH"
            for corner in obj.bound_box]
  return min(points), max(points)


def main():
  argv = sys.argv[sys.argv.index("--") + 1:]
  family, model, clip, seconds, out = argv[0], argv[1], argv[2], float(argv[3]), argv[4]
  module = importlib.import_module(family)
  scene = R.reset_scene()
  # A family script has either one function per model or one `model(name)` for all its models.
  build = getattr(module, model, None)
  armature, _ = build() if build else module.model(model)
  if clip != "-":
    pose_at(armature, clip, seconds)
  light_and_world(scene)
  print("\n".join(render_sides(scene, out, *heights(scene))))


main()
