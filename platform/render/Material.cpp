// Material property storage.
#include "platform/render/Material.h"

namespace Platform {

// Integer properties sit in a flat list searched by id; SetInt looks here before appending, so an
// id is stored once and later values overwrite it.
int Material::IndexOf(int id) const {
  for (size_t i = 0; i < _ints.size(); ++i)
    if (_ints[i].first == id) return static_cast<int>(i);
  return -1;
}

int Material::GetInt(int id) const {
  const int i = IndexOf(id);
  return i >= 0 ? _ints[static_cast<size_t>(i)].second : 0;
}

void Material::SetInt(int id, int value) {
  const int i = IndexOf(id);
  if (i >= 0)
    _ints[static_cast<size_t>(i)].second = value;
  else
    _ints.emplace_back(id, value);
}

}  // namespace Platform
