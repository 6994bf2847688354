#include "framework/ui/auto_language.hpp"

#include "framework/ui/auto_set_label.hpp"

void AutoLanguage::Awake() { AutoSetLabel(gameObject()); }
