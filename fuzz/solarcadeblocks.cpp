// A saved arcade game's own part comes from outside: any bytes must be read and judged without a
// crash or a read past the part, and a part that passes saves back to the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "games/solitaire/model/arcade/solarcadesave.h"

namespace {

template <class Block>
void Check(const uint8_t* data, size_t size, int32_t bytes, void (*read)(const uint8_t*, Block&),
           void (*write)(const Block&, uint8_t*), bool (*valid)(const Block&)) {
  if (size < size_t(bytes)) return;
  Block block;
  read(data, block);
  if (!valid(block)) return;
  std::vector<uint8_t> again(static_cast<size_t>(bytes));
  write(block, again.data());
  Block reread;
  read(again.data(), reread);
  std::vector<uint8_t> third(static_cast<size_t>(bytes));
  write(reread, third.data());
  if (again != third || !valid(reread)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const uint8_t kind = data[0] % 3;
  ++data;
  --size;
  if (kind == 0)
    Check(data, size, SOL_TRITOWERS_OWN_BYTES, &ReadTritowersBlock, &WriteTritowersBlock,
          &IsTritowersBlockValid);
  if (kind == 1)
    Check(data, size, SOL_FUN_OWN_BYTES, &ReadFunBlock, &WriteFunBlock, &IsFunBlockValid);
  if (kind == 2)
    Check(data, size, SOL_ZIP_OWN_BYTES, &ReadZipBlock, &WriteZipBlock, &IsZipBlockValid);
  return 0;
}
