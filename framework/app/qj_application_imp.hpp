#pragma once
// The application object's platform: the build picks the implementation the facade runs on.
// An Android build runs on the Java bridge; the desktop (and every headless test of the game)
// on the standalone one, which logs and simulates.
#if defined(__ANDROID__)
#include "framework/app/android/qj_application_android_imp.hpp"
using QJApplicationPlatformImp = QJApplicationAndroidImp;
#else
#include "framework/app/qj_application_standalone_imp.hpp"
using QJApplicationPlatformImp = QJApplicationStandaloneImp;
#endif

class QJApplicationImp : public QJApplicationPlatformImp {
 protected:
  QJApplicationImp() = default;
};
