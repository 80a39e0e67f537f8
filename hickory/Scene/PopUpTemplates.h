#pragma once

#include <string>

#include "engine/Template.h"
#include "hickory/Scene/PopUpArt.h"

namespace engine {
class Scene;
class SceneObject;
}  // namespace engine

namespace tovrin {
class EntryPointBase;
}

namespace hickory {

// The game's pop-up templates, wired as the pop-up kinds expect, drawn with
// the pop-up art. Every size is a part of the screen or of the frame, so one
// template serves every screen from 800 x 480 up to 2048 x 1536, either way up.
struct PopUpTemplates {
  static constexpr const char* kTextPopUp = "TextPopUp";
  static constexpr const char* kImagePopUp = "ImagePopUp";
  static constexpr const char* kInputPopUp = "InputPopUp";
  static constexpr const char* kSimpleImagePopUp = "SimpleImagePopUp";

  // Above the pages, below the loading screen and the splash.
  static constexpr int kDepth = 500;

  // Title band, message and up to three buttons (OK, cancel, later) with a corner cross.
  static engine::Template TextPopUp();
  // A picture in a frame with yes, cancel and later along its bottom edge and a close cross.
  static engine::Template ImagePopUp();
  // A question, a text field, OK and cancel, and the cross.
  static engine::Template InputPopUp();
  // A card with a picture and a line of text, yes, later, cancel and the cross.
  static engine::Template SimpleImagePopUp();

  // Gives the application the text, image and input templates; the simple
  // picture is handed to each CreateSimpleImagePopUp call.
  static void Configure(tovrin::EntryPointBase& application);

  // A big rounded button with its caption, that looks pressed while held and
  // clicks; its size is its widget's, which its caller sets or stretches.
  static engine::SceneObject& Button(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                                     const std::string& caption, PopUpArt::ButtonColor color, const PopUpArt& art,
                                     int fontPixels, int depth);
};

}  // namespace hickory
