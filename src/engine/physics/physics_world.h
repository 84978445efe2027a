#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/physics/body.h"
#include "engine/physics/sweep.h"
#include "engine/physics/uniform_grid.h"

namespace cardfort::engine {

// A small 2-D world of moving shapes that report when they start to touch and answer overlap queries and
// circle casts. There is no collision response: bodies move by their velocity and pass through each other.
//
// Contracts:
// - Ids of removed bodies stay unknown for good: setters ignore them and getters give zeros.
// - Touching counts as overlapping, for contacts and queries alike.
// - The same calls in the same order give the same results, bit for bit.
// - Queries keep working lists, so a world is used from one thread at a time.
class PhysicsWorld {
 public:
  // The cell size of the broad phase, best near the size of the common bodies.
  explicit PhysicsWorld(float cellSize = 1.0f);

  // Throws std::invalid_argument for a layer outside 0 to 31 or a negative or non-finite size.
  BodyId Add(const BodyDesc& desc);
  void Remove(BodyId id);
  bool Contains(BodyId body) const;

  // Places the body at once, without sweeping the way from its old place. The scale multiplies the shape's
  // size and offset (a circle takes the larger of the two factors); a negative factor mirrors the offset.
  void SetPose(BodyId id, glm::vec2 position, float angleRadians, glm::vec2 scale);
  glm::vec2 Position(BodyId id) const;
  void SetVelocity(BodyId id, glm::vec2 velocity);
  glm::vec2 Velocity(BodyId id) const;

  // A disabled body still moves by its velocity but is neither found nor touched. It forgets what it
  // touched, so enabling it again reports every body it then touches, even within the same frame.
  void SetEnabled(BodyId id, bool enabled);
  bool Enabled(BodyId id) const;
  void SetLayer(BodyId id, int layer);
  void SetShape(BodyId id, const BodyShape& shape);
  // Whether bodies of the two layers report each other; all layers do at first. Queries ignore this.
  void SetLayerCollision(int a, int b, bool collide);
  std::uint64_t User(BodyId id) const;

  // Moves every body by velocity × dt and appends each contact that starts during the step, ordered by
  // the moment it starts, then by a, then by b. A contact is reported once when it starts and again only
  // after the two have parted (or one was disabled). Motion within a step is a straight line and the shapes
  // are convex, so each pair touches during at most one span of the step; finding that span exactly means
  // no body passes through another at any speed or step length, with no sub-steps. A step of zero,
  // negative or NaN length changes nothing and reports nothing, as time stands still.
  // Only contacts in which at least one of the two bodies listens are reported.
  void Step(float dt, std::vector<Contact>& enters);

  // The same step, its contacts handed out one at a time: Advance moves the bodies, then each NextContact
  // gives the next contact in the same order until it returns false. Between two calls the caller may
  // change the world, query it, and stop bodies listening; a contact is handed out only while one of its
  // two bodies listens, so a body that stops listening hears nothing more of the step, and the pairs that
  // nobody hears cost no more than finding whether they still touch. What the bodies were at the start of
  // the step decides the step's contacts; changes made meanwhile count from the next step. A step left
  // unfinished is finished, unheard, by the next Advance or Step.
  void Advance(float dt);
  bool NextContact(Contact& contact);

  // Whether the body's contacts are reported (when the other body does not listen either); all bodies
  // listen at first. Touching is followed all the same, so a pair that started to touch unheard is not
  // reported when one of them listens again while they still touch.
  void SetListening(BodyId id, bool listening);

  // Queries select bodies by layer mask (bit n = layer n) and list them by BodyId.
  std::vector<BodyId> OverlapCircle(glm::vec2 centre, float radius, std::uint32_t mask) const;
  std::vector<BodyId> OverlapBox(glm::vec2 centre, glm::vec2 size, float angleRadians,
                                 std::uint32_t mask) const;

  struct CastHit {
    BodyId body;
    float distance;   // how far the circle travelled when it first touched the body; 0 when it started so
    glm::vec2 point;  // the point of the body nearest to the circle's centre at that moment
  };
  // Sweeps a circle from the origin along the direction for up to `distance`. Sorted by distance, ties by
  // BodyId. A zero direction is an overlap test at the origin, with every hit at distance 0.
  std::vector<CastHit> CircleCast(glm::vec2 origin, float radius, glm::vec2 direction, float distance,
                                  std::uint32_t mask) const;

