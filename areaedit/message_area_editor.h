// Edit > Message areas: browsing and editing the host's message areas.
#pragma once

#include <cstdint>
#include <string_view>

namespace areaedit {

void MessageAreaEditor(std::string_view hostDir, std::string_view productDir, uint16_t slotCount);

}  // namespace areaedit
