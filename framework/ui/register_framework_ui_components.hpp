#pragma once
// The framework's interface components that templates and scenes can name, with their fields:
//   AnimationEventCallback, UIEvent, UIDrag, AutoLanguage, SafeArea   (no fields)
//   CanvasScaleAdjust        Scale, MinWidth, MinHeight
//   MobileScreenOrientation  motionAxial1, motionAxial2 ("All"|"None"|"x"|"y"|"z"),
//                            motionMode ("Postion"|"Rotation"|"All"),
//                            setUp {sensitivity, maxturnSpeed, maxTilt, posRate},
//                            ReversePosition [x, y, z], tager (a path, see the component)
//   ScreenShot               level
//   CustomButton             NeedClickUpSound, NeedClickScale
namespace engine {
class ComponentRegistry;
}

void RegisterFrameworkUiComponents(engine::ComponentRegistry& registry);
