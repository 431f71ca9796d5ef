/*
 * Converts a whole text in one go with iconv, which advances the input and output pointers and
 * their remaining counts as it works. The loop resumes after each stop until the input is used up
 * or a byte sequence is refused.
 */
#include "game/data/Gb18030.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace Data {

Gb18030::Result Gb18030::ToUtf8(std::string_view bytes) {
  iconv_t cd = iconv_open("UTF-8", "GB18030");
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("the GB18030 text conversion is not available");
  Result result;
  std::string out(bytes.size() * 2 + 16, '\0');  // UTF-8 takes at most 4 bytes per 4-byte (or 3 per 2-byte) code
  char* in = const_cast<char*>(bytes.data());
  std::size_t inLeft = bytes.size();
  char* to = out.data();
  std::size_t toLeft = out.size();
  while (inLeft > 0) {
    if (iconv(cd, &in, &inLeft, &to, &toLeft) != static_cast<std::size_t>(-1)) continue;
    if (errno == E2BIG) {
      std::size_t used = out.size() - toLeft;
      out.resize(out.size() * 2);
      // Resizing may move the buffer, so the write position is rebuilt from the bytes already
      // written.
      to = out.data() + used;
      toLeft = out.size() - used;
      continue;
    }
    result.badByte = static_cast<std::size_t>(in - bytes.data());  // EILSEQ, or EINVAL for a cut-off code
    break;
  }
  iconv_close(cd);
  if (!result.badByte) {
    // Cuts off the unwritten zero bytes.
    out.resize(out.size() - toLeft);
    result.text = std::move(out);
  }
  return result;
}

}  // namespace Data
