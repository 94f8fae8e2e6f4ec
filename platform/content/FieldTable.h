// A component's or a record's content fields as one table: each row ties a key to the member or setter it fills.
#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/content/ComponentPath.h"
#include "platform/content/ContentNode.h"
#include "platform/content/ObjectPath.h"
#include "platform/content/TemplateScope.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"

namespace Platform {

// Rows whose key and member share a name, read in the order given; every one of them is required:
//   registry.Register<Mover>("Mover", PLATFORM_CONTENT_FIELDS(Mover, target, speed));
// Rows that need options are added after it, or in a table of their own:
//   FieldTable<Mover>().Field("speed", &Mover::speed, Within<float>{0.1f, 50.0f, "a speed in units per second"})
#define PLATFORM_CONTENT_FIELDS(Type, ...)                                              \
  ([] {                                                                                 \
    using Self = Type;                                                                  \
    return ::Platform::FieldTable<Self>()                                               \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(PLATFORM_CONTENT_FIELD, __VA_ARGS__)); \
  }())
#define PLATFORM_CONTENT_FIELD(member) .Field(#member, &Self::member)

// Row options.
// The key may be left out: a member keeps its own initial value, a setter is not called.
struct Optional {};
// A string must not be empty.
struct NonEmpty {};
// A list needs at least `count` entries; `why` tells the author what they are for.
struct AtLeast {
  size_t count;
  std::string_view why;
};
// A list holds at most `count` entries; `why` tells the author what limits it.
struct AtMost {
  size_t count;
  std::string_view why;
};
// A number lies in [min, max]: checked on each axis of a vector and on each entry of a list. `what` names
// the quantity for the message, "expected a speed in units per second from 0.1 to 50".
template <class N>
struct Within {
  N min;
  N max;
  std::string_view what = "a value";
};
// An enum spelt by name, from a table of {name, value} pairs.
template <class Table>
struct Named {
  const Table& names;
};
// Spelt out for compilers without deduction for aggregates (clang before 17).
template <class Table>
Named(const Table&) -> Named<Table>;

// How a member type is read from content. A kind has
//   static Stored Read(const ContentNode&, TemplateScope&)  checked once, when the template is read,
// and, when the value depends on the copy (paths into the tree), also
//   static M Resolve(const Stored&, const InstanceContext&)
// Game code may specialise it for its own types.
template <class M>
struct ContentField;

template <class Kind, class Stored>
concept PerCopyField = requires(const Stored& stored, const InstanceContext& copy) {
  Kind::Resolve(stored, copy);
};

template <>
struct ContentField<float> {
  static float Read(const ContentNode& node, TemplateScope&) { return node.AsFloat(); }
};
template <>
struct ContentField<int> {
  static int Read(const ContentNode& node, TemplateScope&) { return node.AsInt(); }
};
template <>
struct ContentField<bool> {
  static bool Read(const ContentNode& node, TemplateScope&) { return node.AsBool(); }
};
template <>
struct ContentField<std::string> {
  static std::string Read(const ContentNode& node, TemplateScope&) { return node.AsString(); }
};
template <>
struct ContentField<glm::vec2> {
  static glm::vec2 Read(const ContentNode& node, TemplateScope&) { return node.AsVec2(); }
};
template <>
struct ContentField<glm::vec3> {
  static glm::vec3 Read(const ContentNode& node, TemplateScope&) { return node.AsVec3(); }
};
// A four-float member is a colour: [r, g, b], [r, g, b, a], "#rrggbb" or "#rrggbbaa".
template <>
struct ContentField<glm::vec4> {
  static glm::vec4 Read(const ContentNode& node, TemplateScope&) { return node.AsColor(); }
};
template <>
struct ContentField<TemplateRef> {
  static TemplateRef Read(const ContentNode& node, TemplateScope& scope) { return scope.TemplateNamed(node); }
};
// A named asset, shared read-only by every copy.
template <class T>
struct ContentField<std::shared_ptr<const T>> {
  static std::shared_ptr<const T> Read(const ContentNode& node, TemplateScope& scope) {
    return scope.AssetNamed<T>(node);
  }
};
template <>
struct ContentField<Ref<GameObject>> {
  static ObjectPath Read(const ContentNode& node, TemplateScope& scope) { return scope.ObjectAt(node); }
  static Ref<GameObject> Resolve(const ObjectPath& path, const InstanceContext& copy) { return path.Resolve(copy); }
};
template <std::derived_from<Component> C>
struct ContentField<Ref<C>> {
  static ComponentPath<C> Read(const ContentNode& node, TemplateScope& scope) { return scope.ComponentAt<C>(node); }
  static Ref<C> Resolve(const ComponentPath<C>& path, const InstanceContext& copy) { return path.Resolve(copy); }
};
template <std::derived_from<Component> C>
struct ContentField<C*> {
  static ComponentPath<C> Read(const ContentNode& node, TemplateScope& scope) { return scope.ComponentAt<C>(node); }
  static C* Resolve(const ComponentPath<C>& path, const InstanceContext& copy) { return &path.Resolve(copy); }
};
template <class E>
struct ContentField<std::vector<E>> {
  using Element = ContentField<E>;
  using StoredElement = decltype(Element::Read(std::declval<const ContentNode&>(), std::declval<TemplateScope&>()));

