// Saved games are outside input: any bytes must be refused or give a save whose texts are cut to
// their fields, whose seats are of the four kinds and whose sizes are within their caps, never a
// crash or a read past the buffer. The picture carries no structure, so the input gives the bytes
// around it: its first 22 bytes are the game and the name, the rest follows 136,320 zero bytes of
// picture. The input is also read as it stands, which reaches the cut headers.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "shell/savegame.h"

namespace {

constexpr int32_t kSeats = 4;
constexpr std::size_t kBeforePicture = 1 + SAVE_NAME_BYTES;

void Check(const uint8_t* data, std::size_t size) {
  static auto save = std::make_unique<SavedGame>();
  std::vector<SeatRecord> seats;
  const bool start = ParseSaveStart(data, size, kSeats, save->header, seats);
  const bool whole = ParseSaveFile(data, size, kSeats, *save);
  if (whole && !start) std::abort();
  if (!start) return;
  if (std::strlen(save->header.name) > SAVE_NAME_CHARS) std::abort();
  for (const SeatRecord& seat : seats) {
    if (seat.kind > SEAT_HUMAN_FACE_FILE) std::abort();
    if (std::strlen(seat.name) >= sizeof seat.name) std::abort();
    if (std::strlen(seat.playerFile) >= sizeof seat.playerFile) std::abort();
    IsSeatPlayerFileName(seat.playerFile);
  }
  if (!whole) return;
  if (save->seats.size() != std::size_t(kSeats)) std::abort();
  if (save->block.size() > std::size_t(SAVE_MAX_BLOCK_BYTES)) std::abort();
  if (save->state.size() > std::size_t(SAVE_MAX_STATE_BYTES)) std::abort();
  // What was read writes back to the same fields.
  std::vector<uint8_t> again = BuildSaveFile(save->header, save->seats, save->block, save->state);
  auto reread = std::make_unique<SavedGame>();
  if (!ParseSaveFile(again.data(), again.size(), kSeats, *reread)) std::abort();
  if (reread->block != save->block || reread->state != save->state) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Check(data, size);
  std::vector<uint8_t> file(data, data + (size < kBeforePicture ? size : kBeforePicture));
  if (size > kBeforePicture) {
    file.resize(SAVE_HEADER_BYTES, 0);
    file.insert(file.end(), data + kBeforePicture, data + size);
  }
  Check(file.data(), file.size());
  return 0;
}
