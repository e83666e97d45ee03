#pragma once
// The names of the condition slots: the list the links window shows.

namespace numelio {

// The name of a condition slot (0 to 200); "" for a slot without a condition.
const char* NomeCondizione(int slot);

} // namespace numelio
