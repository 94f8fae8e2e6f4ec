// A typed creation call (`X::Factory`) whose work is supplied by a container binding.
#pragma once

#include <cassert>
#include <functional>
#include <utility>

namespace Platform {

template <class Result, class... Args>
class PlaceholderFactory {
 public:
  using Product = Result;
  using Creator = std::function<Result(Args...)>;

  virtual ~PlaceholderFactory() = default;
  Result Create(Args... args) const {
    assert(_create && "a factory was used that no installer binds");
    return _create(std::forward<Args>(args)...);
  }
  void SetCreator(Creator create) { _create = std::move(create); }

 private:
  Creator _create;
};

// What a class that serves a factory implements (`factory X::Factory served by Y`).
template <class Result, class... Args>
class IFactory {
 public:
  virtual ~IFactory() = default;
  virtual Result Create(Args... args) = 0;
};

}  // namespace Platform
