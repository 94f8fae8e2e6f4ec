// Small key/value settings and progress store of ints and strings.
#pragma once

#include <string>
#include <string_view>

namespace Platform {

// Each key holds either an int or a string; reading it as the other type gives the default.
class IPreferenceStore {
 public:
  virtual ~IPreferenceStore() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;

  // True while changes reach lasting storage; false for a store that keeps them only in memory (by
  // design, or because its file cannot be written), so a caller can say truthfully whether they were kept.
  virtual bool IsSaving() const = 0;
};

}  // namespace Platform
