/*
 * Implements both sides of the script: ScriptView maps the named block and opens the named mutex,
 * and Lock holds that mutex for its scope. PadScript, on the test side, picks a per-process name
 * in the environment, creates the block and resets it. Every PadScript setter runs through Update,
 * which locks, edits and bumps sequence. The readers copy under the lock. The double's
 * ScriptView::Open only succeeds after a PadScript has created and stamped the block, so the test
 * must create its PadScript before the program starts.
 */
#include "PadScript.h"

#include <cstring>

namespace padscript {

namespace {

// A Lock waits at most five seconds for the mutex.
const DWORD kLockTimeoutMs = 5000;

// The axis must lie in 0..kAxisSlots-1; the table follows the order of enum Axis.
LONG* AxisField(DIJOYSTATE2& state, Axis axis)
{
    LONG* fields[kAxisSlots] = {&state.lX,  &state.lY,  &state.lZ,           &state.lRx,
                                &state.lRy, &state.lRz, &state.rglSlider[0], &state.rglSlider[1]};
    return fields[axis];
}

// The block's name and its lock's name.
struct ScriptNames
{
    char block[MAX_PATH];
    // This buffer is 8 bytes longer than block so it can hold the block name plus ".Lock".
    char lock[MAX_PATH + 8];

    ScriptNames()
    {
        DWORD length = GetEnvironmentVariableA(kNameVariable, block, sizeof block);
        // GetEnvironmentVariableA returns 0 when the variable is unset and the needed size when it
        // does not fit; both cases fall back to kDefaultName.
        if (length == 0 || length >= sizeof block)
            lstrcpynA(block, kDefaultName, sizeof block);
        // The lock name is derived from the block name, so both sides meet on the same mutex.
        wsprintfA(lock, "%s.Lock", block);
    }
};

} // namespace

// ---- ScriptView ---------------------------------------------------------------------

ScriptView::~ScriptView()
{
    Close();
}

bool ScriptView::Create()
{
    // Closing first lets a view be created again without leaking handles.
    Close();
    ScriptNames names;
    // The mapping is backed by the paging file. If one with this name exists, it is returned
    // instead; magic is not checked here because the PadScript constructor writes it.
    HANDLE hMapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                         sizeof(PadScriptBlock), names.block);
    return hMapping && Map(hMapping, names.lock);
}

bool ScriptView::Open()
{
    Close();
    ScriptNames names;
    // Open never creates a block; an absent mapping gives false.
    HANDLE hMapping = OpenFileMappingA(FILE_MAP_ALL_ACCESS, FALSE, names.block);
    if (!hMapping)
        return false;
    if (!Map(hMapping, names.lock))
        return false;
    // Rejects a block that was never stamped or that has a different layout.
    if (m_pBlock->magic != kMagic || m_pBlock->size != sizeof(PadScriptBlock)) {
        Close();
        return false;
    }
    return true;
}

bool ScriptView::Map(HANDLE hMapping, const char* lockName)
{
    // The handle is stored before anything can fail, so Close releases it on every path.
    m_hMapping = hMapping;
    // CreateMutexA opens the mutex when it exists and creates it otherwise, so either side may
    // come first.
    m_hMutex = CreateMutexA(nullptr, FALSE, lockName);
    m_pBlock = static_cast<PadScriptBlock*>(
        MapViewOfFile(hMapping, FILE_MAP_ALL_ACCESS, 0, 0, sizeof(PadScriptBlock)));
    if (!m_hMutex || !m_pBlock) {
        Close();
        return false;
    }
    return true;
}

void ScriptView::Close()
{
    if (m_pBlock)
        UnmapViewOfFile(m_pBlock);
    if (m_hMutex)
        CloseHandle(m_hMutex);
    if (m_hMapping)
        CloseHandle(m_hMapping);
    // Nulling the handles makes a second Close harmless and makes IsOpen false.
    m_pBlock = nullptr;
    m_hMutex = nullptr;
    m_hMapping = nullptr;
}

ScriptView::Lock::Lock(const ScriptView& view) : m_hMutex(view.m_hMutex), m_bOwned(false)
{
    if (m_hMutex) {
        DWORD wait = WaitForSingleObject(m_hMutex, kLockTimeoutMs);
        // WAIT_ABANDONED still grants ownership; the previous holder ended without releasing.
        m_bOwned = wait == WAIT_OBJECT_0 || wait == WAIT_ABANDONED;
    }
}

ScriptView::Lock::~Lock()
{
    // After a timeout nothing is owned, so nothing is released.
    if (m_bOwned)
        ReleaseMutex(m_hMutex);
}

// ---- helpers ------------------------------------------------------------------------

void NeutralState(DIJOYSTATE2* state)
{
    std::memset(state, 0, sizeof *state);
    for (DWORD& pov : state->rgdwPOV)
        pov = 0xFFFFFFFF;
}

void ClearRecord(PadRecord* record)
{
    std::memset(record, 0, sizeof *record);
    // The -1 values mark fields never set, which the memset alone would show as set to 0.
    record->bufferSize = -1;
    record->deadZone = -1;
    record->autoCenter = -1;
}

// ---- PadScript ----------------------------------------------------------------------

