// Lookups by exact name: direct children first, then each child's subtree in child order.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/world.hpp"
#include "engine/ui/text.hpp"
#include "framework/utils/kesto_utils.hpp"
#include "framework/utils/qj_utils.hpp"

namespace {

using engine::GameObject;
using engine::World;

// A tree written as text: "name(child child(grandchild))"; "name#id" tags a node with an id
// (its object tag) so that two nodes of one name can be told apart; a trailing "!" marks it inactive.
struct TreeParser {
  World& world;
  std::string_view text;
  // The recursive Node calls share this cursor: each one moves it past what it has read, and its
  // caller goes on from there.
  std::size_t at = 0;

  // Reads one token up to a bracket, a space or the end, creates its object below parent, then
  // reads a bracketed child list by calling itself. In "p(b(a#grandchild) a#child)" the call for b
  // returns with the cursor on the space after b's closing bracket, so the loop of p goes on with
  // the second child.
  GameObject* Node(GameObject* parent) {
    std::string token;
    while (at < text.size() && text[at] != '(' && text[at] != ')' && text[at] != ' ') token += text[at++];
    bool inactive = false;
    // The mark is the token's last character, so it has to go before the split at '#': "a#hidden!"
    // becomes "a#hidden", then name "a" and id "hidden". Left in, it would end up in the id.
    if (!token.empty() && token.back() == '!') {
      inactive = true;
      token.pop_back();
    }
    // Without a '#' the id equals the name, so a plain "b" is expected back as "b".
    std::string name = token, id = token;
    if (std::size_t hash = token.find('#'); hash != std::string::npos) {
      name = token.substr(0, hash);
      id = token.substr(hash + 1);
    }
    GameObject* object = world.CreateGameObject(name, parent ? parent->transform() : nullptr);
    object->SetTag(id);
    if (at < text.size() && text[at] == '(') {
      ++at;
      while (at < text.size() && text[at] != ')') {
        // Node stops on a space without passing it. Without this skip it would read an empty token
        // there, leave the cursor unchanged, and the loop would never end.
        if (text[at] == ' ') {
          ++at;
          continue;
        }
        Node(object);
      }
      ++at;
    }
    if (inactive) object->SetActive(false);
    return object;
  }
};

GameObject* BuildTree(World& world, std::string_view text) { return TreeParser{world, text}.Node(nullptr); }

// Turns a miss into text, so one string comparison covers both outcomes. No tree may use "none" as
// an id.
std::string IdOf(const GameObject* found) { return found ? found->tag() : "none"; }

struct LookupCase {
  const char* what;
  const char* tree;
  const char* name;
  const char* expected;  // id of the object found, or "none"
};

const LookupCase kDeepCases[] = {
    {"a direct child wins over an earlier child's child", "p(b(a#grandchild) a#child)", "a", "child"},
    {"under the first child before under the second", "p(x(a#first) y(a#second))", "a", "first"},
    {"the first child's whole subtree before the second child's children, not breadth-first",
     "p(x(y(a#deep)) z(a#shallow))", "a", "deep"},
    {"a node's own children before its first child's", "p(x(y(a#deeper) a#nephew))", "a", "nephew"},
    {"the searched object itself never matches", "p(q)", "p", "none"},
    {"inactive objects count", "p(x!(a#hidden!))", "a", "hidden"},
    {"names compare exactly", "p(A a2 a#exact)", "a", "exact"},
    {"nothing below", "p(b c(d))", "a", "none"},
};

// GoogleTest finds this overload through the argument's namespace and uses it to print a failing
// case in place of its raw bytes.
void PrintTo(const LookupCase& c, std::ostream* out) { *out << c.tree << " / " << c.name; }

class DeepLookup : public ::testing::TestWithParam<LookupCase> {};

// Runs each case through three entry points, which have to agree on the order as well as on the
// hit.
TEST_P(DeepLookup, FindsInDocumentedOrder) {
  const LookupCase& c = GetParam();
  World world;
  GameObject* root = BuildTree(world, c.tree);
  EXPECT_EQ(IdOf(QJUtils::FindObjectByNameInAllChildren(root, c.name)), c.expected) << c.what;
  EXPECT_EQ(IdOf(QJUtils::FindObject(root, c.name)), c.expected) << c.what;
  EXPECT_EQ(IdOf(KestoUtils::FindObjectByNameInAllChildren(root, c.name)), c.expected) << c.what;
}

INSTANTIATE_TEST_SUITE_P(QJUtils, DeepLookup, ::testing::ValuesIn(kDeepCases));

TEST(QJUtilsLookup, FindObjectByNameLooksAtDirectChildrenOnly) {
  World world;
  GameObject* root = BuildTree(world, "p(b(a#grandchild) c a#second a#third)");
  // The "a" below b comes earlier in the text but is a grandchild; of the two direct children
  // named "a" the first one wins.
  EXPECT_EQ(IdOf(QJUtils::FindObjectByName(root, "a")), "second");
  EXPECT_EQ(IdOf(QJUtils::FindObjectByName(root, "b")), "b");
  EXPECT_EQ(QJUtils::FindObjectByName(root->transform()->Find("b")->gameObject(), "zzz"), nullptr);
}

TEST(QJUtilsLookup, MissingOrDestroyedParentFindsNothing) {
  World world;
  GameObject* root = BuildTree(world, "p(a)");
  EXPECT_EQ(QJUtils::FindObjectByNameInAllChildren(nullptr, "a"), nullptr);
  EXPECT_EQ(QJUtils::FindObjectByName(nullptr, "a"), nullptr);
  // The cast selects the overload that takes an object, since FindObject also accepts a parent
  // path as its first argument.
  EXPECT_EQ(QJUtils::FindObject(static_cast<GameObject*>(nullptr), "a"), nullptr);
  // No frame runs between this call and the lookup, so root is still used within the frame that
  // destroyed it.
  world.Destroy(root);
  EXPECT_EQ(QJUtils::FindObject(root, "a"), nullptr) << "destroyed this frame";
}

TEST(QJUtilsLookup, FindObjectByParentPathSeesOnlyActiveParents) {
  World world;
  BuildTree(world, "Canvas(Panel(Frame(Title#title)) Hidden!(Label#label))");
  EXPECT_EQ(IdOf(QJUtils::FindObject("Canvas", "Title")), "title");
  EXPECT_EQ(IdOf(QJUtils::FindObject("Canvas/Panel", "Title")), "title");
  EXPECT_EQ(IdOf(QJUtils::FindObject("Panel", "Title")), "title") << "a parent by name anywhere";
  EXPECT_EQ(QJUtils::FindObject("Hidden", "Label"), nullptr) << "the parent is looked up among active objects";
  EXPECT_EQ(IdOf(QJUtils::FindObject("Canvas", "Label")), "label") << "below an active parent, inactive counts";
  EXPECT_EQ(QJUtils::FindObject("Nowhere", "Title"), nullptr);
  EXPECT_EQ(IdOf(KestoUtils::FindObject("Canvas/Panel", "Title")), "title");
}

TEST(QJUtilsLookup, FindComponentOnTheFoundDescendant) {
  World world;
  GameObject* root = BuildTree(world, "p(x(Title) Title#plain)");
  GameObject* deepTitle = root->transform()->Find("x/Title")->gameObject();
  deepTitle->AddComponent<engine::Text>();
  // The name alone decides which object is taken, and only then is its component asked for. The
  // search does not go on to x/Title, although that one has a Text.
  EXPECT_EQ(QJUtils::FindComponent<engine::Text>(root, "Title"), nullptr)
      << "the direct child is found first, and it has no label";
  EXPECT_NE(QJUtils::FindComponent<engine::Text>(root->transform()->Find("x")->gameObject(), "Title"), nullptr);
  EXPECT_EQ(KestoUtils::FindComponent<engine::Text>(root, "Missing"), nullptr);
}

}  // namespace
