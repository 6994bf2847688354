/*
 * Resolves a panel's named elements through a handle the caller owns, so the by-name search runs
 * only while that handle is empty or dead.
 */
#include "framework/ui/panel_element.hpp"

#include "framework/utils/qj_utils.hpp"

namespace panel_element {

engine::GameObject* Lookup(engine::Handle<engine::GameObject>& cache, engine::GameObject* root, std::string_view name) {
  if (cache) return cache.get();
  cache = QJUtils::FindObjectByNameInAllChildren(root, name);
  return cache.get();
}

}  // namespace panel_element