PadScript::PadScript()
{
    char name[MAX_PATH];
    // An inherited name is kept. Otherwise the process id makes a name, and storing it lets
    // processes started later inherit it.
    if (GetEnvironmentVariableA(kNameVariable, name, sizeof name) == 0) {
        wsprintfA(name, "%s.%lu", kDefaultName, GetCurrentProcessId());
        SetEnvironmentVariableA(kNameVariable, name);
    }
    // Without a block, every Update does nothing and every reader returns empty values.
    if (!m_view.Create())
        return;
    // Clears failEnum, sequence and directInputCreated and detaches every pad, then stamps magic
    // and size.
    Update([](PadScriptBlock& block) {
        std::memset(&block, 0, sizeof block);
        block.magic = kMagic;
        block.size = sizeof block;
        for (PadDevice& pad : block.pads) {
            NeutralState(&pad.state);
            ClearRecord(&pad.record);
        }
    });
}

PadDevice& PadScript::Pad(int pad) const
{
    // Any index other than 1 selects pad 0; for example, Pad(5) is pad 0.
    return m_view.Block()->pads[pad == 1 ? 1 : 0];
}

void PadScript::Attach(int pad, const char* name, bool forceFeedback, int actuatorAxes)
{
    Update([&](PadScriptBlock&) {
        PadDevice& device = Pad(pad);
        lstrcpynA(device.name, name, sizeof device.name);
        device.attached = 1;
        device.forceFeedback = forceFeedback ? 1 : 0;
        device.actuatorAxes = actuatorAxes;
        // Only the state returns to rest; queued events, failures and the record are kept.
        NeutralState(&device.state);
    });
}

void PadScript::Detach(int pad)
{
    // Only the attached flag changes, so a later Attach finds the rest unchanged.
    Update([&](PadScriptBlock&) { Pad(pad).attached = 0; });
}

void PadScript::SetFailures(int pad, DWORD failures)
{
    Update([&](PadScriptBlock&) { Pad(pad).failures = failures; });
}

void PadScript::SetMissingAxes(int pad, DWORD missingAxes)
{
    Update([&](PadScriptBlock&) { Pad(pad).missingAxes = missingAxes; });
}

void PadScript::SetEnumFailures(DWORD failEnum)
{
    Update([&](PadScriptBlock& block) { block.failEnum = failEnum; });
}

void PadScript::SetButton(int pad, int button, bool down)
{
    // The valid range matches rgbButtons[128]; other indices are ignored.
    if (button < 0 || button >= 128)
        return;
    Update([&](PadScriptBlock&) { Pad(pad).state.rgbButtons[button] = down ? 0x80 : 0; });
}

void PadScript::SetAxis(int pad, Axis axis, LONG value)
{
    Update([&](PadScriptBlock&) { *AxisField(Pad(pad).state, axis) = value; });
}

void PadScript::SetPov(int pad, int hat, DWORD angle)
{
    if (hat < 0 || hat >= 4)
        return;
    // rgdwPOV has four hats; other indices are ignored.
    Update([&](PadScriptBlock&) { Pad(pad).state.rgdwPOV[hat] = angle; });
}

void PadScript::SetState(int pad, const DIJOYSTATE2& state)
{
    Update([&](PadScriptBlock&) { Pad(pad).state = state; });
}

void PadScript::PushEvent(int pad, DWORD offset, DWORD data)
{
    Update([&](PadScriptBlock&) {
        PadDevice& device = Pad(pad);
        // Once kMaxEvents are queued, further events are dropped.
        if (device.eventCount < kMaxEvents)
            device.events[device.eventCount++] = PadEvent{offset, data};
    });
}

void PadScript::Press(int pad, int button)
{
    Update([&](PadScriptBlock&) {
        // The nested Updates take the mutex again, which a Win32 mutex allows for its owning
        // thread. State and event therefore change as one step, and sequence grows by three.
        SetButton(pad, button, true);
        PushEvent(pad, DIJOFS_BUTTON(button), 0x80);
    });
}

void PadScript::Release(int pad, int button)
{
    Update([&](PadScriptBlock&) {
        SetButton(pad, button, false);
        PushEvent(pad, DIJOFS_BUTTON(button), 0);
    });
}

void PadScript::SetLost(int pad, bool lost)
{
    Update([&](PadScriptBlock&) {
        PadDevice& device = Pad(pad);
        device.lost = lost ? 1 : 0;
        // Clearing acquired means the program must call Acquire again after the pad comes back.
        device.record.acquired = 0;
    });
}

PadRecord PadScript::Record(int pad) const
{
    PadRecord record;
    // Without a block the cleared record is returned, so the -1 markers show.
    ClearRecord(&record);
    if (m_view.IsOpen()) {
        ScriptView::Lock lock(m_view);
        record = Pad(pad).record;
    }
    return record;
}

int PadScript::PendingEvents(int pad) const
{
    if (!m_view.IsOpen())
        return 0;
    ScriptView::Lock lock(m_view);
    return Pad(pad).eventCount;
}

LONG PadScript::DirectInputCreated() const
{
    if (!m_view.IsOpen())
        return 0;
    ScriptView::Lock lock(m_view);
    return m_view.Block()->directInputCreated;
}

bool PadScript::WaitStatesRead(int pad, LONG since, LONG count, DWORD timeoutMs) const
{
    DWORD start = GetTickCount();
    for (;;) {
        // For example, with since 10 and count 3 this returns once statesRead reaches 13. The
        // unsigned tick subtraction below survives GetTickCount wrapping, and polling repeats
        // every 5 ms.
        if (Record(pad).statesRead - since >= count)
            return true;
        if (GetTickCount() - start >= timeoutMs)
            return false;
        Sleep(5);
    }
}

} // namespace padscript
