#pragma once
// The double's shared handle on the script: one per DirectInput object, shared by the
// devices and effects it creates, so the block stays mapped while any of them lives.
#include "PadScript.h"

#include <memory>

namespace dinput8_double {

using ScriptLink = std::shared_ptr<padscript::ScriptView>;

// Runs `use` on controller `pad` of the script, under the script's lock.
template <typename Use>
auto WithPad(const ScriptLink& link, int pad, Use use)
{
    padscript::ScriptView::Lock lock(*link);
    return use(link->Block()->pads[pad]);
}

// The instance GUID the double gives controller `pad`.
GUID PadInstanceGuid(int pad);
// The controller of an instance GUID; -1 when it is none of the double's.
int PadFromGuid(REFGUID guid);

} // namespace dinput8_double
