// The built-in mesh shapes a renderer can draw.
#pragma once

namespace Platform {

// Unit-sized, centred on the object's origin before a renderer's mesh size and offset apply; Plane lies
// in XZ facing +Y, Cylinder, Capsule and Cone stand along Y (the cone's tip up).
enum class PrimitiveMesh { Box, Sphere, Cylinder, Capsule, Cone, Plane };

}  // namespace Platform
