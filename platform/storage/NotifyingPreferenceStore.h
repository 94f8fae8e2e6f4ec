// A preference store that passes every call to another store and says when a write has gone through.
#pragma once

#include <functional>

#include "platform/storage/IPreferenceStore.h"

namespace Platform {

// For stores whose files need one more step to be safe once written (a browser copies its files to
// IndexedDB): the callback runs after each write, delete and wipe has returned from the inner store,
// never after reads.
class NotifyingPreferenceStore final : public IPreferenceStore {
 public:
  NotifyingPreferenceStore(IPreferenceStore& inner, std::function<void()> written);

  bool HasKey(std::string_view key) const override;
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  void SetInt(std::string_view key, int value) override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  // The inner store's answer: passing its writes on elsewhere does not make them last.
  bool IsSaving() const override { return _inner.IsSaving(); }

 private:
  IPreferenceStore& _inner;
  std::function<void()> _written;
};

}  // namespace Platform
