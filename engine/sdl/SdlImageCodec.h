#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/Image.h"

namespace engine::sdl {

// The image library's side of engine/ImageCodec.h: no checks, no log lines;
// `error` says why when the result is empty. Pictures come as RGBA, reduced
// by `scale` (engine/ImageReducer.h) from the library's whole decode.
Image DecodePicture(std::span<const std::uint8_t> bytes, float scale, std::string& error);

// Makes the engine decode JPEGs with the image library; the session calls it
// before anything is loaded.
void InstallImageLibrary();

}  // namespace engine::sdl
