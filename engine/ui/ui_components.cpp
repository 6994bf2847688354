/*
 * Pairs the UI component types with the functions that read them from JSON and write them back,
 * and registers the pairs by name. Loaders write over a component that already has its defaults,
 * and a key that is absent leaves the current value in place. Savers write the component's live
 * state under the keys the loaders read, so a new field has to be added on both sides. Graphic
 * fields and layout group fields have helpers shared by the types that carry them.
 */
#include "engine/ui/ui_components.hpp"

#include "engine/core/world.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/model_view.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_mask_2d.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/sprite_library.hpp"
#include "engine/ui/text.hpp"
#include "engine/scene/json_fields.hpp"

namespace engine {

namespace {

using json = nlohmann::json;

// Loading and saving a canvas use the same table, so a name written is a name that can be read.
// The order has to follow the enum's values.
constexpr const char* kScaleModeNames[] = {"ConstantPixelSize", "ScaleWithScreenSize"};
constexpr const char* kMatchModeNames[] = {"MatchWidthOrHeight", "Expand", "Shrink"};

void LoadGraphic(Graphic& g, const json& f) {
  ReadField(f, "color", g.color);
  ReadField(f, "raycastTarget", g.raycastTarget);
}
void SaveGraphic(const Graphic& g, json& f) {
  f["color"] = ColorToText(g.color);
  f["raycastTarget"] = g.raycastTarget;
}

void LoadCanvas(Canvas& c, const json& f) {
  ReadField(f, "referenceResolution", c.referenceResolution);
  ReadEnum(f, "scaleMode", kScaleModeNames, c.scaleMode);
  ReadEnum(f, "screenMatchMode", kMatchModeNames, c.screenMatchMode);
  ReadField(f, "matchWidthOrHeight", c.matchWidthOrHeight);
  ReadField(f, "constantScaleFactor", c.constantScaleFactor);
  ReadField(f, "sortingOrder", c.sortingOrder);
}
void SaveCanvas(const Canvas& c, json& f) {
  f["referenceResolution"] = ToJson(c.referenceResolution);
  f["scaleMode"] = EnumName(kScaleModeNames, c.scaleMode);
  f["screenMatchMode"] = EnumName(kMatchModeNames, c.screenMatchMode);
  f["matchWidthOrHeight"] = c.matchWidthOrHeight;
  f["constantScaleFactor"] = c.constantScaleFactor;
  f["sortingOrder"] = c.sortingOrder;
}

// Needs an image that already belongs to a world, because the sprite library is reached through
// it.
void LoadImage(Image& img, const json& f) {
  LoadGraphic(img, f);
  std::string sprite;
  ReadField(f, "sprite", sprite);
  // The library never returns null, so a path it cannot resolve still gives the image a visible
  // placeholder. With no path in the JSON the image keeps the sprite it has.
  if (!sprite.empty()) img.SetSprite(img.world().Get<SpriteLibrary>().GetSprite(sprite));
  ReadEnum(f, "imageType", kImageTypeNames, img.type);
  ReadEnum(f, "fillMethod", kFillMethodNames, img.fillMethod);
  ReadField(f, "fillOrigin", img.fillOrigin);
  // The amount sits behind a getter and setter, so it is read into a local that starts at the
  // current value; without the key, the same amount is set again.
  float amount = img.fillAmount();
  ReadField(f, "fillAmount", amount);
  img.SetFillAmount(amount);
  ReadField(f, "fillClockwise", img.fillClockwise);
  ReadField(f, "preserveAspect", img.preserveAspect);
  // A one-time instruction rather than a property: SaveImage does not write it. It comes after
  // SetSprite because the native size is the sprite's.
  bool native = false;
  ReadField(f, "nativeSize", native);
  if (native) img.SetNativeSize();
}
void SaveImage(const Image& img, json& f) {
  SaveGraphic(img, f);
  // A sprite without a path, such as one made at run time, cannot be named in JSON and is left
  // out. A missing-sprite placeholder carries the path that was asked for, so an image that wanted
  // "UI/game/gold" and did not find it still saves "UI/game/gold".
  if (img.sprite() && !img.sprite()->path.empty()) f["sprite"] = img.sprite()->path;
  f["imageType"] = EnumName(kImageTypeNames, img.type);
  f["fillMethod"] = EnumName(kFillMethodNames, img.fillMethod);
  f["fillOrigin"] = img.fillOrigin;
  f["fillAmount"] = img.fillAmount();
  f["fillClockwise"] = img.fillClockwise;
  f["preserveAspect"] = img.preserveAspect;
}

void LoadText(Text& t, const json& f) {
  LoadGraphic(t, f);
  ReadField(f, "text", t.text);
  ReadField(f, "font", t.font);
  ReadField(f, "fontSize", t.fontSize);
  ReadEnum(f, "fontStyle", kFontStyleNames, t.fontStyle);
  ReadField(f, "lineSpacing", t.lineSpacing);
  ReadEnum(f, "alignment", kTextAnchorNames, t.alignment);
  ReadEnum(f, "horizontalOverflow", kHorizontalWrapNames, t.horizontalOverflow);
  ReadEnum(f, "verticalOverflow", kVerticalWrapNames, t.verticalOverflow);
  ReadField(f, "outline", t.outline);
  ReadField(f, "outlineColor", t.outlineColor);
  ReadField(f, "outlineDistance", t.outlineDistance);
}
void SaveText(const Text& t, json& f) {
  SaveGraphic(t, f);
  f["text"] = t.text;
  // Empty stands for the default font, and leaving the key out loads back as the same empty name.
  if (!t.font.empty()) f["font"] = t.font;
  f["fontSize"] = t.fontSize;
  f["fontStyle"] = EnumName(kFontStyleNames, t.fontStyle);
  f["lineSpacing"] = t.lineSpacing;
  f["alignment"] = EnumName(kTextAnchorNames, t.alignment);
  f["horizontalOverflow"] = EnumName(kHorizontalWrapNames, t.horizontalOverflow);
  f["verticalOverflow"] = EnumName(kVerticalWrapNames, t.verticalOverflow);
  f["outline"] = t.outline;
  f["outlineColor"] = ColorToText(t.outlineColor);
  f["outlineDistance"] = ToJson(t.outlineDistance);
}

void LoadGroup(CanvasGroup& g, const json& f) {
  ReadField(f, "alpha", g.alpha);
  ReadField(f, "interactable", g.interactable);
  ReadField(f, "blocksRaycasts", g.blocksRaycasts);
  ReadField(f, "ignoreParentGroups", g.ignoreParentGroups);
}
// Writes the values of the moment: a group that the "alpha" animation has brought to 0.5 is saved
// with 0.5, not with the alpha it was loaded with.
void SaveGroup(const CanvasGroup& g, json& f) {
  f["alpha"] = g.alpha;
  f["interactable"] = g.interactable;
  f["blocksRaycasts"] = g.blocksRaycasts;
  f["ignoreParentGroups"] = g.ignoreParentGroups;
}

// Stores the content and viewport as paths only; no object is looked up here.
void LoadScroll(ScrollRect& s, const json& f) {
  std::string path;
  ReadField(f, "content", path);
  if (!path.empty()) s.SetContentPath(path);
  // Without this, JSON that has "content" but no "viewport" would leave the content's path in the
  // variable and make it the viewport as well.
  path.clear();
  ReadField(f, "viewport", path);
  if (!path.empty()) s.SetViewportPath(path);
  ReadField(f, "horizontal", s.horizontal);
  ReadField(f, "vertical", s.vertical);
  ReadEnum(f, "movementType", kMovementTypeNames, s.movementType);
  ReadField(f, "elasticity", s.elasticity);
  ReadField(f, "inertia", s.inertia);
  ReadField(f, "decelerationRate", s.decelerationRate);
  ReadField(f, "scrollSensitivity", s.scrollSensitivity);
}
// Velocity, drag state and the onValueChanged callback are run-time state and are not written. A
// rectangle given through SetContent or SetViewport sets no path, so it is not saved either.
void SaveScroll(const ScrollRect& s, json& f) {
  if (!s.contentPath().empty()) f["content"] = s.contentPath();
  if (!s.viewportPath().empty()) f["viewport"] = s.viewportPath();
  f["horizontal"] = s.horizontal;
  f["vertical"] = s.vertical;
  f["movementType"] = EnumName(kMovementTypeNames, s.movementType);
  f["elasticity"] = s.elasticity;
  f["inertia"] = s.inertia;
  f["decelerationRate"] = s.decelerationRate;
  f["scrollSensitivity"] = s.scrollSensitivity;
}

// Accepts an array of four numbers or an object with named sides. The array runs left, right, top,
// bottom, unlike a sprite border's left, bottom, right, top: [8, 8, 4, 2] gives 8 at both sides, 4
// above and 2 below. An object changes just the sides it names. Anything else, such as an array of
// three, leaves the padding as it was.
void LoadPadding(RectPadding& p, const json& f) {
  auto it = f.find("padding");
  if (it == f.end()) return;
  // Each element is checked first because get<float>() throws on a value that is not a number.
  if (it->is_array() && it->size() == 4 && std::all_of(it->begin(), it->end(), [](auto& n) { return n.is_number(); })) {
    p = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>(), (*it)[3].get<float>()};
  } else if (it->is_object()) {
    ReadField(*it, "left", p.left);
    ReadField(*it, "right", p.right);
    ReadField(*it, "top", p.top);
    ReadField(*it, "bottom", p.bottom);
  }
}

// A template, so that the horizontal and vertical groups share one reader; it relies only on both
// having members of these names.
template <class G>
void LoadLayoutGroup(G& g, const json& f) {
  LoadPadding(g.padding, f);
  ReadField(f, "spacing", g.spacing);
  ReadEnum(f, "childAlignment", kTextAnchorNames, g.childAlignment);
  ReadField(f, "childControlWidth", g.childControlWidth);
  ReadField(f, "childControlHeight", g.childControlHeight);
  ReadField(f, "childForceExpandWidth", g.childForceExpandWidth);
  ReadField(f, "childForceExpandHeight", g.childForceExpandHeight);
}
template <class G>
void SaveLayoutGroup(const G& g, json& f) {
  // The array form, in the order LoadPadding takes it; changing one order without the other would
  // swap sides on reload.
  f["padding"] = json::array({g.padding.left, g.padding.right, g.padding.top, g.padding.bottom});
  f["spacing"] = g.spacing;
  f["childAlignment"] = EnumName(kTextAnchorNames, g.childAlignment);
  f["childControlWidth"] = g.childControlWidth;
  f["childControlHeight"] = g.childControlHeight;
  f["childForceExpandWidth"] = g.childForceExpandWidth;
  f["childForceExpandHeight"] = g.childForceExpandHeight;
}

void LoadFitter(ContentSizeFitter& c, const json& f) {
  ReadEnum(f, "horizontalFit", kFitModeNames, c.horizontalFit);
  ReadEnum(f, "verticalFit", kFitModeNames, c.verticalFit);
}
void SaveFitter(const ContentSizeFitter& c, json& f) {
  f["horizontalFit"] = EnumName(kFitModeNames, c.horizontalFit);
  f["verticalFit"] = EnumName(kFitModeNames, c.verticalFit);
}

void LoadElement(LayoutElement& e, const json& f) {
  ReadField(f, "ignoreLayout", e.ignoreLayout);
  // Reads one size through its accessors: `current` arrives as a copy of the present value,
  // ReadField may replace it, and the setter gets the result. An element with minWidth 20 and no
  // "minWidth" key is simply set to 20 again.
  auto num = [&](const char* key, float current, void (LayoutElement::*set)(float)) {
    ReadField(f, key, current);
    (e.*set)(current);
  };
  num("minWidth", e.minWidth(), &LayoutElement::SetMinWidth);
  num("minHeight", e.minHeight(), &LayoutElement::SetMinHeight);
  num("preferredWidth", e.preferredWidth(), &LayoutElement::SetPreferredWidth);
  num("preferredHeight", e.preferredHeight(), &LayoutElement::SetPreferredHeight);
  num("flexibleWidth", e.flexibleWidth(), &LayoutElement::SetFlexibleWidth);
  num("flexibleHeight", e.flexibleHeight(), &LayoutElement::SetFlexibleHeight);
  // An int, so it does not fit the float setters that num takes and is handled by hand in the same
  // way.
  int priority = e.layoutPriority();
  ReadField(f, "layoutPriority", priority);
  e.SetLayoutPriority(priority);
}
void SaveElement(const LayoutElement& e, json& f) {
  f["ignoreLayout"] = e.ignoreLayout;
  f["minWidth"] = e.minWidth();
  f["minHeight"] = e.minHeight();
  f["preferredWidth"] = e.preferredWidth();
  f["preferredHeight"] = e.preferredHeight();
  f["flexibleWidth"] = e.flexibleWidth();
  f["flexibleHeight"] = e.flexibleHeight();
  f["layoutPriority"] = e.layoutPriority();
}

}  // namespace