  static std::vector<StoredElement> Read(const ContentNode& node, TemplateScope& scope) {
    std::vector<StoredElement> stored;
    for (const ContentNode& item : node.Items()) stored.push_back(Element::Read(item, scope));
    return stored;
  }
  static std::vector<E> Resolve(const std::vector<StoredElement>& stored,
                                const InstanceContext& copy) requires PerCopyField<Element, StoredElement> {
    std::vector<E> values;
    for (const StoredElement& item : stored) values.push_back(Element::Resolve(item, copy));
    return values;
  }
};
template <class Owner>
class FieldTable;

// A record nested in the row's value (or each entry of a list of them), read by its own table. The row keeps
// a reference: name a table that lives as long as this one, defined before it.
template <class T>
struct Rows {
  const FieldTable<T>& table;
};
template <class T>
Rows(const FieldTable<T>&) -> Rows<T>;

namespace FieldTableDetail {

template <class V>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {};

// Options that say how the value itself is read, in place of its kind.
template <class Option>
struct ReadsValue : std::false_type {};
template <class Table>
struct ReadsValue<Named<Table>> : std::true_type {};
template <class T>
struct ReadsValue<Rows<T>> : std::true_type {};

template <class N>
std::string Bounds(const Within<N>& range) {
  std::ostringstream text;
  text << "expected " << range.what << " from " << range.min << " to " << range.max;
  return text.str();
}

}  // namespace FieldTableDetail

// A number out of range, on any axis of a vector or on any entry of a list, fails at that number. Rows
// check their own; readers that work out a value themselves call it.
template <class N, class V>
void CheckWithin(const ContentNode& node, const V& value, const Within<N>& range) {
  if constexpr (FieldTableDetail::IsVector<V>::value) {
    const std::vector<ContentNode> items = node.Items();
    for (size_t i = 0; i < value.size(); ++i) CheckWithin(items[i], value[i], range);
  } else if constexpr (std::is_arithmetic_v<V>) {
    if (!(value >= range.min && value <= range.max)) node.Fail(FieldTableDetail::Bounds(range));
  } else {
    const std::vector<ContentNode> axes = node.Items();
    for (glm::length_t axis = 0; axis < V::length(); ++axis)
      CheckWithin(axes[static_cast<size_t>(axis)], value[axis], range);
  }
}

namespace FieldTableDetail {

// What a row knows about itself once its options are sorted out.
template <class M>
struct RowRules {
  bool optional = false;
  bool nonEmpty = false;
  size_t atLeast = 0;
  std::string_view atLeastWhy;
  std::optional<size_t> atMost;
  std::string_view atMostWhy;
  std::function<void(const ContentNode&, const M&)> range;
  std::function<M(const ContentNode&, TemplateScope&)> read;  // from a Named or a Rows option

  void Take(Optional) { optional = true; }
  void Take(NonEmpty) { nonEmpty = true; }
  void Take(AtLeast rule) {
    atLeast = rule.count;
    atLeastWhy = rule.why;
  }
  void Take(AtMost rule) {
    atMost = rule.count;
    atMostWhy = rule.why;
  }
  template <class N>
  void Take(Within<N> rule) {
    range = [rule](const ContentNode& node, const M& value) { CheckWithin(node, value, rule); };
  }
  template <class Table>
  void Take(Named<Table> rule) {
    read = [names = &rule.names](const ContentNode& node, TemplateScope&) { return M(node.AsEnum(*names)); };
  }
  template <class T>
  void Take(Rows<T> rule) {
    read = [table = &rule.table](const ContentNode& node, TemplateScope& scope) {
      if constexpr (IsVector<M>::value) {
        M records;
        for (const ContentNode& item : node.Items()) table->ReadInto(records.emplace_back(), item, scope);
        return records;
      } else {
        M record{};
        table->ReadInto(record, node, scope);
        return record;
      }
    };
  }

  void CheckNode(const ContentNode& node) const {
    if (nonEmpty && node.AsString().empty()) node.Fail("must not be empty");
    if (atLeast > 0 && node.Items().size() < atLeast)
      node.Fail("needs at least " + (atLeast == 1 ? std::string("one entry") : std::to_string(atLeast) + " entries") +
                (atLeastWhy.empty() ? "" : ": " + std::string(atLeastWhy)));
    if (atMost && node.Items().size() > *atMost)
      node.Fail("has " + std::to_string(node.Items().size()) + " entries, at most " + std::to_string(*atMost) +
                (atMostWhy.empty() ? "" : ": " + std::string(atMostWhy)));
  }
};

}  // namespace FieldTableDetail

