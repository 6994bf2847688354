/*
 * Passes its object to the label localiser once, in Awake.
 */
#include "framework/ui/auto_language.hpp"

#include "framework/utils/kesto_utils.hpp"

void AutoLanguage::Awake() { KestoUtils::AutoSetLabel(gameObject()); }