// The strings are the type names under which the registry knows these components, so renaming one
// breaks JSON that uses the old name.
void RegisterUiComponents(ComponentRegistry& r) {
  r.Register<Canvas>("Canvas", LoadCanvas, SaveCanvas);
  r.Register<Image>("Image", LoadImage, SaveImage);
  // Registered by name alone, as is RectMask2D below: no load or save function is supplied for
  // either.
  r.Register<ModelView>("ModelView");
  r.Register<Text>("Text", LoadText, SaveText);
  r.Register<CanvasGroup>("CanvasGroup", LoadGroup, SaveGroup);
  r.Register<RectMask2D>("RectMask2D");
  r.Register<ScrollRect>("ScrollRect", LoadScroll, SaveScroll);
  r.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup", LoadLayoutGroup<HorizontalLayoutGroup>,
                                    SaveLayoutGroup<HorizontalLayoutGroup>);
  r.Register<VerticalLayoutGroup>("VerticalLayoutGroup", LoadLayoutGroup<VerticalLayoutGroup>,
                                  SaveLayoutGroup<VerticalLayoutGroup>);
  r.Register<ContentSizeFitter>("ContentSizeFitter", LoadFitter, SaveFitter);
  r.Register<LayoutElement>("LayoutElement", LoadElement, SaveElement);
}

}  // namespace engine
