/*
 * Gives each object a fresh id and flips its shared lifeline on destruction, so remaining handles
 * read empty.
 */
#include "engine/core/object.hpp"

#include <atomic>

namespace engine {

namespace {
std::atomic<int> gNextInstanceId{1};
}

Object::Object()
    : lifeline_(std::make_shared<Lifeline>()), lifelineView_(lifeline_), instanceId_(gNextInstanceId++) {}

Object::~Object() { lifeline_->alive = false; }

}  // namespace engine
