#pragma once

#include <string>

#include "engine/step.h"

namespace cardfort {

namespace engine {
class Label;
class Node;
}  // namespace engine
namespace widgets {
class Toast;
}

class UiSounds;

// The game manager's toast and the typewriter comments with which the lord and the battle's
// introduction speak. The comments run on the game manager's own object, which lives for the run.
class Messages {
 public:
  Messages(const int& language, UiSounds*& sounds) : language_(language), sounds_(sounds) {}

  // Shows the toast, restarting its entrance even when one is up.
  void PopUpText(const std::string& str);
  // Stops the tracked comment, then types str into text in game time (it waits while paused).
  void CommentMethod(engine::Label* text, const std::string& str, bool soundBool);
  // The same in real time: it runs on while the game is paused.
  void CommentMethodRealtime(engine::Label* text, const std::string& str, bool soundBool);
  // A comment in game time beside any other; nothing later stops it.
  void CommentMethod_Unique(engine::Label* text, const std::string& str, bool soundBool);

  // Set by the app: the object the comments run on, and the toast.
  engine::Node* commentHost = nullptr;
  widgets::Toast* popUpTextObj = nullptr;
  engine::StepRef coroutine_comment;

 private:
  engine::StepRef Start(engine::Label* text, const std::string& str, bool soundBool, bool realTime);
  const int& language_;
  UiSounds*& sounds_;
};

}  // namespace cardfort