template <class Owner>
class FieldTable {
 public:
  // `copy` is null for records: they live outside any tree, so their rows hold values only.
  using Apply = std::function<void(Owner&, const InstanceContext* copy)>;
  using Configure = std::function<void(Owner&, const InstanceContext&)>;

  // A row filling a data member (of Owner or a base of it).
  template <class M, class Base, class... Options>
  requires std::derived_from<Owner, Base> &&
      (!std::is_function_v<M>)FieldTable& Field(std::string key, M Base::*member, Options... options) {
    return Row<M>(
        std::move(key), [member](Owner& owner, M value) { owner.*member = std::move(value); }, options...);
  }
  // A row calling a setter (of Owner or a base of it) on each copy.
  template <class Arg, class Base, class... Options>
  requires std::derived_from<Owner, Base> FieldTable& Field(std::string key, void (Base::*setter)(Arg),
                                                            Options... options) {
    using M = std::remove_cvref_t<Arg>;
    return Row<M>(
        std::move(key), [setter](Owner& owner, M value) { (owner.*setter)(std::move(value)); }, options...);
  }
  // A check over several fields (or a field and what it names), run after every row has read its key.
  FieldTable& Check(std::function<void(const ContentNode& entry, TemplateScope& scope)> check) {
    _checks.push_back(std::move(check));
    return *this;
  }

  // As a component reader: reads and checks every row, and returns the step that fills each copy.
  Configure operator()(const ContentNode& entry, TemplateScope& scope) const {
    std::vector<Apply> steps = ReadRows(entry, scope);
    return [steps = std::move(steps)](Owner& owner, const InstanceContext& copy) {
      for (const Apply& step : steps) step(owner, &copy);
    };
  }
  // As a record reader: fills `record` from the node's keys.
  void ReadInto(Owner& record, const ContentNode& node, TemplateScope& scope) const {
    for (const Apply& step : ReadRows(node, scope)) step(record, nullptr);
  }

 private:
  using ReadRow = std::function<Apply(const ContentNode& entry, TemplateScope& scope)>;

  template <class M, class Set, class... Options>
  FieldTable& Row(std::string key, Set set, Options... options) {
    constexpr bool optionReads = (FieldTableDetail::ReadsValue<Options>::value || ...);
    static_assert(optionReads || !std::is_enum_v<M>, "an enum row needs the table of its names: Named{...}");
    FieldTableDetail::RowRules<M> rules;
    (rules.Take(options), ...);
    _rows.push_back(
        [key = std::move(key), set = std::move(set), rules](const ContentNode& entry, TemplateScope& scope) -> Apply {
          const std::optional<ContentNode> node = entry.Optional(key);
          if (!node) {
            if (!rules.optional) entry.Fail("missing key '" + key + "'");
            return {};
          }
          rules.CheckNode(*node);
          return ReadValue<M, optionReads>(*node, scope, rules, set);
        });
    return *this;
  }

  template <class M, bool OptionReads, class Set>
  static Apply ReadValue(const ContentNode& node, TemplateScope& scope, const FieldTableDetail::RowRules<M>& rules,
                         const Set& set) {
    if constexpr (OptionReads) {
      return Fixed<M>(node, rules.read(node, scope), rules, set);
    } else {
      return ReadKind<M>(node, scope, rules, set);
    }
  }

  template <class M, class Set>
  static Apply ReadKind(const ContentNode& node, TemplateScope& scope, const FieldTableDetail::RowRules<M>& rules,
                        const Set& set) {
    using Kind = ContentField<M>;
    auto stored = Kind::Read(node, scope);
    if constexpr (PerCopyField<Kind, decltype(stored)>) {
      return [stored = std::move(stored), set](Owner& owner, const InstanceContext* copy) {
        assert(copy && "a record cannot hold paths into a tree");
        set(owner, Kind::Resolve(stored, *copy));
      };
    } else {
      return Fixed<M>(node, M(std::move(stored)), rules, set);
    }
  }

  template <class M, class Set>
  static Apply Fixed(const ContentNode& node, M value, const FieldTableDetail::RowRules<M>& rules, const Set& set) {
    if (rules.range) rules.range(node, value);
    return [value = std::move(value), set](Owner& owner, const InstanceContext*) { set(owner, value); };
  }

  std::vector<Apply> ReadRows(const ContentNode& entry, TemplateScope& scope) const {
    std::vector<Apply> steps;
    for (const ReadRow& row : _rows)
      if (Apply step = row(entry, scope)) steps.push_back(std::move(step));
    for (const auto& check : _checks) check(entry, scope);
    return steps;
  }

  std::vector<ReadRow> _rows;
  std::vector<std::function<void(const ContentNode&, TemplateScope&)>> _checks;
};

}  // namespace Platform
