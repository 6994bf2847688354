#pragma once
// The interface components that object templates can name, with their fields:
//   Canvas            referenceResolution [w,h], scaleMode ("ConstantPixelSize"|"ScaleWithScreenSize"),
//                     screenMatchMode ("MatchWidthOrHeight"|"Expand"|"Shrink"),
//                     matchWidthOrHeight, constantScaleFactor, sortingOrder
//   Image             sprite "atlas/name", color, raycastTarget, type ("Simple"|"Sliced"|"Tiled"|"Filled";
//                     "imageType" in templates, where "type" names the component),
//                     fillMethod ("Horizontal"|"Vertical"|"Radial90"|"Radial180"|"Radial360"),
//                     fillOrigin, fillAmount, fillClockwise, preserveAspect, nativeSize (bool: size from the sprite)
//   Text              text, font, fontSize, fontStyle, lineSpacing, color, raycastTarget,
//                     alignment ("UpperLeft" .. "LowerRight"), horizontalOverflow ("Wrap"|"Overflow"),
//                     verticalOverflow ("Truncate"|"Overflow"), outline (bool), outlineColor, outlineDistance [x,y]
//   CanvasGroup       alpha, interactable, blocksRaycasts, ignoreParentGroups
//   RectMask2D        (no fields)
//   ScrollRect        content, viewport (paths below the scroll view), horizontal, vertical,
//                     movementType ("Unrestricted"|"Elastic"|"Clamped"), elasticity, inertia,
//                     decelerationRate, scrollSensitivity
//   HorizontalLayoutGroup, VerticalLayoutGroup
//                     padding [left, right, top, bottom] or {"left", ...}, spacing, childAlignment,
//                     childControlWidth, childControlHeight, childForceExpandWidth, childForceExpandHeight
//   ContentSizeFitter horizontalFit, verticalFit ("Unconstrained"|"MinSize"|"PreferredSize")
//   LayoutElement     ignoreLayout, minWidth, minHeight, preferredWidth, preferredHeight,
//                     flexibleWidth, flexibleHeight, layoutPriority
// Colours are "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] with 0..1 parts. Enumerations also
// accept their number.
namespace engine {

class ComponentRegistry;

void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine
