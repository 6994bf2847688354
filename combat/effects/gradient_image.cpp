#include "combat/effects/gradient_image.hpp"

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/input.hpp"
#include "framework/utils/kesto_utils.hpp"

namespace {

constexpr std::array<const char*, 3> kColorNames = {"_ColorTop", "_ColorMid", "_ColorBot"};
constexpr std::array<const char*, 3> kTimeNames = {"_Start", "_Middle", "_End"};

}  // namespace

void GradientImage::Awake() { mMeshRender = gameObject()->GetComponent<engine::Renderer>(); }

void GradientImage::Start() {
  // A fade asked for before the first frame starts from preset 0 and keeps its own index.
  if (!fade_) {
    ColorIndex = 0;
    world().log().Info("curentColorIndex" + std::to_string(0));
  }
  ApplyPreset(0);
}

void GradientImage::Update() {
  // A tester's key: the next preset (wrapping to the first) with a picture at random.
  if (world().Get<engine::Input>().GetKeyDown(engine::KeyCode::F7)) SetColor(ColorIndex + 1, true);
}

void GradientImage::ApplyPreset(int index) {
  if (index < 0 || index >= static_cast<int>(GradientArray.size())) return;
  const std::vector<engine::GradientColorKey>& keys = GradientArray[static_cast<std::size_t>(index)].colorKeys();
  for (std::size_t i = 0; i < kColorNames.size() && i < keys.size(); ++i) {
    mpb.SetColor(kColorNames[i], keys[i].color);
    mpb.SetFloat(kTimeNames[i], keys[i].time);
  }
  // The middle colour tints the backdrop for a renderer without a gradient shader.
  if (keys.size() > 1) mpb.SetColor(engine::Renderer::kColorProperty, keys[1].color);
  if (mMeshRender) mMeshRender->SetPropertyBlock(mpb);
}

void GradientImage::SetColor(int colorNo, bool bgRandom) {
  if (colorNo < 0 || colorNo >= static_cast<int>(GradientArray.size())) colorNo = 0;
  if (fade_) StopRoutine(fade_);
  fade_ = gameObject()->activeInHierarchy() ? StartRoutine(Fade(colorNo)) : 0;
  if (!fade_) {
    ColorIndex = colorNo;
    ApplyPreset(colorNo);
  }
  ChangePicture(colorNo, bgRandom);
}

engine::Routine GradientImage::Fade(int colorNo) {
  ColorIndex = colorNo;
  world().log().Info("curentColorIndex" + std::to_string(colorNo));
  if (GradientArray.empty()) co_return;
  const std::vector<engine::GradientColorKey> keys = GradientArray[static_cast<std::size_t>(colorNo)].colorKeys();
  co_await engine::WaitFixedStep();
  std::array<engine::Color, 3> fromColor{};
  std::array<float, 3> fromTime{};
  for (std::size_t i = 0; i < 3; ++i) {
    fromColor[i] = mpb.GetColor(kColorNames[i]);
    fromTime[i] = mpb.GetFloat(kTimeNames[i]);
  }
  float t = 0;
  while (true) {
    t += world().time().fixedDeltaTime;
    const float k = std::min(t, 1.0f);
    // The last step lands on the preset exactly, not within a rounding of it.
    const bool last = k >= 1.0f;
    for (std::size_t i = 0; i < 3 && i < keys.size(); ++i) {
      mpb.SetColor(kColorNames[i], last ? keys[i].color : engine::Lerp(fromColor[i], keys[i].color, k));
      mpb.SetFloat(kTimeNames[i], last ? keys[i].time : fromTime[i] + (keys[i].time - fromTime[i]) * k);
    }
    if (keys.size() > 1) mpb.SetColor(engine::Renderer::kColorProperty, mpb.GetColor(kColorNames[1]));
    if (mMeshRender) mMeshRender->SetPropertyBlock(mpb);
    co_await engine::WaitFixedStep();
    if (t >= 1.0f) break;
  }
  fade_ = 0;
}

void GradientImage::ChangePicture(int colorNo, bool bgRandom) {
  if (currentImgBgGo) {
    if (auto* animator = currentImgBgGo->GetComponent<engine::Animator>())
      animator->Play("bgOut");
    else
      currentImgBgGo->SetActive(false);
    currentImgBgGo = {};
  }
  int index = colorNo;
  if (bgRandom) {
    // Taken as the last picture even when the backdrop lacks that child, so the next random
    // change still avoids it.
    std::set<int> avoid{bgImgIndex};
    index = bgImgIndex = KestoUtils::RandomIntNotRepeat(1, MAX_BGIMG_COUNT, avoid);
    world().log().Info("bgImgIndex" + std::to_string(index));
  }
  const std::string name = std::to_string(index);
  engine::Transform* picture = transform()->FindDeep(name);
  if (!picture) return;
  bgImgIndex = index;
  picture->gameObject()->SetActive(false);
  picture->gameObject()->SetActive(true);
  currentImgBgGo = picture->gameObject();
}
