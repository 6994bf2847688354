#pragma once
// The application object's platform: the build picks the implementation the facade runs on.
// The desktop (and every headless test) runs on the standalone one, which logs and simulates;
// the Android build will put its bridge implementation here in its place.
#include "framework/app/qj_application_standalone_imp.hpp"

class QJApplicationImp : public QJApplicationStandaloneImp {
 protected:
  QJApplicationImp() = default;
};
