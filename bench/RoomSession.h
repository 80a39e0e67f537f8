#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "engine/Renderer.h"
#include "engine/Scene.h"
#include "hickory/Pages/TimeGamePageBase.h"

namespace hickory::bench {

// The real game headless (at 1280x720 unless told), started on one clock
// room as `--page NAME --no-splash` starts it, in a data folder of its own.
template <typename Page>
class RoomSession {
 public:
  explicit RoomSession(const std::string& page, int width = 1280, int height = 720)
      : _folder(std::filesystem::temp_directory_path() / ("hickory-bench-" + page + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(_folder);
    hickory::TimeGamePageBase::NeedHeloIntro = true;
    hickory::app::CommandLine line;
    line.headless = true;
    line.noSplash = true;
    line.page = page;
    line.width = width;
    line.height = height;
    line.sizeGiven = true;
    line.seed = 1;
    line.dataDir = _folder;
    _session = hickory::app::GameSession::Open(line);
    if (!_session) return;
    _page = _session->Scene().template FindComponent<Page>(true);
    _renderer = _session->Scene().template Service<engine::Renderer>();
  }

  ~RoomSession() {
    _session.reset();
    std::filesystem::remove_all(_folder);
  }

  RoomSession(const RoomSession&) = delete;
  RoomSession& operator=(const RoomSession&) = delete;

  bool Ready() const { return _session && _page && _renderer; }
  Page& Room() const { return *_page; }
  engine::Renderer& Renderer() const { return *_renderer; }

  // Until the first question is asked: intros, the first zoom and the task intro played out.
  bool ReachTheClock(double maxSeconds = 60.0) {
    const int frames = static_cast<int>(maxSeconds * 60.0);
    for (int i = 0; i < frames; ++i) {
      _session->Frame();
      if (_page->CurrentQuestion()) return true;
    }
    return false;
  }

  void Frame(bool draw) {
    _session->Frame();
    if (draw) _renderer->Finish();
  }

 private:
  std::filesystem::path _folder;
  std::unique_ptr<hickory::app::GameSession> _session;
  Page* _page = nullptr;
  engine::Renderer* _renderer = nullptr;
};

}  // namespace hickory::bench