 private:
  struct Body {
    BodyId id;
    BodyShape shape;
    int layer;
    bool trigger;
    bool enabled = true;
    bool listening = true;
    std::uint64_t user;
    glm::vec2 position{};
    float angle = 0;
    glm::vec2 scale{1, 1};
    glm::vec2 velocity{};
    physics::PlacedShape placed;  // centre relative to the position
    physics::Aabb bounds{};       // where it stands now
    glm::vec2 nextPosition{};     // where the step under way takes it
    bool forgot = false;          // its pairs in `touching_` no longer count, until the next step
    // The broad phase's view, which the queries may rebuild.
    mutable physics::Aabb reach{};  // from where it stands to where the step takes it
    mutable bool filed = false;     // the broad phase holds it where it stands now
    mutable bool large = false;     // covers too many cells to be filed; tested against every body instead
  };

  Body* Find(BodyId body);
  const Body* Find(BodyId body) const;
  physics::PlacedShape PlacedAt(const Body& body, glm::vec2 position) const;
  void Place(Body& body);
  void Moved(std::uint32_t index);
  // Marks what the body touched as forgotten, so that each pair it is in starts anew. Cheaper than
  // searching `touching_`, which the next step rebuilds anyway.
  void Forget(Body& body);
  bool Collide(int a, int b) const { return (collides_[a] >> b & 1u) != 0; }

  // Files every enabled body under the cells it covers from where it stands to where it goes in `dt`.
  void File(float dt) const;
  void FileIfStale() const;
  // A pair the broad phase found whose bounds meet during the step: it is tested exactly when it comes up,
  // unless neither body listens by then.
  void Consider(std::uint32_t i, std::uint32_t j, float dt);
  // The exact test of a pair, with the bodies as they were at the step's start.
  void TestPair(std::uint32_t i, std::uint32_t j);
  bool WasTouching(std::uint64_t key) const;
  bool Listening(BodyId id) const;
  void FinishStep();
  // Calls visit(index), in index order and once each, for every enabled body of the mask's layers that may
  // meet the area.
  template <typename Visit>
  void ForEachCandidate(const physics::Aabb& area, std::uint32_t mask, Visit&& visit) const;

  std::vector<Body> bodies_;            // in BodyId order
  std::vector<std::uint32_t> indexOf_;  // by BodyId
  BodyId nextId_ = 1;
  std::array<std::uint32_t, kLayerCount> collides_{};
  // The bodies of each layer by index: a query for a thinly peopled layer reads these instead of the grid.
  std::array<std::vector<std::uint32_t>, kLayerCount> layers_;
  std::vector<std::uint64_t> touching_;  // pairs (a << 32 | b), sorted

  // What a body was at the start of a step, by its index then: the step's pairs are tested on these, so
  // that whatever the caller changes while the contacts are handed out counts from the next step.
  struct Snapshot {
    physics::PlacedShape shape;  // where it stood
    glm::vec2 velocity{};
    BodyId id = 0;
    bool forgot = false;
  };
  // A pair found by the broad phase whose bounds meet during the step. Whether it still touched at the
  // step's end is worked out for an untested pair only when the next step asks.
  struct Candidate {
    std::uint64_t key;  // of the pair, which also orders contacts of one moment
    float earliest;     // no later than its first touch
    std::uint32_t i;
    std::uint32_t j;
    bool listened;  // one of the two listened when it was found
    bool tested;
  };
  // The candidates that may be tested, in order of their earliest time, then of the pair.
  struct Waiting {
    float earliest;
    std::uint32_t candidate;
  };
  struct Start {
    double time;
    Contact contact;
  };
  // The heap's order: the contact handed out last comes first.
  static bool Later(const Start& x, const Start& y);
  void Take(Candidate& candidate);
  void SortByKey();

  // The step under way, and what the last finished one left for the next to ask about.
  bool stepping_ = false;
  bool keyed_ = false;    // the candidates are in order of their pairs
  bool ordered_ = false;  // `waiting_` is built and sorted
  float dt_ = 0;
  std::vector<Snapshot> snapshots_;
  std::vector<Candidate> candidates_, candidatesScratch_;
  std::vector<Waiting> waiting_, waitingScratch_;
  std::size_t nextWaiting_ = 0;
  std::size_t tested_ = 0;
  std::vector<Start> starts_, startsScratch_;  // a heap while contacts are handed out one at a time
  std::vector<std::uint64_t> nextTouching_, touchingScratch_;
  std::vector<Candidate> lastCandidates_;  // by pair, when some went untested
  std::vector<Snapshot> lastSnapshots_;
  float lastDt_ = 0;

  // The broad phase is rebuilt by each step and by a query that finds it stale. Bodies moved since it was
  // built are kept in `strays_` and tested by every query, until there are so many that rebuilding is
  // cheaper.
  mutable physics::UniformGrid grid_;
  mutable bool gridValid_ = false;
  mutable std::vector<std::uint32_t> large_;
  mutable std::vector<std::uint32_t> strays_;
  mutable std::vector<std::uint32_t> found_;
};

}  // namespace cardfort::engine
