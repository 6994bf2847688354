/*
 * Checks that the UI components can be created by name, filled from JSON, saved and copied.
 * RegisterUiComponents has to run on the world's registry before anything is looked up there, and
 * the Load helper then takes the same route for each component: find the entry, add the component,
 * load its fields. Colours are tested on their own first, since several components read them. The
 * last tests cover what a plain field check would miss: references to children that do not exist
 * yet, saving and loading back, and instantiating from a template and from a live object.
 */
#include "engine/ui/ui_components.hpp"

#include <gtest/gtest.h>

#include "engine/scene/component_registry.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/content_size_fitter.hpp"
#include "engine/ui/layout_group.hpp"
#include "engine/ui/rect_mask_2d.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/sprite_library.hpp"
#include "engine/ui/text.hpp"
#include "engine/scene/json_fields.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace engine {
namespace {

using json = nlohmann::json;
using testing::UiFixture;

// Adds a registered component to a new rect object and loads its fields.
template <class T>
T* Load(UiFixture& ui, const char* type, const char* fields) {
  ComponentRegistry& reg = ui.world.Get<ComponentRegistry>();
  const ComponentRegistry::Entry* e = reg.Find(type);
  // An unregistered name gives null, and so does the cast below when the entry makes another type
  // than T. A test that uses the result without checking it would crash on such a mistake.
  if (!e) return nullptr;
  GameObject* o = ui.Box(type, {0, 0}, {100, 100});
  Component* c = e->add(*o);
  // An entry may come without a load function; the component then keeps its defaults.
  if (e->load) e->load(*c, json::parse(fields));
  return dynamic_cast<T*>(c);
}

TEST(UiJson, ColoursInEitherForm) {
  struct Case {
    json value;
    std::optional<Color> want;
  };
  // Text takes three, six or eight hex digits, arrays take three or four numbers, and a missing
  // alpha means 1. In "#00ff0080" the alpha is hex 80, so 128 / 255. Colour names, five digits,
  // short arrays, non-numbers and bare numbers are refused.
  const Case cases[] = {
      {"#ff0000", Color{1, 0, 0, 1}},
      {"#00ff0080", Color{0, 1, 0, 128 / 255.0f}},
      {"#fff", Color{1, 1, 1, 1}},
      {json::array({0, 0.5, 1}), Color{0, 0.5f, 1, 1}},
      {json::array({1, 1, 1, 0.25}), Color{1, 1, 1, 0.25f}},
      {"red", std::nullopt},
      {"#12345", std::nullopt},
      {json::array({1, 2}), std::nullopt},
      {json::array({1, "x", 1}), std::nullopt},
      {42, std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<Color> got = ParseColor(c.value);
    // Has to stop the test on a mismatch: below, c.want is read on the strength of got alone.
    ASSERT_EQ(got.has_value(), c.want.has_value()) << c.value.dump();
    if (got) {
      EXPECT_EQ(*got, *c.want) << c.value.dump();
    }
  }
  // Written with alpha even when it is 1. The blue of 0.5 is 127.5 out of 255 and rounds up to
  // 128, hex 80.
  EXPECT_EQ(ColorToText({1, 0, 0.5f, 1}), "#ff0080ff");
}

TEST(UiComponentsLoad, EveryTypeIsRegistered) {
  // A registry of its own, without a world: registering needs nothing else.
  ComponentRegistry reg;
  RegisterUiComponents(reg);
  for (const char* type : {"Canvas", "Image", "Text", "CanvasGroup", "RectMask2D", "ScrollRect", "HorizontalLayoutGroup",
                           "VerticalLayoutGroup", "ContentSizeFitter", "LayoutElement"})
    EXPECT_NE(reg.Find(type), nullptr) << type;
}

TEST(UiComponentsLoad, FieldsFromTemplates) {
  UiFixture ui;
  RegisterUiComponents(ui.world.Get<ComponentRegistry>());
  // Set before the first Image is loaded, because its sprite is looked up through the library.
  // Only "UI/game" exists here, with the one sprite "gold".
  ui.world.Get<SpriteLibrary>().SetLoader([](std::string_view path) -> std::optional<json> {
    if (path == "UI/game") return json::parse(R"({"sprites": {"gold": {"texture": "gold.png", "rect": [0, 0, 32, 32]}}})");
    return std::nullopt;
  });

  // The fill amount of 1.7 is out of range on purpose, and nativeSize should replace the 100 x 100
  // that Load gives the object.
  auto* img = Load<Image>(ui, "Image", R"({"sprite": "UI/game/gold", "color": "#ff000080", "imageType": "Filled",
      "fillMethod": "Horizontal", "fillOrigin": 1, "fillAmount": 1.7, "raycastTarget": false, "nativeSize": true})");
  ASSERT_TRUE(img);
  EXPECT_EQ(img->sprite()->path, "UI/game/gold");
  EXPECT_FALSE(img->sprite()->missing);
  EXPECT_EQ(img->color, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(img->type, ImageType::Filled);
  EXPECT_EQ(img->fillMethod, FillMethod::Horizontal);
  EXPECT_EQ(img->fillOrigin, 1);
  EXPECT_EQ(img->fillAmount(), 1) << "clamped on load too";
  EXPECT_FALSE(img->raycastTarget);
  // The size of the sprite's rect, taken over through nativeSize.
  EXPECT_EQ(img->rectTransform()->sizeDelta, (Vec2{32, 32}));

  LogCapture log(ui.world.log());
  auto* lost = Load<Image>(ui, "Image", R"({"sprite": "UI/game/crown"})");
  EXPECT_TRUE(lost->sprite()->missing) << "a missing sprite is a placeholder, not a crash";

  auto* text = Load<Text>(ui, "Text", R"({"text": "金币 x3", "fontSize": 28, "alignment": "MiddleCenter",
      "color": [1, 1, 0], "outline": true, "outlineColor": "#000000", "outlineDistance": [2, -2], "horizontalOverflow": 1})");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text, "金币 x3");
  EXPECT_EQ(text->fontSize, 28);
  EXPECT_EQ(text->alignment, TextAnchor::MiddleCenter);
  // Three numbers in the JSON, so the alpha is filled in as 1.
  EXPECT_EQ(text->color, (Color{1, 1, 0, 1}));
  EXPECT_TRUE(text->outline);
  EXPECT_EQ(text->outlineDistance, (Vec2{2, -2}));
  EXPECT_EQ(text->horizontalOverflow, HorizontalWrapMode::Overflow) << "enumerations by number too";
  // Absent from the JSON, so this is the default, left alone by loading.
  EXPECT_TRUE(text->raycastTarget);

  auto* group = Load<CanvasGroup>(ui, "CanvasGroup", R"({"alpha": 0.5, "blocksRaycasts": false})");
  EXPECT_FLOAT_EQ(group->alpha, 0.5f);
  EXPECT_FALSE(group->blocksRaycasts);
  // Also left out of the JSON: loading two fields must not reset the third.
  EXPECT_TRUE(group->interactable);

  // Padding as an array starts with left and ends with bottom. The row below uses the other form,
  // an object that may name just some of the sides.
  auto* column = Load<VerticalLayoutGroup>(ui, "VerticalLayoutGroup",
      R"({"padding": [1, 2, 3, 4], "spacing": 6, "childAlignment": "LowerCenter", "childControlWidth": false})");
  EXPECT_FLOAT_EQ(column->padding.left, 1);
  EXPECT_FLOAT_EQ(column->padding.bottom, 4);
  EXPECT_FLOAT_EQ(column->spacing, 6);
  EXPECT_EQ(column->childAlignment, TextAnchor::LowerCenter);
  EXPECT_FALSE(column->childControlWidth);
  auto* row = Load<HorizontalLayoutGroup>(ui, "HorizontalLayoutGroup", R"({"padding": {"top": 9}})");
  EXPECT_FLOAT_EQ(row->padding.top, 9);

  auto* fitter = Load<ContentSizeFitter>(ui, "ContentSizeFitter", R"({"verticalFit": "PreferredSize"})");
  EXPECT_EQ(fitter->verticalFit, FitMode::PreferredSize);
  EXPECT_EQ(fitter->horizontalFit, FitMode::Unconstrained);

  auto* element = Load<LayoutElement>(ui, "LayoutElement", R"({"preferredHeight": 80, "ignoreLayout": true})");
  EXPECT_FLOAT_EQ(element->preferredHeight(), 80);
  // Minus one stands for a width that was not set.
  EXPECT_FLOAT_EQ(element->preferredWidth(), -1);
  EXPECT_TRUE(element->ignoreLayout);

  auto* canvas = Load<Canvas>(ui, "Canvas", R"({"referenceResolution": [768, 1280], "matchWidthOrHeight": 1, "sortingOrder": 3})");
  EXPECT_EQ(canvas->referenceResolution, (Vec2{768, 1280}));
  EXPECT_FLOAT_EQ(canvas->matchWidthOrHeight, 1);
  EXPECT_EQ(canvas->sortingOrder, 3);
  EXPECT_NE(Load<RectMask2D>(ui, "RectMask2D", "{}"), nullptr);
}

TEST(UiComponentsLoad, ScrollContentIsAPathResolvedWhenUsed) {
  UiFixture ui;
  RegisterUiComponents(ui.world.Get<ComponentRegistry>());
  auto* scroll = Load<ScrollRect>(ui, "ScrollRect",
                                  R"({"content": "Viewport/Content", "viewport": "Viewport", "horizontal": false,
                                      "movementType": "Clamped", "inertia": false})");
  ASSERT_TRUE(scroll);
  // Loading stores the path only. Asking too early gives null, and that answer must not stick,
  // since the same call has to succeed once the children exist.
  EXPECT_EQ(scroll->content(), nullptr) << "the children come after the component in a template";
  // The names have to match the paths in the JSON, which start at the scroll's own object:
  // "Viewport", then "Viewport/Content".
  GameObject* viewport = ui.Box("Viewport", {0, 0}, {100, 100}, scroll->gameObject());
  GameObject* content = ui.Box("Content", {0, 0}, {100, 300}, viewport);
  EXPECT_EQ(scroll->content(), content->transform());
  EXPECT_EQ(scroll->viewport(), viewport->transform());
  EXPECT_FALSE(scroll->horizontal);
  EXPECT_EQ(scroll->movementType, MovementType::Clamped);
}

TEST(UiComponentsLoad, SavedFieldsLoadBackTheSame) {
  UiFixture ui;
  ComponentRegistry& reg = ui.world.Get<ComponentRegistry>();
  RegisterUiComponents(reg);
  auto* text = Load<Text>(ui, "Text", R"({"text": "第1关", "fontSize": 40, "alignment": "LowerRight", "color": "#11223344",
                                          "fontStyle": "Bold", "verticalOverflow": "Overflow"})");
  json saved;
  // Find is used without a check here and below, which relies on the registration at the top of
  // the test.
  reg.Find("Text")->save(*text, saved);
  // The dumped string is a temporary that lives until the end of this statement; Load parses it
  // before returning, so the pointer does not outlast it.
  auto* again = Load<Text>(ui, "Text", saved.dump().c_str());
  EXPECT_EQ(again->text, text->text);
  EXPECT_EQ(again->fontSize, 40);
  EXPECT_EQ(again->alignment, TextAnchor::LowerRight);
  EXPECT_EQ(again->fontStyle, FontStyle::Bold);
  EXPECT_EQ(again->verticalOverflow, VerticalWrapMode::Overflow);
  // Compared as text, which avoids comparing channels such as 17 / 255 as floats.
  EXPECT_EQ(ColorToText(again->color), "#11223344");

  // Values picked to differ from a freshly made Image where possible would be lost if a field were
  // left out of the save, so the second image has to get them from the JSON.
  auto* img = Load<Image>(ui, "Image", R"({"imageType": "Filled", "fillMethod": "Radial360", "fillOrigin": 2, "fillAmount": 0.25,
                                          "fillClockwise": false})");
  json imgSaved;
  reg.Find("Image")->save(*img, imgSaved);
  auto* img2 = Load<Image>(ui, "Image", imgSaved.dump().c_str());
  EXPECT_EQ(img2->fillOrigin, 2);
  EXPECT_FLOAT_EQ(img2->fillAmount(), 0.25f);
  EXPECT_FALSE(img2->fillClockwise);
  EXPECT_EQ(img2->fillMethod, FillMethod::Radial360);
  EXPECT_EQ(img2->type, ImageType::Filled);
}

TEST(UiComponentsLoad, ImageTypeInATemplateAndItsCopy) {
  // In a template entry "type" is the component's own type, so the image type is "imageType".
  UiFixture ui;
  // The whole template route, not the Load helper: here the registry reads "type" to choose the
  // component and passes the rest on as fields.
  GameObject* o = Instantiate(ui.world, json::parse(R"({"name": "Bar", "rect": {}, "components": [
      {"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0.5}]})"),
                              ui.canvasObject->transform());
  ASSERT_TRUE(o);
  ASSERT_TRUE(o->GetComponent<Image>());
  EXPECT_EQ(o->GetComponent<Image>()->type, ImageType::Filled);
  // This overload copies a live object instead of reading a template, and the image type and fill
  // have to survive that as well.
  GameObject* copy = Instantiate(ui.world, *o, ui.canvasObject->transform());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->GetComponent<Image>()->type, ImageType::Filled);
  EXPECT_FLOAT_EQ(copy->GetComponent<Image>()->fillAmount(), 0.5f);
}

}  // namespace
}  // namespace engine
